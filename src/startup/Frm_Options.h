// The options window. For now it holds the fifteen unit lists, which decide the
// units of the main window's values and the factors of Type_UnitFactors.
#pragma once

#include "startup/Units.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;

class Frm_Options : public QDialog {
    Q_OBJECT
public:
    // The one shared instance, created on first use.
    static Frm_Options &Instance();

    explicit Frm_Options(QWidget *parent = nullptr);

    // The unit list of a quantity group.
    QComboBox *Lst_Unit(Mod_Vorlix::UnitList list) const;

    // Unit lists: list-only, each item carrying its factor (internal units per
    // displayed unit) as item data.
    QComboBox *Lst_Unit_L = nullptr;
    QComboBox *Lst_Unit_EG = nullptr;
    QComboBox *Lst_Unit_Izt = nullptr;
    QComboBox *Lst_Unit_Iw = nullptr;
    QComboBox *Lst_Unit_Dim = nullptr;
    QComboBox *Lst_Unit_M = nullptr;
    QComboBox *Lst_Unit_F = nullptr;
    QComboBox *Lst_Unit_q = nullptr;
    QComboBox *Lst_Unit_v = nullptr;
    QComboBox *Lst_Unit_t = nullptr;
    QComboBox *Lst_Unit_vp = nullptr;
    QComboBox *Lst_Unit_tp = nullptr;
    QComboBox *Lst_Unit_v_c = nullptr;
    QComboBox *Lst_Unit_t_c = nullptr;
    QComboBox *Lst_Unit_vp_c = nullptr;

    QGroupBox *Cdr_Units = nullptr;
    QLabel *Lbl_Unit[Mod_Vorlix::UnitList_Count] = {}; // captions of the unit lists

private:
    QComboBox *m_lists[Mod_Vorlix::UnitList_Count] = {};
};

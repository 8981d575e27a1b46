// The other-properties window of a section given by its plate dimensions: nine values
// the stability analysis does not use (area, strong-axis inertia, centroid, elastic and
// plastic moduli, shear centre), always in cm-based units whatever the unit options.
// Modal; created for each opening with the section to show, destroyed by its OK.
#pragma once

#include "model/SectionProps.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

class Frm_Properties : public QDialog {
    Q_OBJECT
public:
    static constexpr int Nb_Rows = 9;

    // Creates a window for `section`; nothing is shown until it is loaded and shown.
    static Frm_Properties *Create(const Mod_Section::Type_SectionProps &section,
                                  QWidget *parent = nullptr);
    // Creates and loads a window for `section` and shows it modally through
    // Modal_Runner; returns when it is closed.
    static void Show_Properties(const Mod_Section::Type_SectionProps &section,
                                QWidget *parent = nullptr);
    // How the window is shown modally (exec); tests put a script in its place.
    static std::function<int(Frm_Properties &)> &Modal_Runner();

    // Texts of the current language, centred on the screen, the nine values written.
    void Form_Load();
    // Closes the window, which destroys it.
    void Cmd_OK_Click();

    // The value of row `row` (0 to 8) in cm-based units, in row order: A, Iy, zG,
    // Wel.y.sup, Wel.y.inf, Wel.z, Wpl.y, Wpl.z, zS.
    static double Row_Value(const Mod_Section::Type_SectionProps &section, int row);

    QGroupBox *Cdr_Properties = nullptr;
    QLabel *Lbl_Trad[Nb_Rows] = {};   // descriptions
    QLabel *Lbl_Symbol[Nb_Rows] = {};
    QLabel *Lbl_Value[Nb_Rows] = {};
    QLabel *Lbl_Unit[Nb_Rows] = {};
    QPushButton *Cmd_OK = nullptr;

private:
    Frm_Properties(const Mod_Section::Type_SectionProps &section, QWidget *parent);
    Mod_Section::Type_SectionProps m_section;
};

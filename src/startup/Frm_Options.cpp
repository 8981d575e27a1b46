/*
 * Builds the options dialog's Units group, with one captioned, list-only combo box per quantity
 * group. Each box is filled from that group's unit definition, stores each unit's factor as item
 * data, and is set to its default index without raising signals. The boxes are kept in an array
 * indexed by the quantity group, and the named Lst_Unit_ fields point to the same boxes. Instance
 * returns one shared dialog, created on its first call.
 */
#include "startup/Frm_Options.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Mod_Vorlix::UnitList;
using Mod_Vorlix::UnitList_Count;

namespace {
// Captions are indexed by the quantity group's number, so their order must follow the UnitList
// enumerators: caption k labels the list built from Unit_ListDef(k).
const char *const kUnitCaptions[UnitList_Count] = {
    "Beam length",
    "Steel properties",
    "Inertia in bending, Torsion constant",
    "Warping constant",
    "Dimensions in section",
    "Moments",
    "Point forces",
    "Distributed forces",
    "Lateral restraint (punctual)",
    "Torsional restraint (punctual)",
    "Flexural restraint (punctual)",
    "Warping restraint (punctual)",
    "Lateral restraint (continuous)",
    "Torsional restraint (continuous)",
    "Flexural restraint (continuous)",
};
} // namespace

Frm_Options &Frm_Options::Instance()
{
    // A function-local static is initialized once, on the first call, so every later call returns
    // the same dialog.
    static Frm_Options *instance = new Frm_Options;
    return *instance;
}

Frm_Options::Frm_Options(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Options"));
    setWindowTitle(QStringLiteral("Options"));

    Cdr_Units = new QGroupBox(QStringLiteral("Units"), this);
    Cdr_Units->setObjectName(QStringLiteral("Cdr_Units"));
    auto *grid = new QGridLayout(Cdr_Units);

    for (int k = 0; k < UnitList_Count; ++k) {
        const auto &def = Mod_Vorlix::Unit_ListDef(static_cast<UnitList>(k));
        auto *label = new QLabel(QString::fromUtf8(kUnitCaptions[k]), Cdr_Units);
        // Indexed names such as Lbl_Unit[3] are what the language texts look up to reach each
        // caption.
        label->setObjectName(QStringLiteral("Lbl_Unit[%1]").arg(k));
        Lbl_Unit[k] = label;

        auto *list = new QComboBox(Cdr_Units);
        list->setObjectName(QString::fromUtf8(def.ListName));
        list->setEditable(false);
        {
            // Filling a list raises nothing: the window as created is not a change.
            const QSignalBlocker block(list);
            for (const auto &item : def.Items)
                list->addItem(QString::fromUtf8(item.Name), item.Factor);
            list->setCurrentIndex(def.DefaultIndex);
        }
        m_lists[k] = list;
        // The buddy lets the label's access key move focus to its list.
        label->setBuddy(list);
        grid->addWidget(label, k, 0);
        grid->addWidget(list, k, 1);
    }

    // These named fields are aliases into m_lists, not separate boxes.
    Lst_Unit_L = m_lists[static_cast<int>(UnitList::L)];
    Lst_Unit_EG = m_lists[static_cast<int>(UnitList::EG)];
    Lst_Unit_Izt = m_lists[static_cast<int>(UnitList::Izt)];
    Lst_Unit_Iw = m_lists[static_cast<int>(UnitList::Iw)];
    Lst_Unit_Dim = m_lists[static_cast<int>(UnitList::Dim)];
    Lst_Unit_M = m_lists[static_cast<int>(UnitList::M)];
    Lst_Unit_F = m_lists[static_cast<int>(UnitList::F)];
    Lst_Unit_q = m_lists[static_cast<int>(UnitList::q)];
    Lst_Unit_v = m_lists[static_cast<int>(UnitList::v)];
    Lst_Unit_t = m_lists[static_cast<int>(UnitList::t)];
    Lst_Unit_vp = m_lists[static_cast<int>(UnitList::vp)];
    Lst_Unit_tp = m_lists[static_cast<int>(UnitList::tp)];
    Lst_Unit_v_c = m_lists[static_cast<int>(UnitList::v_c)];
    Lst_Unit_t_c = m_lists[static_cast<int>(UnitList::t_c)];
    Lst_Unit_vp_c = m_lists[static_cast<int>(UnitList::vp_c)];

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Cdr_Units);
}

QComboBox *Frm_Options::Lst_Unit(UnitList list) const
{
    const int k = static_cast<int>(list);
    // An out-of-range group yields null rather than reading past the array, so callers must check
    // the result.
    return k >= 0 && k < UnitList_Count ? m_lists[k] : nullptr;
}

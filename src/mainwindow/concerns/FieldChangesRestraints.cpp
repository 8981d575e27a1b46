// The fifteen restraint lists of the restraints page. The list widget shows its unit
// label and starts a spring at "0" itself; here each list marks the buckling results
// stale: the end lists always, the intermediate lists only while the box of their
// restraint is ticked (unticked, the restraint is not part of the model).
//   change: nothing while Inhibit_Events is set;
//   click:  whatever Inhibit_Events is, so that filling the lists from code (defaults,
//           project files) also resets the results. A language change renames the
//           items without a click: the beam and its results stay.
#include "mainwindow/concerns/FieldChanges.h"

#include "mainwindow/Frm_Vorlix.h"

#include "platform/CheckValue.h"
#include "platform/RestraintCombo.h"
#include "app/Globals.h"
#include "model/FieldCatalog.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>

#include <memory>

static_assert(Field_Changes::Nb_RestraintLists == Mod_Form::Nb_Restraints);

const Field_Changes::Restraint_Controls &Field_Changes::Restraints() const
{
    if (!m_restraints) {
        // One walk over the window's controls for the catalogue's names.
        const auto &rows = Mod_Fields::Restraint_Catalog();
        QHash<QString, QObject *> named;
        for (const Mod_Fields::Restraint_Row &row : rows) {
            for (const char *name : {row.Control, row.Unit_Label, row.Gate})
                if (name)
                    named.insert(QString::fromLatin1(name), nullptr);
        }
        const QList<QObject *> controls = w.findChildren<QObject *>();
        for (QObject *control : controls) {
            const auto at = named.find(control->objectName());
            if (at != named.end() && !*at)
                *at = control;
        }
        auto found = std::make_unique<Restraint_Controls>();
        for (int k = 0; k < Nb_RestraintLists; ++k) {
            const Mod_Fields::Restraint_Row &row = rows[static_cast<size_t>(k)];
            found->List[k] = qobject_cast<RestraintCombo *>(named.value(QString::fromLatin1(row.Control)));
            found->Unit[k] = qobject_cast<QLabel *>(named.value(QString::fromLatin1(row.Unit_Label)));
            if (row.Gate)
                found->Gate[k] = qobject_cast<QCheckBox *>(named.value(QString::fromLatin1(row.Gate)));
        }
        m_restraints = std::move(found);
    }
    return *m_restraints;
}

RestraintCombo *Field_Changes::Restraint_List(int k) const
{
    return k >= 0 && k < Nb_RestraintLists ? Restraints().List[k] : nullptr;
}

QCheckBox *Field_Changes::Restraint_Box(const RestraintCombo *list) const
{
    const Restraint_Controls &c = Restraints();
    for (int k = 0; k < Nb_RestraintLists; ++k)
        if (list && c.List[k] == list)
            return c.Gate[k];
    return nullptr;
}

void Field_Changes::Lst_Restraint_Change(RestraintCombo *list)
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    const QCheckBox *box = Restraint_Box(list);
    if (!box || Mod_Vorlix::Chk_Ticked(box))
        w.InitProcessInfo();
}

void Field_Changes::Lst_Restraint_Click(RestraintCombo *list)
{
    const QCheckBox *box = Restraint_Box(list);
    if (!box || Mod_Vorlix::Chk_Ticked(box))
        w.InitProcessInfo();
}

void Field_Changes::Wire_Restraints()
{
    for (int k = 0; k < Nb_RestraintLists; ++k) {
        RestraintCombo *list = Restraint_List(k);
        list->SetUnitLabel(Restraints().Unit[k]);
        QObject::connect(list, &RestraintCombo::changed, &w,
                         [this, list] { Lst_Restraint_Change(list); });
        QObject::connect(list, &RestraintCombo::clicked, &w,
                         [this, list] { Lst_Restraint_Click(list); });
    }
    Wire_CheckBoxes();
}

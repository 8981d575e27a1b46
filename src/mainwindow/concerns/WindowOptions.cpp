// Tools > Options: the options dialog and what follows it, what its OK changes in the
// window, the unit labels and the caption.
#include "mainwindow/concerns/WindowOptions.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "app/Language.h"
#include "core/NumberText.h"
#include "dialogs/UnitLists.h"
#include "mainwindow/Frm_Vorlix_Units.h"
#include "model/FieldCatalog.h"
#include "platform/EventInhibit.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using Mod_Vorlix::UnitList;

Frm_Options &Frm_Vorlix::Options_Dialog() const { return Frm_Options::Instance(); }

Mod_Vorlix::Type_Options Frm_Vorlix::Options() const { return Options_Dialog().Value(); }

// The dialog finds the window through the parent (to be placed over it).
Window_Options::Window_Options(Frm_Vorlix &window) : QObject(&window), w(window) {}

void Window_Options::Show_UnitNames() { Mod_Vorlix::Set_UnitLabels(w, w.Options_Dialog()); }

void Window_Options::Menu_Tools_Options_Click()
{
    Frm_Options &options = w.Options_Dialog();
    options.Set_MainWindow(this);
    options.Form_Load();
    options.BackUp_Options();
    const Mod_Vorlix::Type_Options before = options.Saved_Options;
    if (options.Show_Modal() != QDialog::Accepted)
        return;
    // The method clears the results as the dialog applies it; the tolerance and the
    // iteration limit decide the results as much.
    const Mod_Vorlix::Type_Options after = options.Value();
    if (after.Tolerance != before.Tolerance || after.NbIter != before.NbIter)
        w.InitProcessInfo();
    Options_Accepted();
}

void Window_Options::Options_Accepted()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    if (!w.Opt_Dimensions->isChecked()) {
        // The section in use is not the plates': nothing of it to compute again.
        w.Section().Draw_Section();
        return;
    }
    // The section given by its plates, computed again and drawn with the options now in
    // force. The buckling results are stale only when the section it gives is not the
    // one on display; a computation that shows the same texts keeps the numbers the
    // fields held (a project file's texts), so that nothing counts as changed.
    const Mod_Form::Section_Values before = w.Form().Sections[2];
    QStringList shown;
    for (QLineEdit *field : Section_Texts())
        shown << field->text();
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w.Section().Cmd_Dimensions_Click();
    }
    QStringList now;
    for (QLineEdit *field : Section_Texts())
        now << field->text();
    if (now != shown)
        w.InitProcessInfo();
    else
        w.Fields().Held().Sections[2] = before;
}

QList<QLineEdit *> Window_Options::Section_Texts() const
{
    return {w.Txt_Iz[2], w.Txt_It[2], w.Txt_Iw[2], w.Txt_Betaz[2], w.Txt_zS[2]};
}

void Window_Options::Options_MethodChanged() { w.InitProcessInfo(); }

void Window_Options::Options_ShowMethod(const QString &caption) { w.Lbl_Method->setText(caption); }

void Window_Options::Options_ShowTolerance(const QString &text) { w.Lbl_Tolerance->setText(text); }

std::vector<Mod_Vorlix::Type_UnitField> Window_Options::Options_UnitFields()
{
    std::vector<Mod_Vorlix::Type_UnitField> fields;
    fields.reserve(w.Fields().Bound_Fields().size() + 3 + Field_Changes::Nb_RestraintLists);
    // The fields of the catalogue that show a unit, each with its label.
    for (const Window_Form::Form_Field &f : w.Fields().Bound_Fields())
        if (f.Unit)
            fields.push_back({UnitList(f.List), f.Box, f.Unit});
    // The moment results.
    fields.push_back({UnitList::M, w.Txt_Mmax[0], w.Mmax_Unit(0)});
    fields.push_back({UnitList::M, w.Txt_Mmax[1], w.Mmax_Unit(1)});
    fields.push_back({UnitList::M, w.Txt_Mcr, w.Mcr_Unit()});
    // The restraint lists' stiffnesses.
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w.Changes().Restraint_List(k);
        fields.push_back({Mod_Form::Restraint_Unit(k), list, list->UnitLabel()});
    }
    return fields;
}

void Window_Options::Options_UnitsChanged(const std::vector<UnitList> &lists)
{
    w.Fields().Units_Changed(lists);
}

void Window_Options::Options_LanguageChanged()
{
    Show_Caption();
    // The results stay; their status line speaks the new language.
    Mod_Vorlix::Type_Buckling &b = w.Results.Buckling;
    const bool stored = b.Shows_Stored();
    const QStringList now =
        Mod_Vorlix::Status_InLanguage({Mod_Vorlix::QStr(b.Message), Mod_Vorlix::QStr(b.Warning)});
    b.Message = Mod_Vorlix::StdStr(now[0]);
    b.Warning = Mod_Vorlix::StdStr(now[1]);
    // A stored line on display is still the file's, in the new language.
    if (stored)
        b.Stored_Shown = b.Status_Line();
    w.Show_Status();
    w.Pictures().Language_Changed();
}

void Window_Options::Show_Caption()
{
    w.setWindowTitle(QString::fromLatin1(Mod_Vorlix::App_Title) + QStringLiteral(" - ")
                     + Mod_Vorlix::CurrentFileName);
}

// ---- the window's values shown in a display unit (Frm_Vorlix_Units.h) ----------------

namespace Mod_Vorlix {

std::vector<Type_UnitField> Unit_Fields(Frm_Vorlix &window)
{
    return window.Options_Link().Options_UnitFields();
}

void Set_UnitLabels(Frm_Vorlix &window, const Frm_Options &options)
{
    for (const Type_UnitField &f : Unit_Fields(window))
        if (f.Label)
            f.Label->setText(options.Lst_Unit(f.List)->currentText());
}

} // namespace Mod_Vorlix

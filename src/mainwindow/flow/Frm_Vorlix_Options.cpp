// Tools > Options: the options dialog and what follows it.
#include "mainwindow/Frm_Vorlix.h"

#include "dialogs/Frm_Options.h"
#include "app/Globals.h"
#include "mainwindow/Frm_Vorlix_Units.h"
#include "platform/EventInhibit.h"
#include "platform/NumericField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

Frm_Options &Frm_Vorlix::Options_Dialog() const { return Frm_Options::Instance(); }

Mod_Vorlix::Type_Options Frm_Vorlix::Options() const { return Options_Dialog().Value(); }

void Frm_Vorlix::Show_UnitNames() { Mod_Vorlix::Set_UnitLabels(*this, Options_Dialog()); }

void Frm_Vorlix::Menu_Tools_Options_Click()
{
    Frm_Options &options = Options_Dialog();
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
        InitProcessInfo();
    Options_Accepted();
}

void Frm_Vorlix::Options_Accepted()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    if (!Opt_Dimensions->isChecked()) {
        // The section in use is not the plates': nothing of it to compute again.
        Section().Draw_Section();
        return;
    }
    // The section given by its plates, computed again and drawn with the options now in
    // force. The buckling results are stale only when the section it gives is not the
    // one on display; a computation that shows the same texts keeps the numbers the
    // fields held (a project file's texts), so that nothing counts as changed.
    const Mod_Form::Section_Values before = Form().Sections[2];
    QStringList shown;
    for (QLineEdit *field : Section_Texts())
        shown << field->text();
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        Section().Cmd_Dimensions_Click();
    }
    QStringList now;
    for (QLineEdit *field : Section_Texts())
        now << field->text();
    if (now != shown)
        InitProcessInfo();
    else
        Fields().Held().Sections[2] = before;
}

QList<QLineEdit *> Frm_Vorlix::Section_Texts() const
{
    return {Txt_Iz[2], Txt_It[2], Txt_Iw[2], Txt_Betaz[2], Txt_zS[2]};
}

void Frm_Vorlix::Options_MethodChanged() { InitProcessInfo(); }

void Frm_Vorlix::Options_ShowMethod(const QString &caption) { Lbl_Method->setText(caption); }

void Frm_Vorlix::Options_ShowTolerance(const QString &text) { Lbl_Tolerance->setText(text); }

std::vector<Mod_Vorlix::Type_UnitField> Frm_Vorlix::Options_UnitFields()
{
    using Mod_Vorlix::UnitList;
    std::vector<Mod_Vorlix::Type_UnitField> fields;
    fields.reserve(Fields().Bound_Fields().size() + 3 + Nb_RestraintLists);
    // The fields of the catalogue that show a unit, each with its label.
    for (const Window_Form::Form_Field &f : Fields().Bound_Fields())
        if (f.Unit)
            fields.push_back({UnitList(f.List), f.Box, f.Unit});
    // The moment results.
    fields.push_back({UnitList::M, Txt_Mmax[0], Mmax_Unit(0)});
    fields.push_back({UnitList::M, Txt_Mmax[1], Mmax_Unit(1)});
    fields.push_back({UnitList::M, Txt_Mcr, Mcr_Unit()});
    // The restraint lists' stiffnesses.
    for (int k = 0; k < Nb_RestraintLists; ++k) {
        RestraintCombo *list = Restraint_List(k);
        fields.push_back({Mod_Form::Restraint_Unit(k), list, list->UnitLabel()});
    }
    return fields;
}

void Frm_Vorlix::Options_LanguageChanged() { Show_Caption(); }

void Frm_Vorlix::Show_Caption()
{
    setWindowTitle(QString::fromLatin1(Mod_Vorlix::App_Title) + QStringLiteral(" - ")
                   + Mod_Vorlix::CurrentFileName);
}

// The options window's exchange with the Options menu: the option state saved when
// the dialog opens, OK (the changes applied) and Cancel (the saved state put back),
// and the language change.
#include "dialogs/Frm_Options.h"

#include <QApplication>

#include "engine/EngineState.h"
#include "platform/FileDialog.h"
#include "platform/FolderPicker.h"
#include "platform/Ui.h"
#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/Startup.h"
#include "core/NumberText.h"
#include "platform/TextHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using Mod_Vorlix::UnitList_Count;

namespace {

short IndexOf(const QComboBox *list) { return static_cast<short>(list->currentIndex()); }

// Puts a saved index back; an index that designates no item leaves the list as it is
// (the language list's -1 excepted: no language chosen).
void PutBack(QComboBox *list, int index)
{
    if (index >= -1 && index < list->count())
        list->setCurrentIndex(index);
}

} // namespace

std::function<int(Frm_Options &)> &Frm_Options::Modal_Runner()
{
    static std::function<int(Frm_Options &)> runner = [](Frm_Options &o) { return o.exec(); };
    return runner;
}

int Frm_Options::Show_Modal()
{
    return Modal_Runner()(*this);
}

Mod_Vorlix::Type_Options Frm_Options::Value() const
{
    Mod_Vorlix::Type_Options s;
    s.Language = IndexOf(Lst_Language);
    s.Duration = IndexOf(Lst_Duration);
    s.Eigen = Opt_Eigen->isChecked();
    s.Dichotomie = Opt_Dichotomie->isChecked();
    s.Tolerance = IndexOf(Lst_Tolerance);
    s.NbIter = IndexOf(Lst_NbIter);
    for (int k = 0; k < UnitList_Count; ++k)
        s.Units[k] = IndexOf(m_lists[k]);
    s.Directory = Lbl_Directory->text();
    s.Tolerance_Value = Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(Lst_Tolerance->currentText()));
    s.NbIter_Value = static_cast<long>(Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(Lst_NbIter->currentText())));
    return s;
}

void Frm_Options::Take(const Mod_Vorlix::Type_Options &s)
{
    PutBack(Lst_Language, s.Language);
    PutBack(Lst_Duration, s.Duration);

    Lbl_Directory->setText(s.Directory);
    Lst_DirPicker->showNearest(s.Directory);
    Lbl_Directory->setText(s.Directory);
    Lbl_Directory->setToolTip(s.Directory);

    if (s.Eigen)
        Opt_Eigen->setChecked(true);
    else if (s.Dichotomie)
        Opt_Dichotomie->setChecked(true);
    PutBack(Lst_Tolerance, s.Tolerance);
    PutBack(Lst_NbIter, s.NbIter);
    for (int k = 0; k < UnitList_Count; ++k)
        PutBack(m_lists[k], s.Units[k]);
}

void Frm_Options::BackUp_Options() { Saved_Options = Value(); }

// The saved folder is the option; when it has gone meanwhile, the folder list shows
// its nearest ancestor and the label still names the saved folder.
void Frm_Options::Restore_Options() { Take(Saved_Options); }

void Frm_Options::Cmd_OKOptions_Click()
{
    // Traiter_Units gives the event loop turns while the dialog is still up: a second
    // click on OK (or a Cancel) arriving then must not run inside the first.
    if (m_busy)
        return;
    m_busy = true;
    Cmd_OKOptions->setEnabled(false);
    Cmd_CancelOptions->setEnabled(false);

    Traiter_Options();
    // What is applied is now the saved state: a stray OK after this one finds
    // nothing to convert.
    BackUp_Options();

    Cmd_OKOptions->setEnabled(true);
    Cmd_CancelOptions->setEnabled(true);
    m_busy = false;
    QDialog::done(QDialog::Accepted);
}

void Frm_Options::Cmd_CancelOptions_Click()
{
    if (m_busy)
        return;
    QDialog::done(QDialog::Rejected);
    // The Options menu knows of the cancel from the dialog's result.
    Restore_Options();
}

void Frm_Options::reject()
{
    // The close box and Escape cancel: changes left unapplied in the lists would
    // otherwise be taken as the units of the values already on display.
    Cmd_CancelOptions_Click();
}

void Frm_Options::Traiter_Options()
{
    Options_Client *w = MainWindow();
    const Type_SavedOptions &s = Saved_Options;

    // 1. language
    if (Lst_Language->currentIndex() >= 0 && Lst_Language->currentIndex() != s.Language)
        Change_Language();

    // 2. data folder: the initial folder of the file dialogs
    if (Lbl_Directory->text() != s.Directory)
        Mod_Vorlix::Path_DataDir = Lbl_Directory->text();

    // 3. method: results computed by the other method are no longer those on display
    if (Opt_Eigen->isChecked() != s.Eigen) {
        if (w)
            w->Options_MethodChanged();
        Show_MethodLabel();
    }

    // 4. tolerance
    if (Lst_Tolerance->currentIndex() != s.Tolerance && w)
        w->Options_ShowTolerance(Lst_Tolerance->currentText());

    // 5. units
    Traiter_Units();
}

void Frm_Options::Change_Language()
{
    const QString code = Lst_Language->currentData().toString();
    QString error;
    // The new file is read and checked, and the settings rewritten, before anything
    // changes; a failure keeps the language in use.
    if (!Mod_Vorlix::Change_Language(code, &error)) {
        {
            const QSignalBlocker block(Lst_Language);
            Lst_Language->setCurrentIndex(Saved_Options.Language);
        }
        Mod_Vorlix::MsgBox(error, MsgButtons::Ok, MsgIcon::Critical, 0, this);
        Mod_Vorlix::Msg_Error.clear();
        return;
    }

    using Mod_Vorlix::Path_App;
    Mod_Vorlix::Path_FileHLP = Path_App + QStringLiteral("VRX_") + code + QStringLiteral(".HLP");
    Mod_Vorlix::App_HelpFile = Mod_Vorlix::FileExists(Mod_Vorlix::Path_FileHLP)
                                   ? Mod_Vorlix::Path_FileHLP
                                   : Path_App + QStringLiteral("VRX_UK.HLP");

    Translate_Windows();
    Show_MethodLabel();
    if (Options_Client *w = MainWindow())
        w->Options_LanguageChanged();
}

void Frm_Options::Translate_Windows()
{
    Mod_Vorlix::Apply_Language(this);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == this)
            continue;
        const QString caption = w->windowTitle();
        Mod_Vorlix::Apply_Language(w);
        if (w->property("Vorlix_KeepCaption").toBool())
            w->setWindowTitle(caption);
    }
}

void Frm_Options::Show_MethodLabel()
{
    if (Options_Client *w = MainWindow())
        w->Options_ShowMethod(Method_Caption());
}

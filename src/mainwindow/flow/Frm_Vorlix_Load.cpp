// The main window's load at start-up (texts, layout, defaults, the splash screen
// closed and the disclaimer asked), the start-up hooks that lead to it, and the
// commands wired to the other windows of the program.
#include "mainwindow/Frm_Vorlix.h"

#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "platform/CheckValue.h"
#include "platform/EventInhibit.h"
#include "platform/FileDialog.h"
#include "platform/HelpViewer.h"
#include "platform/Ui.h"
#include "app/Apply_Language.h"
#include "dialogs/Frm_About.h"
#include "dialogs/Frm_Help.h"
#include "dialogs/Frm_Options.h"
#include "app/Globals.h"
#include "dialogs/MiniCalculette.h"
#include "dialogs/SplashScreen.h"
#include "app/Startup.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

using namespace Mod_Vorlix;

void Frm_Vorlix::Install_StartupHooks()
{
    Startup_Hooks &hooks = StartupHooks();
    hooks.Show_Splash = [] { SplashScreen::Show_Splash(); };
    hooks.Load_MainWindow = [] { return Frm_Vorlix::Instance().Form_Load(); };
}

void Frm_Vorlix::Wire_Commands()
{
    connect(Cmd_Proceed, &QPushButton::clicked, this, [this] { Computation().Proceed_Click(); });
    connect(Cmd_StopProcess, &QPushButton::clicked, this, [this] { Computation().Stop_Click(); });
    connect(Cmd_RefreshForces, &QPushButton::clicked, this, [this] { Cmd_RefreshForces_Click(); });
    connect(Cmd_RefreshMV, &QPushButton::clicked, this, [this] { Cmd_RefreshMV_Click(); });
    connect(Cmd_Dimensions, &QPushButton::clicked, this, [this] { Section().Cmd_Dimensions_Click(); });
    for (int i = 1; i <= 6; ++i)
        if (Cmd_Help[i])
            connect(Cmd_Help[i], &QPushButton::clicked, this,
                    [this, i] { Frm_Help::instance().Affiche_HelpImage(i, this); });
}

void Frm_Vorlix::Menu_File_Quit_Click() { close(); }

bool Frm_Vorlix::Form_Load()
{
    MainForm_Loading = true;
    Reading_Project = false;
    m_disclaimer.clear();
    m_loadMessage.clear();
    Set_HelpPictures(&Frm_Help::Picture);
    Install_ContextHelp();

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Apply_Language(this);
    Arrange_Form();
    Initialisations();
    show();
    // The first drawings at the window's final size: showing it has laid out the page in
    // front, and nothing has been painted yet.
    First_Drawings();
    if (!m_loadMessage.isEmpty()) {
        // Above the window, never under the splash screen.
        Splash_Out();
        MsgBox(m_loadMessage, MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
        m_loadMessage.clear();
    }
    Wait(2);

    // The disclaimer in the language of the splash screen, which goes now (read from a
    // new one, unloaded at once, when a key press has closed it already).
    Splash_Out();
    const QString disclaimer = m_disclaimer;

    if (!isVisible()) {
        // The window was closed while it waited: the program ends.
        MainForm_Loading = false;
        return false;
    }
    if (!disclaimer.trimmed().isEmpty()
        && MsgBox(disclaimer, MsgButtons::OkCancel, MsgIcon::None, 0, this) != MsgResult::Ok) {
        close();
        DoEvents();
        MainForm_Loading = false;
        return false;
    }
    MainForm_Loading = false;
    // The pictures that changed size while the window loaded are drawn at that size.
    for (PictureBox *picture : {Img_Section, Img_Forces, Img_Loads, Img_Eigenmode})
        picture->Redraw_IfDeclined();
    Form_Resize();
    return true;
}

void Frm_Vorlix::Splash_Out()
{
    if (!m_disclaimer.isNull() && !SplashScreen::Loaded())
        return; // gone already, its disclaimer kept
    m_disclaimer = SplashScreen::instance().Lbl_Disclaimer->text();
    SplashScreen::instance().hide();
    DoEvents();
    SplashScreen::Unload();
}

void Frm_Vorlix::Initialisations()
{
    // Bisection; nu and M2 are the typed quantities (choosing a button runs its click
    // handling); the tolerances written with the locale's separator.
    // The options window loads on its first use, here: its texts are those of the
    // language in use before the method label copies one of them.
    Frm_Options &options = Options_Dialog();
    options.Form_Load();
    options.Set_Method(Method_Bisection);
    Opt_Nu->setChecked(true);
    Opt_M2->setChecked(true);
    options.Localize_Tolerances();
    // The file-data workflow's entries show only in that workflow.
    Menu_Edit_FileData->setVisible(false);
    Menu_File_New->setVisible(false);
    // The shape pages before the data fill their fields.
    Section().Arranger_DimSection();

    // The default data file, or the built-in defaults. An unreadable file is left as it
    // is: the program goes on with the defaults and says so once the window shows.
    std::string name = Msg_Untitled;
    if (FileExists(Path_FileDFT)) {
        QString why;
        if (Document().Load_FileDAT(Path_FileDFT, &why)) {
            name = Msg_DefaultData;
        } else {
            m_loadMessage = QStr(Msg_DefaultDataUnreadable) + QLatin1Char(' ') + Path_FileDFT;
            Init_Default();
        }
    } else {
        Init_Default();
    }
    CurrentFileName = QStr(name);
    Show_Caption();

    // The section given by its plates follows the fields just set; a message it shows
    // comes after the splash screen has gone.
    if (!Section().Plates_Section())
        Splash_Out();
    {
        const Inhibit_Guard inhibit;
        Section().Cmd_Dimensions_Click();
    }
    Msg_Error.clear();

    NoRestraint_Notice()->setVisible(!Chk_Ticked(Chk_Punctual1) && !Chk_Ticked(Chk_Punctual2)
                            && !Chk_Ticked(Chk_Continuous));

    // The default or untitled data are no project file; as loaded they are unmodified.
    Document().Clear_Path();
    Document().Last_ProjectFile.clear();
    Document().Take_ProjectSnapshot();
}

void Frm_Vorlix::First_Drawings()
{
    if (QLayout *top = layout())
        top->activate();
    Section().Draw_Section();
    Calculer_Efforts();
    Pictures().Tracer_Efforts();
    Pictures().Tracer_Loads();
    emit Mode_Redraw();
}

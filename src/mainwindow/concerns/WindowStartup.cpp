// The main window's load at start-up (texts, layout, defaults, the splash screen
// closed and the disclaimer asked), the start-up hooks that lead to it, the commands
// wired to the other windows of the program, the resizes and the closing.
#include "mainwindow/concerns/WindowStartup.h"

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
#include <QCoreApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

using namespace Mod_Vorlix;

void Window_Startup::Install_StartupHooks()
{
    Startup_Hooks &hooks = StartupHooks();
    hooks.Show_Splash = [] { SplashScreen::Show_Splash(); };
    hooks.Load_MainWindow = [] { return Frm_Vorlix::Instance().Startup().Form_Load(); };
}

void Window_Startup::Wire_Commands()
{
    Frm_Vorlix *window = &w;
    QObject::connect(w.Cmd_Proceed, &QPushButton::clicked, window, [window] { window->Computation().Proceed_Click(); });
    QObject::connect(w.Cmd_StopProcess, &QPushButton::clicked, window,
                     [window] { window->Computation().Stop_Click(); });
    QObject::connect(w.Cmd_RefreshForces, &QPushButton::clicked, window,
                     [window] { window->Checks().Cmd_RefreshForces_Click(); });
    QObject::connect(w.Cmd_RefreshMV, &QPushButton::clicked, window, [window] { window->Checks().Cmd_RefreshMV_Click(); });
    QObject::connect(w.Cmd_Dimensions, &QPushButton::clicked, window,
                     [window] { window->Section().Cmd_Dimensions_Click(); });
    for (int i = 1; i <= 6; ++i)
        if (w.Cmd_Help[i])
            QObject::connect(w.Cmd_Help[i], &QPushButton::clicked, window,
                             [window, i] { Frm_Help::instance().Affiche_HelpImage(i, window); });
}

void Window_Startup::Menu_File_Quit_Click() { w.close(); }

bool Window_Startup::Form_Load()
{
    MainForm_Loading = true;
    // The pictures draw a change of size during the load only between its first
    // drawings and its end.
    struct Drawable_Reset {
        Window_Pictures &pictures;
        ~Drawable_Reset() { pictures.Set_Drawable(false); }
    } const drawableReset{w.Pictures()};
    w.Pictures().Set_Drawable(false);
    w.Reading_Project = false;
    m_disclaimer.clear();
    m_loadMessage.clear();
    Set_HelpPictures(&Frm_Help::Picture);
    Install_ContextHelp();

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
    }
    Apply_Language(&w);
    Arrange_Form();
    Initialisations();
    w.show();
    // The first drawings at the window's final size: showing it has laid out the page in
    // front, and nothing has been painted yet.
    First_Drawings();
    if (!m_loadMessage.isEmpty()) {
        // Above the window, never under the splash screen.
        Splash_Out();
        MsgBox(m_loadMessage, MsgButtons::Ok, MsgIcon::Exclamation, 0, &w);
        m_loadMessage.clear();
    }
    if (w.Checks().AppliedFault_Pending()) {
        // The default data's failing field, on its page in front and selected now that
        // the window shows, with its message.
        Splash_Out();
        w.Checks().Show_AppliedFault();
    }
    Wait(2);

    // The disclaimer in the language of the splash screen, which goes now (read from a
    // new one, unloaded at once, when a key press has closed it already).
    Splash_Out();
    const QString disclaimer = m_disclaimer;

    if (!w.isVisible()) {
        // The window was closed while it waited: the program ends.
        MainForm_Loading = false;
        return false;
    }
    if (!disclaimer.trimmed().isEmpty()
        && MsgBox(disclaimer, MsgButtons::OkCancel, MsgIcon::None, 0, &w) != MsgResult::Ok) {
        w.close();
        DoEvents();
        MainForm_Loading = false;
        return false;
    }
    MainForm_Loading = false;
    // The pictures that changed size while the window loaded are drawn at that size.
    for (PictureBox *picture : {w.Img_Section, w.Img_Forces, w.Img_Loads, w.Img_Eigenmode})
        picture->Redraw_IfDeclined();
    Form_Resize();
    // A close that came while the disclaimer's own loop ended found no program loop to
    // end (none runs yet): the load ends the program, as for a close while it waited.
    return w.isVisible();
}

void Window_Startup::Splash_Out()
{
    if (!m_disclaimer.isNull() && !SplashScreen::Loaded())
        return; // gone already, its disclaimer kept
    m_disclaimer = SplashScreen::instance().Lbl_Disclaimer->text();
    SplashScreen::instance().hide();
    DoEvents();
    SplashScreen::Unload();
}

void Window_Startup::Initialisations()
{
    // Bisection; nu and M2 are the typed quantities (choosing a button runs its click
    // handling); the tolerances written with the locale's separator.
    // The options window loads on its first use, here: its texts are those of the
    // language in use before the method label copies one of them.
    Frm_Options &options = w.Options_Dialog();
    options.Form_Load();
    options.Set_Method(Method_Bisection);
    w.Opt_Nu->setChecked(true);
    w.Opt_M2->setChecked(true);
    options.Localize_Tolerances();
    // The file-data workflow's entries show only in that workflow.
    w.Menu_Edit_FileData->setVisible(false);
    w.Menu_File_New->setVisible(false);
    // The shape pages before the data fill their fields.
    w.Section().Arranger_DimSection();

    // The default data file, or the built-in defaults. An unreadable file is left as it
    // is: the program goes on with the defaults and says so once the window shows.
    std::string name = Msg_Untitled;
    bool defaultRead = false;
    if (FileExists(Path_FileDFT)) {
        QString why;
        if (w.Document().Load_FileDAT(Path_FileDFT, &why)) {
            name = Msg_DefaultData;
            defaultRead = true;
        } else {
            m_loadMessage = QStr(Msg_DefaultDataUnreadable) + QLatin1Char(' ') + Path_FileDFT;
            Init_Default();
        }
    } else {
        Init_Default();
    }
    CurrentFileName = QStr(name);
    w.Options_Link().Show_Caption();

    // The section given by its plates follows the fields just set; a message it shows
    // comes after the splash screen has gone.
    if (!w.Section().Plates_Section())
        Splash_Out();
    bool platesMade = false;
    {
        const Inhibit_Guard inhibit;
        platesMade = w.Section().Cmd_Dimensions_Click();
    }
    Msg_Error.clear();

    // The default data checked as an opened project is (Check_Applied); plates that
    // make no section of the dimensions mode have had their message. Any other failure
    // is shown once the window is.
    if (defaultRead)
        w.Checks().Check_Applied(!platesMade && w.Opt_Dimensions->isChecked());

    w.NoRestraint_Notice()->setVisible(!Chk_Ticked(w.Chk_Punctual1) && !Chk_Ticked(w.Chk_Punctual2)
                                       && !Chk_Ticked(w.Chk_Continuous));

    // The default or untitled data are no project file; as loaded they are unmodified.
    w.Document().Clear_Path();
    w.Document().Last_ProjectFile.clear();
    w.Document().Take_ProjectSnapshot();
}

void Window_Startup::First_Drawings()
{
    // The layout settles in steps the event loop would run later: the section panels
    // reserve their room once shown (a queued call), and the section picture, kept no
    // higher than wide, asks for a new layout when its width changes. Drawn before,
    // the pictures would show a drawing made for another size until the load ends.
    // Those steps run here, until the pictures keep their sizes two rounds in a row.
    auto sizes = [this] {
        QList<QSize> out;
        for (const PictureBox *picture : {w.Img_Section, w.Img_Forces, w.Img_Loads, w.Img_Eigenmode})
            out << picture->size();
        return out;
    };
    for (int round = 0, stable = 0; round < 10 && stable < 2; ++round) {
        if (QLayout *top = w.layout())
            top->activate();
        const QList<QSize> before = sizes();
        QCoreApplication::sendPostedEvents();
        stable = sizes() == before ? stable + 1 : 0;
    }
    w.Pictures().Set_Drawable(true);
    w.Checks().Draw_Applied();
}

void Window_Startup::Arrange_Form()
{
    // The three panels share the place of one frame; the catalogue one shows first.
    w.Section_Panels->setCurrentWidget(w.Img_TabSection[1]);
}

// ---- resizes ------------------------------------------------------------------------

void Window_Startup::Form_Resize()
{
    if (Mod_Vorlix::MainForm_Loading)
        return;
    // The mark only: a menu's check set by code runs no command.
    if (w.isMaximized() || w.windowState() == Qt::WindowNoState) {
        const QSignalBlocker quiet(w.Menu_Tools_FullScreen);
        w.Menu_Tools_FullScreen->setChecked(w.isMaximized());
    }
    Frm_Help::Hide_IfLoaded();
}

// ---- closing ------------------------------------------------------------------------

bool Window_Startup::Form_QueryUnload() { return !m_closeQuestion || m_closeQuestion(); }

void Window_Startup::Form_Unload()
{
    // An explicit end: the catalogue, the calculator, the help or the report window
    // still open do not keep the program running. During the load (no event loop yet)
    // the load itself ends the program when it finds the window closed.
    QCoreApplication::exit(0);
}

// The main window's start-up with and without a default data file (readable, holding
// results and a mode, or broken), its resizes and window states, and its closing: one
// path that a question can refuse, and that otherwise ends the program whatever other
// window is open.
#include "WindowFixture.h"

#include "app/Apply_Language.h"
#include "core/Profile.h"
#include "model/ProjectFile.h"
#include "platform/EventInhibit.h"
#include "section/Frm_Section.h"
#include "dialogs/Frm_Help.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/MiniCalculette.h"
#include "dialogs/SplashScreen.h"
#include "support/TestSupport.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace {

using namespace Mod_Vorlix;
using TestSupport::Listing;
using TestSupport::ResetOptions;

// Runs the event loop until it is ended; `first` runs in it, then the loop is ended
// with 7 once every event posted by then has run (so 7 means nobody ended it). A
// guard ends it with 1 after 10 s.
int RunLoop(const std::function<void()> &first)
{
    QTimer guard, after; // nothing of them stays behind once the loop has ended
    guard.setSingleShot(true);
    after.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QObject::connect(&after, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    QTimer::singleShot(0, [&first, &after] {
        first();
        after.start(0);
    });
    return QCoreApplication::exec();
}

class WindowLifetimeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        ASSERT_TRUE(dir.isValid());
        Msg_Untitled = "Untitled";
        Msg_DefaultData = "Default data";
        Msg_DefaultDataUnreadable = "The default data file is unreadable:";
        Msg_OutOfLimits = "Out of limits";
        Path_App = dir.path() + QLatin1Char('/');
        Path_FileDFT = Path_App + QStringLiteral("Vorlix.DFT");
        ResetOptions();
        SplashScreen::Show_Splash();
        SplashScreen::instance().Lbl_Disclaimer->setText(QStringLiteral("Check every result."));
        ui.onMessage = [this](const MsgBoxRequest &request) {
            const bool splashUp = SplashScreen::Loaded() && SplashScreen::instance().isVisible();
            shown.append({request.text, splashUp, w->isVisible()});
        };
    }
    void TearDown() override
    {
        ui.onMessage = nullptr;
        ui.onWait = nullptr;
        SplashScreen::Unload();
        Frm_Help::Hide_IfLoaded();
        MainWindowTest::TearDown();
    }

    // A default data file from another window: other units, vector iteration, 200
    // elements, the results page in front, results and a 201-node mode.
    std::string SaveDefaultWithResults()
    {
        Frm_Vorlix source;
        Apply_Language(&source); // the list items as the loaded window names them
        source.Startup().Init_Default();
        Frm_Options &options = Frm_Options::Instance();
        options.Set_Method(1);
        Frm_Options::Set_ListIndex(options.Lst_Unit_L, 0); // mm
        Frm_Options::Set_ListIndex(options.Lst_Unit_M, 1); // daN.m
        Set_UnitFactors(options);
        {
            const Inhibit_Guard quiet;
            source.Tab_Vorlix->setCurrentIndex(3);
            source.Txt_L->setText(QStringLiteral("8000"));
            source.Txt_M1->setText(QStringLiteral("-5000"));
            source.Txt_M2->setText(QStringLiteral("5000"));
            source.Txt_NB->setCurrentIndex(3);
        }
        source.Fields().Read_Form();
        source.Section().Cmd_Dimensions_Click();
        source.Calculer_Efforts();
        source.Lbl_Iteration->setText(QStringLiteral("21"));
        source.Lbl_CurrentValue->setText(QStringLiteral("1.6"));
        source.Results.Buckling.Message = "Converged";
        source.Show_Status();
        source.Txt_mucr->setText(QStringLiteral("1.6"));
        source.Txt_Mcr->setText(QStringLiteral("8000"));
        Type_Buckling &b = source.Results.Buckling;
        b.Nb_Nodes = 201;
        b.Mode.assign(4 * 201 + 1, 0.0);
        b.Node_z.assign(202, 0.0f);
        for (int i = 1; i <= 201; ++i)
            b.Mode[4 * static_cast<size_t>(i - 1) + 1] = std::sin(3.14159265358979 * (i - 1) / 200);
        b.Max_ModeComponent = 1.0f;
        EXPECT_TRUE(source.Document().Save_FileDAT(Path_FileDFT));
        const std::string state = Mod_Project::Project_Text(source.Fields().Project_Description());
        ResetOptions();
        return state;
    }

    struct Shown {
        QString text;
        bool splashUp;
        bool windowUp;
    };
    QList<Shown> shown;
    QTemporaryDir dir;
};

TEST_F(WindowLifetimeTest, WithoutADefaultFileTheBuiltInDefaults)
{
    ASSERT_TRUE(w->Startup().Form_Load());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Untitled"));
    EXPECT_EQ(CurrentFileName, QStringLiteral("Untitled"));
    ASSERT_EQ(shown.size(), 1); // the disclaimer alone
    EXPECT_FALSE(shown[0].splashUp);
    EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("100"));
    EXPECT_TRUE(Frm_Options::Instance().Opt_Dichotomie->isChecked());
    EXPECT_FALSE(w->Reading_Project);
}

TEST_F(WindowLifetimeTest, ADefaultFileWithResultsComesBackAndItsModeIsDrawnAtStart)
{
    const std::string saved = SaveDefaultWithResults();
    // Each mode drawing: was the window up, did the picture have the size it ends
    // with, which mode was there.
    struct Drawing {
        bool windowUp;
        QSize size;
        int nodes;
    };
    QList<Drawing> drawings;
    QObject::connect(w.get(), &Frm_Vorlix::Mode_Redraw, w.get(), [&] {
        drawings.append({w->isVisible(), w->Img_Eigenmode->size(), w->Results.Buckling.Nb_Nodes});
    });

    ASSERT_TRUE(w->Startup().Form_Load());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Default data"));
    EXPECT_EQ(shown.size(), 1);
    // Fields, options, units, results and mode as saved.
    EXPECT_EQ(Mod_Project::Project_Text(w->Fields().Project_Description()), saved);
    EXPECT_TRUE(Frm_Options::Instance().Opt_Eigen->isChecked());
    EXPECT_EQ(Coef_M, 100.0f);
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("8000"));
    EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("1.6"));
    EXPECT_EQ(w->Results.Buckling.Nb_Nodes, 201);
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
    // The mode drawn once the window was up, at the picture's final size.
    ASSERT_FALSE(drawings.isEmpty());
    EXPECT_TRUE(drawings.front().windowUp);
    EXPECT_EQ(drawings.front().nodes, 201);
    EXPECT_EQ(drawings.front().size, w->Img_Eigenmode->size());
    EXPECT_FALSE(w->Img_Eigenmode->size().isEmpty());
}

TEST_F(WindowLifetimeTest, ABrokenDefaultFileIsSaidOnceAndLeftAsItIs)
{
    SaveDefaultWithResults();
    QList<QByteArray> lines = TestSupport::FileBytes(Path_FileDFT).split('\n');
    const QByteArray truncated = lines.mid(0, 60).join('\n');
    lines[Mod_Project::L_Page - 1] = " 7 \r";
    const QByteArray page7 = lines.join('\n');
    for (const QByteArray &broken : {truncated, page7}) {
        SCOPED_TRACE(broken.size());
        {
            QFile f(Path_FileDFT);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(broken);
        }
        const QStringList before = Listing(dir.path());
        shown.clear();
        ui.messages.clear();
        auto window = std::make_unique<Frm_Vorlix>();
        std::swap(window, w);
        SplashScreen::Show_Splash();
        SplashScreen::instance().Lbl_Disclaimer->setText(QStringLiteral("Check every result."));
        ASSERT_TRUE(w->Startup().Form_Load());

        ASSERT_EQ(shown.size(), 2); // the file's message, then the disclaimer
        EXPECT_EQ(shown[0].text, QStringLiteral("The default data file is unreadable: ") + Path_FileDFT);
        EXPECT_FALSE(shown[0].splashUp);
        EXPECT_TRUE(shown[0].windowUp); // above the window
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages[0].parent, w.get());
        EXPECT_EQ(shown[1].text, QStringLiteral("Check every result."));
        // The built-in defaults, the file untouched.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Untitled"));
        EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));
        EXPECT_TRUE(Frm_Options::Instance().Opt_Dichotomie->isChecked());
        EXPECT_EQ(TestSupport::FileBytes(Path_FileDFT), broken);
        EXPECT_EQ(Listing(dir.path()), before);
    }
}

TEST_F(WindowLifetimeTest, ASectionMessageOfTheLoadComesAfterTheSplashScreen)
{
    // A default file whose plates make no section: the section command says so.
    Frm_Vorlix source;
    source.Startup().Init_Default();
    {
        const Inhibit_Guard quiet;
        source.Txt_h->setText(QStringLiteral("1"));
    }
    ASSERT_TRUE(source.Document().Save_FileDAT(Path_FileDFT));
    ASSERT_TRUE(w->Startup().Form_Load());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.startsWith(QString::fromStdString(Msg_OutOfLimits))) << shown[0].text.toStdString(); // the limits follow
    EXPECT_FALSE(shown[0].splashUp);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Default data"));
}

TEST_F(WindowLifetimeTest, RefusedDisclaimerLeavesTheProgramFolderAsItWas)
{
    SaveDefaultWithResults();
    const QStringList before = Listing(dir.path());
    ui.msgAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(w->Startup().Form_Load());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Listing(dir.path()), before);
}

TEST_F(WindowLifetimeTest, ClosedWhileTheLoadWaitsTheProgramEnds)
{
    int asked = 0;
    w->Startup().Set_CloseQuestion([&asked] {
        ++asked;
        return true;
    });
    ui.onWait = [this](int) { w->close(); };
    EXPECT_FALSE(w->Startup().Form_Load());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(shown.isEmpty()); // no disclaimer
    EXPECT_FALSE(SplashScreen::Loaded());
    EXPECT_FALSE(MainForm_Loading);
}

// The window closed as the disclaimer is answered (a close that the box's own loop
// handles as it ends, before the program's loop runs): the load ends the program too,
// rather than leave it running with no window.
TEST_F(WindowLifetimeTest, ClosedAsTheDisclaimerIsAnsweredTheProgramEnds)
{
    int asked = 0;
    w->Startup().Set_CloseQuestion([&asked] {
        ++asked;
        return true;
    });
    ui.msgAnswers = {MsgResult::Ok};
    ui.onMessage = [this](const MsgBoxRequest &) { w->close(); };
    EXPECT_FALSE(w->Startup().Form_Load());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(MainForm_Loading);
}

TEST_F(WindowLifetimeTest, TheFullScreenMarkFollowsTheWindowAndTheHelpPicturesGo)
{
    ASSERT_TRUE(w->Startup().Form_Load());
    EXPECT_FALSE(w->Menu_Tools_FullScreen->isChecked());
    bool commanded = false;
    QObject::connect(w->Menu_Tools_FullScreen, &QAction::toggled, [&] { commanded = true; });

    w->showMaximized();
    TestSupport::FlushEvents();
    ASSERT_TRUE(w->isMaximized());
    EXPECT_TRUE(w->Menu_Tools_FullScreen->isChecked());
    w->showNormal();
    TestSupport::FlushEvents();
    EXPECT_FALSE(w->Menu_Tools_FullScreen->isChecked());
    EXPECT_FALSE(commanded); // the mark only, no command

    // The help pictures go on any resize.
    Frm_Help::instance().Affiche_HelpImage(1, w.get());
    ASSERT_TRUE(Frm_Help::instance().isVisible());
    w->resize(w->width() - 40, w->height() - 30);
    TestSupport::FlushEvents();
    EXPECT_FALSE(Frm_Help::instance().isVisible());
}

TEST_F(WindowLifetimeTest, NothingIsDrawnOrMarkedWhileTheWindowLoads)
{
    ASSERT_TRUE(w->Startup().Form_Load());
    w->Tab_Vorlix->setCurrentIndex(0);
    TestSupport::FlushEvents();
    MainForm_Loading = true;
    w->Img_Section->Cls();
    Frm_Help::instance().Affiche_HelpImage(1, w.get());
    w->showMaximized();
    TestSupport::FlushEvents();
    EXPECT_TRUE(Blank(w->Img_Section));
    EXPECT_FALSE(w->Menu_Tools_FullScreen->isChecked());
    EXPECT_TRUE(Frm_Help::instance().isVisible());
    MainForm_Loading = false;
}

TEST_F(WindowLifetimeTest, AfterAResizeTheSectionIsDrawnAtTheNewSize)
{
    ASSERT_TRUE(w->Startup().Form_Load());
    w->Tab_Vorlix->setCurrentIndex(0);
    TestSupport::FlushEvents();
    const QSize before = w->Img_Section->size();
    // The page gives a taller window to its bottom and a wider one to its columns.
    w->resize(w->width() + 200, w->height() + 300);
    TestSupport::FlushEvents();
    PictureBox *p = w->Img_Section;
    ASSERT_NE(p->size(), before);
    const QImage drawn = p->image();
    EXPECT_EQ(drawn.size(), p->contentsRect().size() * p->devicePixelRatio());
    // The outline spans 0.05 to 0.95 of the height, centred: black on those lines.
    const double xc = p->ScaleWidth() / 2, SH = p->ScaleHeight();
    EXPECT_EQ(p->Point(xc, 0.05 * SH), 0);
    EXPECT_EQ(p->Point(xc, 0.95 * SH), 0);
    EXPECT_EQ(p->Point(xc, 0.98 * SH), 0xFFFFFF);
    // Exactly what the section drawing gives at this size.
    w->Section().Draw_Section();
    EXPECT_TRUE(p->image() == drawn);
}

TEST_F(WindowLifetimeTest, ClosingEndsTheProgramWithTheCatalogueAndTheCalculatorOpen)
{
    ASSERT_TRUE(w->Startup().Form_Load());
    Frm_Section::Show_Catalogue(&w->Catalogue());
    MiniCalculette::Show_Calculator(w.get());
    ASSERT_TRUE(Frm_Section::Loaded());
    ASSERT_TRUE(MiniCalculette::Loaded());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(RunLoop([this] { w->close(); }), 0);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(w->isVisible());
    if (Frm_Section *catalogue = Frm_Section::Loaded())
        catalogue->close();
    MiniCalculette::instance().close();
}

TEST_F(WindowLifetimeTest, FileQuitTakesTheSamePathAndAQuestionCanRefuseIt)
{
    ASSERT_TRUE(w->Startup().Form_Load());
    int asked = 0;
    w->Startup().Set_CloseQuestion([&asked] {
        ++asked;
        return false;
    });
    EXPECT_EQ(RunLoop([this] { w->Menu_File_Quit->trigger(); }), 7); // nobody ended the program
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w->isVisible());

    w->Startup().Set_CloseQuestion([&asked] {
        ++asked;
        return true;
    });
    EXPECT_EQ(RunLoop([this] { w->Menu_File_Quit->trigger(); }), 0);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(w->isVisible());
}

} // namespace

// The main window's load at start-up (defaults, splash screen, disclaimer), the
// start-up hooks that lead to it, and the commands that open the program's other
// windows.
#include "WindowFixture.h"

#include "engine/EngineState.h"
#include "platform/HelpViewer.h"
#include "dialogs/Frm_Help.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/MiniCalculette.h"
#include "dialogs/SplashScreen.h"
#include "app/Startup.h"
#include "support/TestSupport.h"
#include "support/ValueGuard.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

using namespace Mod_Vorlix;

class WindowLoadTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        Msg_Untitled = "Untitled";
        SplashScreen::Show_Splash();
        SplashScreen::instance().Lbl_Disclaimer->setText(QStringLiteral("Check every result."));
    }
    void TearDown() override
    {
        SplashScreen::Unload();
        MainWindowTest::TearDown();
    }

    // A project file of the test data written as `name` in the test's folder, each
    // line of `lines` (numbered from 1) replaced by its text.
    QString Fixture(const char *name, const std::map<int, const char *> &lines)
    {
        EXPECT_TRUE(dir.isValid());
        QList<QByteArray> file =
            TestSupport::FileBytes(TestSupport::dataDir() + QStringLiteral("/project-golden/Golden.DAT")).split('\n');
        for (const auto &[line, text] : lines)
            file[line - 1] = QByteArray(text).rightJustified(15) + '\r';
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.join('\n'));
        return path;
    }

    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> dft{Path_FileDFT, QStringLiteral("/nonexistent/Vorlix.DFT")};
};

TEST_F(WindowLoadTest, AcceptedDisclaimerLeavesTheWindowReadyWithItsDefaults)
{
    ui.msgAnswers = {MsgResult::Ok};
    EXPECT_TRUE(w->Startup().Form_Load());
    EXPECT_FALSE(MainForm_Loading);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(SplashScreen::Loaded());
    EXPECT_EQ(ui.waits, QList<int>{2});

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Check every result."));
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix"));

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Untitled"));
    EXPECT_FALSE(w->Menu_Edit_FileData->isVisible());
    EXPECT_FALSE(w->Menu_File_New->isVisible());
    const Frm_Options &options = Frm_Options::Instance();
    // loaded on this first use, so that the method label is in the language in use
    EXPECT_TRUE(options.Loaded());
    EXPECT_TRUE(options.Opt_Dichotomie->isChecked());
    EXPECT_EQ(w->Lbl_Method->text(), options.Opt_Dichotomie->text());
    EXPECT_EQ(w->Lbl_Tolerance->text(), options.Lst_Tolerance->currentText());
    // The default beam is ready to compute: 100 elements, Mmax of the end moments shown.
    EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("1.000")); // as M1 and M2 derive it
    EXPECT_TRUE(w->Checks().IsDataOK()) << Msg_Error;
    Msg_Error.clear();
}

// A default data file whose span is no number opens on that field once the window
// shows, as an opened project does: its message before the disclaimer, the beam page
// in front with the span selected, none of the results stored with the file shown;
// the file is left as it is.
TEST_F(WindowLoadTest, ADefaultDataFileWithAFailingFieldOpensOnThatField)
{
    Msg_NotNumeric = "Not a number";
    Msg_DefaultData = "Default data";
    Path_FileDFT = Fixture("Vorlix.DFT", {{58, "abc"}});
    const QByteArray bytes = TestSupport::FileBytes(Path_FileDFT);
    ui.msgAnswers = {MsgResult::Ok, MsgResult::Ok};
    ASSERT_TRUE(w->Startup().Form_Load());

    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Not a number"));
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("Check every result."));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Default data"));
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0); // the file's own page was the results
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("abc"));
    EXPECT_EQ(w->Txt_L->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(w->focusWidget(), w->Txt_L);
    for (const QLineEdit *result : {w->Txt_mucr, w->Txt_Mcr, w->Txt_Mmax[0], w->Txt_Mmax[1]})
        EXPECT_EQ(result->text(), QStringLiteral("0")) << result->objectName().toStdString();
    EXPECT_NE(w->Lbl_Comment->text(), QStringLiteral("Converged (tolerance 0.0001)"));
    EXPECT_FALSE(w->Results.Buckling.Computed);
    EXPECT_EQ(w->Results.Buckling.Max_ModeComponent, 0.0f);
    EXPECT_EQ(TestSupport::FileBytes(Path_FileDFT), bytes);
    EXPECT_FALSE(w->Document().Project_Modified());
}

// psi reads as its coupling with the end moments writes it, three decimals, whether the
// data were loaded (the default data file, a project opened) or M1 was typed.
TEST_F(WindowLoadTest, PsiReadsInOneFormLoadedOrEdited)
{
    Path_FileDFT = Fixture("Vorlix.DFT", {{107, "0.5"}}); // M1 -5000, M2 2500
    const QString project = Fixture("psi.DAT", {{107, "0.50"}});
    ui.msgAnswers = {MsgResult::Ok};
    ASSERT_TRUE(w->Startup().Form_Load());
    ASSERT_EQ(ui.messages.size(), 1); // the disclaimer alone
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.500"));

    ui.fileAnswers.push_back(project);
    w->Menu_File_Open->trigger();
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.500"));
    EXPECT_EQ(w->Form().Psi, 0.5);
    // A psi typed with more decimals than that form keeps is not cut.
    ui.fileAnswers.push_back(Fixture("typed.DAT", {{107, "0.12345"}}));
    w->Menu_File_Open->trigger();
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.12345"));

    w->Tab_Vorlix->setCurrentIndex(2);
    w->Txt_M1->setFocus();
    w->Txt_M1->selectAll();
    QTest::keyClicks(w->Txt_M1, QStringLiteral("-5000"));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.500"));
}

TEST_F(WindowLoadTest, TheSectionIsDrawnAtThePictureSizeTheLoadEndsWith)
{
    // Shown during the load, the picture changes size while its redraws are declined;
    // the load draws it at that size when it ends.
    ui.msgAnswers = {MsgResult::Ok};
    ASSERT_TRUE(w->Startup().Form_Load());
    const PictureBox *p = w->Img_Section;
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->image().size(), p->contentsRect().size() * p->devicePixelRatio());
    const double xc = p->ScaleWidth() / 2, SH = p->ScaleHeight();
    EXPECT_EQ(p->Point(xc, 0.05 * SH), 0);
    EXPECT_EQ(p->Point(xc, 0.95 * SH), 0);
}

// The black extent of a drawing: its leftmost, rightmost, top and bottom pixels.
QRect BlackExtent(const QImage &image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST_F(WindowLoadTest, TheSectionIsDrawnAtItsFinalSizeUnderTheDisclaimer)
{
    // While the disclaimer waits for OK, the picture shows the profile as it will stay:
    // centred across, its depth 90 % of the picture's height. What the first paint
    // shows (the drawing as the splash screen's wait gives the event loop its first
    // turn) is what shows once the event loop of the box has run.
    QImage first, shown;
    QSize area;
    ui.onWait = [&](int) {
        if (first.isNull())
            first = w->Img_Section->image();
    };
    QImage resized;
    ui.onMessage = [&](const MsgBoxRequest &) {
        TestSupport::FlushEvents();
        shown = w->Img_Section->image();
        area = w->Img_Section->contentsRect().size() * w->Img_Section->devicePixelRatio();
        // A window manager that sizes the window anew meanwhile: drawn at once.
        w->resize(w->width() - 200, w->height() - 100);
        TestSupport::FlushEvents();
        resized = w->Img_Section->image();
    };
    ui.msgAnswers = {MsgResult::Ok};
    ASSERT_TRUE(w->Startup().Form_Load());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), area);
    EXPECT_TRUE(first == shown) << first.width() << " x " << first.height() << " first, then " << shown.width()
                                << " x " << shown.height();
    const QRect profile = BlackExtent(shown);
    ASSERT_FALSE(profile.isNull());
    EXPECT_NEAR(profile.center().x(), (shown.width() - 1) / 2.0, 2.0) << profile.left() << ".." << profile.right();
    EXPECT_NEAR(profile.height(), 0.9 * shown.height(), 2.0);
    // Resized under the box: drawn for the new size then, the drawing the end of the
    // load leaves.
    ASSERT_NE(resized.size(), shown.size());
    const QRect smaller = BlackExtent(resized);
    EXPECT_NEAR(smaller.center().x(), (resized.width() - 1) / 2.0, 2.0);
    EXPECT_NEAR(smaller.height(), 0.9 * resized.height(), 2.0);
    EXPECT_TRUE(w->Img_Section->image() == resized);
}

TEST_F(WindowLoadTest, RefusedDisclaimerEndsTheProgram)
{
    ui.msgAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(w->Startup().Form_Load());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(MainForm_Loading);
    EXPECT_FALSE(SplashScreen::Loaded());
}

TEST(StartupHooks, StartUpShowsTheSplashScreenAndLoadsTheSharedMainWindow)
{
    const Startup_Hooks saved = StartupHooks();
    StartupHooks() = Startup_Hooks();
    Window_Startup::Install_StartupHooks();
    EXPECT_TRUE(StartupHooks().Show_Splash);
    EXPECT_TRUE(StartupHooks().Load_MainWindow);
    StartupHooks().Show_Splash();
    EXPECT_TRUE(SplashScreen::Loaded());
    SplashScreen::Unload();
    StartupHooks() = saved;
}

TEST_F(WindowLoadTest, CommandsOpenTheHelpPicturesTheCalculatorAndTheContextHelp)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

    w->Tab_Vorlix->setCurrentIndex(2);
    QTest::mouseClick(w->Cmd_Help[3], Qt::LeftButton);
    ASSERT_TRUE(Frm_Help::Loaded());
    EXPECT_EQ(Frm_Help::instance().Current_Image(), 3);
    EXPECT_TRUE(Frm_Help::instance().isVisible());
    Frm_Help::Hide_IfLoaded();

    w->Menu_Tools_Calculator->trigger();
    ASSERT_TRUE(MiniCalculette::Loaded());
    EXPECT_TRUE(MiniCalculette::instance().isVisible());
    MiniCalculette::instance().close();

    // Help > Help opens the help at the context of the page in front.
    w->Tab_Vorlix->setCurrentIndex(0);
    w->Txt_L->setFocus();
    w->Menu_Quid_Help->trigger();
    ASSERT_TRUE(HelpViewer::Loaded());
    EXPECT_EQ(HelpViewer::instance().Current_Context(), 140);
    HelpViewer::instance().hide();
}

} // namespace

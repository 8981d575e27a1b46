// Every command of the main window reached the way the user reaches it: a click on the
// real button or the real menu action triggered, each with what it visibly does.
#include "WindowFixture.h"

#include "app/Progress.h"
#include "engine/EngineState.h"
#include "platform/HelpViewer.h"
#include "dialogs/Frm_About.h"
#include "dialogs/Frm_Help.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/MiniCalculette.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace Mod_Vorlix;

class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        Msg_MmaxZero = "zero moment";
        Msg_OutOfLimits = "out of limits";
        Msg_Finished = "Computation finished";
        ASSERT_TRUE(dir.isValid());
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        m_runner = Frm_Options::Modal_Runner();
        w->Startup().Init_Default();
        w->Document().Take_ProjectSnapshot(); // as the load leaves its data: nothing to save yet
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        Frm_Options::Modal_Runner() = m_runner;
        MainWindowTest::TearDown();
    }

    void Click(QPushButton *button, int page)
    {
        w->Tab_Vorlix->setCurrentIndex(page);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir dir;

private:
    std::function<int(Frm_Options &)> m_runner;
};

// The buttons, each clicked on its page.
TEST_F(CommandsTest, EveryButtonActsWhenClicked)
{
    // Refresh of the diagrams: Mmax of the end moments shown again.
    w->InitEffortsInfo();
    ASSERT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("0"));
    Click(w->Cmd_RefreshMV, 2);
    EXPECT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Results.Forces.Mmax, 1000000.0f);

    // Refresh of the loads picture: drawn again from the fields (the beam axis at half
    // height), nothing left of what it showed before.
    Draw(w->Img_Loads);
    Click(w->Cmd_RefreshForces, 2);
    {
        const PictureBox *p = w->Img_Loads;
        EXPECT_EQ(p->Point(p->ScaleWidth() / 2, p->ScaleHeight() / 2), 0x000000);
        EXPECT_NE(p->Point(p->ScaleWidth() / 4, p->ScaleHeight() / 4), 0x0000FF);
    }

    // The section's OK checks its plates: a flange thickness out of range is refused
    // with its message and its field selected.
    w->Opt_Dimensions->setChecked(true);
    // The mode's panel in front (the section modes' own handling shows it).
    auto *panels = qobject_cast<QStackedWidget *>(w->Img_TabSection[2]->parentWidget());
    ASSERT_NE(panels, nullptr);
    panels->setCurrentWidget(w->Img_TabSection[2]);
    w->Txt_tf1->setText(QStringLiteral("25"));
    ui.messages.clear();
    Click(w->Cmd_Dimensions, 0);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("out of limits (0.1 to 20 cm)"));
    EXPECT_EQ(w->Txt_tf1->selectedText(), QStringLiteral("25"));
    w->Txt_tf1->setText(QStringLiteral("1.07"));
    ui.messages.clear();
    Click(w->Cmd_Dimensions, 0);
    EXPECT_TRUE(ui.messages.isEmpty());
    w->Opt_Catalogue->setChecked(true);

    // A help picture for each help button.
    const int pages[7] = {0, 2, 2, 2, 2, 1, 1}; // loads page 1 to 4, restraints 5 and 6
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        Click(w->Cmd_Help[i], pages[i]);
        ASSERT_TRUE(Frm_Help::Loaded());
        EXPECT_EQ(Frm_Help::instance().Current_Image(), i);
        EXPECT_TRUE(Frm_Help::instance().isVisible());
        Frm_Help::Hide_IfLoaded();
    }

    // Proceed computes; Stop, clicked while it runs, ends it as stopped.
    ui.messages.clear();
    Click(w->Cmd_Proceed, 3);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Computation finished")));
    EXPECT_GT(w->Results.Buckling.mu_cr, 0.0);
    EXPECT_NE(w->Txt_mucr->text(), QStringLiteral("0"));
    EXPECT_FALSE(StopProcess);

    class StopOnIteration final : public ProgressView {
    public:
        explicit StopOnIteration(QPushButton *stop) : stop_(stop) {}
        void setComment(const QString &) override {}
        void setIteration(const QString &, const QString &) override
        {
            if (++n == 3)
                QTest::mouseClick(stop_, Qt::LeftButton);
        }
        int n = 0;

    private:
        QPushButton *stop_;
    };
    const auto stopper = std::make_shared<StopOnIteration>(w->Cmd_StopProcess);
    const std::shared_ptr<ProgressView> windowView = Progress_View(ProgressTarget::Main);
    Set_ProgressView(ProgressTarget::Main, stopper);
    Click(w->Cmd_Proceed, 3);
    Set_ProgressView(ProgressTarget::Main, windowView);
    EXPECT_TRUE(StopProcess);
    EXPECT_TRUE(w->Results.Buckling.Stopped);
    EXPECT_LE(stopper->n, 4);
    StopProcess = false;
}

// The menu actions, each triggered.
TEST_F(CommandsTest, EveryMenuActionActsWhenTriggered)
{
    // Tools > Options: the options dialog, shown modally.
    int shown = 0;
    Frm_Options::Modal_Runner() = [&shown](Frm_Options &) {
        ++shown;
        return int(QDialog::Rejected);
    };
    w->Menu_Tools_Options->trigger();
    EXPECT_EQ(shown, 1);

    // Tools > Calculator.
    w->Menu_Tools_Calculator->trigger();
    ASSERT_TRUE(MiniCalculette::Loaded());
    EXPECT_TRUE(MiniCalculette::instance().isVisible());
    MiniCalculette::instance().close();

    // ? > Help: the help at the context of the page in front.
    w->Tab_Vorlix->setCurrentIndex(1);
    w->Menu_Quid_Help->trigger();
    ASSERT_TRUE(HelpViewer::Loaded());
    EXPECT_TRUE(HelpViewer::instance().isVisible());
    EXPECT_EQ(HelpViewer::instance().Current_Context(), Form_Validation::PageHelpContext(1));
    HelpViewer::instance().hide();

    // ? > About: the about box, modal; closed here as soon as it runs.
    QString modal;
    QTimer::singleShot(0, [&modal] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            modal = QString::fromLatin1(box->metaObject()->className());
            box->close();
        }
    });
    w->Menu_Quid_About->trigger();
    EXPECT_EQ(modal, QStringLiteral("Frm_About"));

    // File > Quit: the main window closes.
    ASSERT_TRUE(w->isVisible());
    w->Menu_File_Quit->trigger();
    EXPECT_FALSE(w->isVisible());
}

} // namespace

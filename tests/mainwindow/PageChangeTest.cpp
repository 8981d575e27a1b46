// Page changes and the redraws of the loading page: validation first, one message on
// invalid data and no loop, the shared diagram frame, the help contexts, and the
// internal forces recomputed for each support case.
#include "ValidationFixture.h"
#include "support/TestSupport.h"

#include "platform/HelpViewer.h"
#include "dialogs/Frm_Help.h"

#include <QGroupBox>
#include <QTabBar>

namespace {

int HelpContext(const Frm_Vorlix &f) { return Mod_Vorlix::HelpContext(f.Tab_Vorlix); }

// Clicks the tab of `page` as a user does.
void ClickTab(Frm_Vorlix &f, int page)
{
    QTabBar *bar = f.Tab_Vorlix->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

} // namespace

TEST_F(DefaultWindowTest, APageChangeWithInvalidDataShowsTheMessageOnceAndStays)
{
    FreshWindow(2);
    const int context = HelpContext(*w);
    w->Txt_F1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Txt_F1->hasFocus(); }, 2000));
    Mod_Vorlix::Inhibit_Events = true;
    w->Txt_L->setText(QString()); // as a pasted or read empty span
    Mod_Vorlix::Inhibit_Events = false;

    // The page change hides the focused load field: its lost-focus redraw must not
    // bring the same message a second time.
    ClickTab(*w, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocus(w->Txt_L); }, 2000));
    TestSupport::FlushEvents();
    EXPECT_EQ(Shown(), "M42");
    EXPECT_EQ(ui.messages.front().title, QStringLiteral("Vorlix"));
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0);
    EXPECT_EQ(HelpContext(*w), context);
    EXPECT_EQ(Mod_Vorlix::Msg_Error, "");
    EXPECT_FALSE(Mod_Vorlix::Inhibit_Events);

    // Leaving a load field with the span still empty: again one message, then quiet.
    ui.messages.clear();
    Mod_Vorlix::Inhibit_Events = true;
    w->Tab_Vorlix->setCurrentIndex(2);
    Mod_Vorlix::Inhibit_Events = false;
    w->Txt_F1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Txt_F1->hasFocus(); }, 2000));
    w->Txt_F2->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocus(w->Txt_L); }, 2000));
    TestSupport::FlushEvents();
    EXPECT_EQ(Shown(), "M42");
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0);
}

TEST_F(DefaultWindowTest, AValidPageChangeMovesTheDiagramFrameAndSetsTheHelpContext)
{
    FreshWindow(0);
    QGroupBox *frame = w->Cdr_Trad[17];
    ClickTab(*w, 3);
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
    EXPECT_TRUE(w->Cdr_Trad[18]->isAncestorOf(frame));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("100")); // recomputed and shown
    EXPECT_EQ(HelpContext(*w), 340);

    ClickTab(*w, 0);
    EXPECT_TRUE(w->Cdr_Trad[18]->isAncestorOf(frame)); // pages 0 and 1 leave it
    EXPECT_EQ(HelpContext(*w), 140);
    ClickTab(*w, 1);
    EXPECT_EQ(HelpContext(*w), 210);

    w->InitEffortsInfo();
    ClickTab(*w, 2);
    EXPECT_TRUE(w->Cdr_Trad[10]->isAncestorOf(frame));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("100"));
    EXPECT_EQ(HelpContext(*w), 250);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DefaultWindowTest, APageChangeByTheProgramOnlyHidesTheHelpWindow)
{
    FreshWindow(0);
    Frm_Help &help = Frm_Help::instance();
    help.show();
    w->Txt_E->setText(QStringLiteral("1")); // invalid, but not looked at
    Mod_Vorlix::Inhibit_Events = true;
    w->Tab_Vorlix->setCurrentIndex(3);
    Mod_Vorlix::Inhibit_Events = false;
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(w->Cdr_Trad[10]->isAncestorOf(w->Cdr_Trad[17]));
    EXPECT_EQ(HelpContext(*w), 140);

    // A user's page change hides it too, whatever the data.
    help.show();
    ClickTab(*w, 1);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(Shown(), "M49 (100 to 1E+06 MPa)");
}

TEST_F(DefaultWindowTest, TheSupportCaseDecidesTheLargestMomentOfAUniformLoad)
{
    struct Case {
        const char *support;
        const char *mmax;
        const char *xf;
    };
    // q = 10 kN/m downwards over L = 10 m; choosing the button is the whole action.
    const Case cases[] = {
        {"Opt_EE", "-83.333", "0.000"}, // -q L^2 / 12 at the ends
        {"Opt_EL", "-500", "0.000"},    // -q L^2 / 2 at the fixed end
        {"Opt_AA", "125", "0.500"},     // q L^2 / 8 at mid-span
    };
    FreshWindow(2);
    Mod_Vorlix::Inhibit_Events = true;
    w->Chk_M->setChecked(false);
    w->Chk_q1->setChecked(true);
    Mod_Vorlix::Inhibit_Events = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.support);
        w->findChild<QRadioButton *>(QLatin1String(c.support))->setChecked(true);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(w->Txt_Mmax[k]->text().toStdString(), c.mmax);
            EXPECT_EQ(w->Lbl_xfMmax[k]->text().toStdString(), c.xf);
        }
    }
    // In the moment unit on display: daN.m.
    Mod_Vorlix::Coef_M = 100.0f;
    w->Checks().Refresh_LoadsDiagrams();
    EXPECT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("12500"));
    EXPECT_EQ(Shown(), "");

    // Nothing recomputed while a procedure fills the fields.
    w->InitEffortsInfo();
    Mod_Vorlix::Inhibit_Events = true;
    w->Checks().Refresh_LoadsDiagrams();
    Mod_Vorlix::Inhibit_Events = false;
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("0"));
}

TEST_F(DefaultWindowTest, AZeroLargestMomentIsSaidOnceWhenThePageChanges)
{
    FreshWindow(2);
    Mod_Vorlix::Inhibit_Events = true;
    w->Chk_M->setChecked(false); // no load at all
    Mod_Vorlix::Inhibit_Events = false;
    // As a procedure that changes the loads leaves them: the forces shown are stale.
    w->InitEffortsInfo();
    w->Txt_F1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Txt_F1->hasFocus(); }, 2000));
    ClickTab(*w, 3);
    TestSupport::FlushEvents();
    EXPECT_EQ(Shown(), "Mmax = 0 ! - M2");
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
    EXPECT_TRUE(w->Cdr_Trad[18]->isAncestorOf(w->Cdr_Trad[17]));
}

TEST_F(DefaultWindowTest, ADiagramLegendBoxWithInvalidDataShowsTheMessageAndLeavesTheDiagrams)
{
    FreshWindow(2);
    w->Checks().Cmd_RefreshMV_Click();
    const QString mmax = w->Txt_Mmax[0]->text();
    Mod_Vorlix::Inhibit_Events = true;
    w->Txt_L->setText(QString());
    Mod_Vorlix::Inhibit_Events = false;
    ui.messages.clear();

    const bool before = w->Chk_EffV->isChecked();
    w->Chk_EffV->click();
    EXPECT_EQ(Shown(), "M42");
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0); // the span's page
    EXPECT_NE(w->Chk_EffV->isChecked(), before); // stays as clicked
    EXPECT_EQ(w->Txt_Mmax[0]->text(), mmax);
    EXPECT_EQ(Mod_Vorlix::Msg_Error, "");
}

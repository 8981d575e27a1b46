// The catalogue from the main window: its button opens the window on the profile
// shown, OK writes the profile into the catalogue panel with the results made stale
// and the section redrawn; a click on the section picture redraws it.
#include "WindowFixture.h"

#include "core/Profile.h"
#include "section/Frm_Section.h"
#include "support/TestSupport.h"
#include "support/ValueGuard.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Mod_Vorlix;
using TestSupport::ValueGuard;

// Each test starts with a point as decimal separator and the section picture marked, so
// SectionRedrawn tells whether anything redrew the section since SetUp.
class CatalogueTransferTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A point, so that expected texts such as "603.78" and "25.68 cm2" match whatever
        // separator an earlier test left.
        Decimal_Sep = ".";
        // a mark that only a redraw of the section takes away
        Mark();
    }
    void TearDown() override
    {
        // Closes a catalogue window that a test left open, then delivers queued deferred deletions
        // so that it is gone before the base teardown runs.
        if (Frm_Section *s = Frm_Section::Loaded())
            s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }

    // Reaches the catalogue the way a user does, through the main window's button, and returns the
    // window that Loaded then reports.
    Frm_Section &OpenFromTheButton()
    {
        QTest::mouseClick(w->Cmd_Catalogue, Qt::LeftButton);
        Frm_Section *s = Frm_Section::Loaded();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    void PressOk(Frm_Section &s)
    {
        // The guarded pointer becomes null once the window is destroyed. Delivering the
        // DeferredDelete events runs any deletion the click queued before the pointer is checked.
        QPointer<Frm_Section> open = &s;
        QTest::mouseClick(s.Cmd_Transfert, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull()) << "the window closes after OK";
    }
    // A red stroke in the picture's corner, which only a redraw of the section (it
    // starts by clearing the picture) takes away.
    void Mark() const
    {
        w->Img_Section->Cls();
        w->Img_Section->Line(0, 0, 150, 150, 0x0000FF);
    }
    // Mark draws its stroke from (0,0) to (150,150), so (60,60) lies on it. A redraw clears the
    // picture first, so any colour other than 0x0000FF there means the section was redrawn.
    bool SectionRedrawn() const { return w->Img_Section->Point(60, 60) != 0x0000FF; }
    QStringList Catalogue() const
    {
        // Index 1 of each array is the catalogue column. The order Iz, It, Iw, Betaz is the order
        // of the expected lists.
        return {w->Txt_Iz[1]->text(), w->Txt_It[1]->text(), w->Txt_Iw[1]->text(), w->Txt_Betaz[1]->text()};
    }

    // Guards on two globals: the section database file beside the test binary, and an all-zero
    // profile.
    ValueGuard<QString> path{Path_SectionDB, TestSupport::binDir() + QStringLiteral("/SECTION.DB")};
    ValueGuard<Type_Profile> profile{Profile, Type_Profile{0, 0, 0, 0, 0}};
};

TEST_F(CatalogueTransferTest, OkOnIpe300WritesTheDefaultsBack)
{
    // Events are inhibited while the boxes are filled so that their change handling does not run.
    // The earlier flag value is put back afterwards.
    const bool inhibit = Inhibit_Events;
    Inhibit_Events = true;
    w->Txt_Iz[1]->setText(QStringLiteral("1"));
    w->Txt_It[1]->setText(QStringLiteral("2"));
    w->Txt_Iw[1]->setText(QStringLiteral("3"));
    w->Txt_Betaz[1]->setText(QStringLiteral("4"));
    w->Txt_zS[1]->setText(QStringLiteral("5"));
    Inhibit_Events = inhibit;
    // Results are shown before OK so that the staleness checks have something to clear.
    ShowResults();

    Frm_Section &s = OpenFromTheButton();
    EXPECT_EQ(s.Lbl_SectionLabel->text(), QStringLiteral("IPE 300"));
    EXPECT_NE(s.Txt_SectionProperties->toPlainText().indexOf(QStringLiteral(" Avz   =           25.68 cm2")), -1);
    PressOk(s);

    // OK overwrites the typed 1 to 4 with the IPE 300 values. zS keeps its 5.
    EXPECT_EQ(Catalogue(), (QStringList{"603.78", "19.868", "126332", "0"}));
    EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("IPE 300"));
    EXPECT_EQ(w->Txt_zS[1]->text(), QStringLiteral("5")); // not the catalogue's to write
    EXPECT_FLOAT_EQ(Profile_h, 30.0f);
    EXPECT_FLOAT_EQ(Profile_b, 15.0f);
    EXPECT_FLOAT_EQ(Profile_tf, 1.07f);
    EXPECT_FLOAT_EQ(Profile_tw, 0.71f);
    EXPECT_FLOAT_EQ(Profile_r, 1.5f);
    // OK clears the buckling results and leaves the internal forces alone.
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_EQ(Forces(), Stale::Untouched);
    EXPECT_TRUE(SectionRedrawn());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(CatalogueTransferTest, TheUnitsInForceAtOkAndAnotherProfileReopenedAsShown)
{
    Frm_Section &s = OpenFromTheButton();
    // Changing the series keeps the number, so HEB shows 300. The series is switched back to IPE
    // before OK.
    s.Lst_SectionSerie->setCurrentIndex(s.Lst_SectionSerie->findText(QStringLiteral("HEB")));
    EXPECT_EQ(s.Lbl_SectionLabel->text(), QStringLiteral("HEB 300"));
    s.Lst_SectionSerie->setCurrentIndex(s.Lst_SectionSerie->findText(QStringLiteral("IPE")));
    // These units are set after the window opened, so the conversion happens at OK. Worked
    // examples: Iz 603.78 / 1e-4 = 6.0378E+06, and Iw 126332 / 1e-6 gives 1.2633E+11.
    Coef_Izt = 1e-4f; // mm4, chosen while the window is open
    Coef_Iw = 1e-6f;  // mm6
    PressOk(s);
    EXPECT_EQ(Catalogue(), (QStringList{"6.0378E+06", "198681", "1.2633E+11", "0"}));

    Frm_Section &again = OpenFromTheButton();
    again.Lst_SectionSerie->setCurrentIndex(again.Lst_SectionSerie->findText(QStringLiteral("HEM")));
    again.Lst_SectionNumber->setCurrentIndex(again.Lst_SectionNumber->findText(QStringLiteral("1000")));
    PressOk(again);
    EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("HEM 1000"));
    EXPECT_FLOAT_EQ(Profile_h, 100.8f);
    // The reopened window starts on the profile OK last wrote, not on a default.
    Frm_Section &third = OpenFromTheButton();
    EXPECT_EQ(third.Lst_SectionSerie->currentText() + ' ' + third.Lst_SectionNumber->currentText(),
              QStringLiteral("HEM 1000"));
}

TEST_F(CatalogueTransferTest, TheButtonBringsTheOpenWindowForward)
{
    Frm_Section &first = OpenFromTheButton();
    first.Lst_SectionNumber->setCurrentIndex(0);
    // A second press returns the same window rather than a new one. The number chosen before that
    // press remains, so the label shows IPE 80.
    EXPECT_EQ(&OpenFromTheButton(), &first);
    EXPECT_EQ(first.Lbl_SectionLabel->text(), QStringLiteral("IPE 80"));
    // With no parent and WA_QuitOnClose off, closing the catalogue does not end the application.
    EXPECT_EQ(first.parentWidget(), nullptr);
    EXPECT_FALSE(first.testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(CatalogueTransferTest, ProfileNameChangeAndPictureClickRedrawTheSection)
{
    ShowResults();
    Inhibit_Events = true;
    // The handler is called directly. While events are inhibited, it neither clears results nor
    // redraws.
    w->Catalogue().Lbl_SelectedProfile_Change();
    EXPECT_EQ(Buckling(), Stale::Untouched);
    EXPECT_FALSE(SectionRedrawn());
    Inhibit_Events = false;
    w->Catalogue().Lbl_SelectedProfile_Change();
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_TRUE(SectionRedrawn());

    Mark();
    ShowResults();
    w->show();
    // The click only reaches the picture once the window is shown and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(w->Img_Section, Qt::LeftButton);
    EXPECT_TRUE(SectionRedrawn());
    EXPECT_EQ(Buckling(), Stale::Untouched); // a redraw only
}

TEST_F(CatalogueTransferTest, AProfileNameFromAFileIsShownAsPlainText)
{
    // The name carries markup. Plain-text format shows the tags literally, and the getter returns
    // the name unchanged.
    w->Catalogue().Catalogue_SetProfileName(QStringLiteral("<b>X</b> 1"));
    EXPECT_EQ(w->Lbl_SelectedProfile->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->Catalogue().Catalogue_ProfileName(), QStringLiteral("<b>X</b> 1"));
}

TEST_F(CatalogueTransferTest, ADestroyedMainWindowTakesTheCatalogueWithIt)
{
    QPointer<Frm_Section> s = &OpenFromTheButton();
    // Destroying the main window and delivering deferred deletions must destroy the catalogue
    // window too.
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
}

} // namespace

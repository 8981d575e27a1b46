// The four pages of the main window fit its default size (1120 x 720) in every language
// and with every unit choice: no page needs more room than its scroll area gives it, and
// every numeric box shows "-1.000E+06" whole. Frames keep their places whatever is shown
// or hidden, and read-only boxes look read-only.
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"
#include "support/LanguageWindows.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

// The width a box needs to show `text` whole.
int NeededWidth(const QLineEdit *box, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins m = box->textMargins();
    const QSize contents(box->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 4, box->height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
}

struct Case {
    const char *language;
    bool longestUnits;
};

class PageSize : public ::testing::TestWithParam<Case> {};

TEST_P(PageSize, EveryPageFitsTheDefaultWindowAndEveryBoxItsValue)
{
    const Case c = GetParam();
    LanguageWindows::InLanguage language(c.language);
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    if (c.longestUnits)
        LanguageWindows::ChooseUnits(*w, [](UnitList, QComboBox *list) {
            int longest = 0;
            for (int i = 1; i < list->count(); ++i)
                if (list->itemText(i).size() > list->itemText(longest).size())
                    longest = i;
            return longest;
        });
    const QString value = QStringLiteral("-1.000E+06");
    {
        // Values no validation would accept: shown, never checked.
        const Inhibit_Guard inhibit;
        for (QLineEdit *box : w->findChildren<QLineEdit *>())
            if (qobject_cast<NumericField *>(box) || box->isReadOnly())
                box->setText(value);
    }
    EXPECT_EQ(w->size(), QSize(1120, 720));
    w->show();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        {
            const Inhibit_Guard inhibit; // the values above would refuse the page change
            w->Tab_Vorlix->setCurrentIndex(page);
            if (page >= 2)
                w->Checks().Move_DiagramFrame(page);
        }
        QCoreApplication::processEvents();
        auto *area = qobject_cast<QScrollArea *>(w->Tab_Vorlix->currentWidget());
        ASSERT_NE(area, nullptr);
        const QSize needed = area->widget()->minimumSizeHint();
        const QSize room = area->maximumViewportSize();
        std::printf("%s%s page %d: needs %d x %d, has %d x %d\n", c.language, c.longestUnits ? " (longest units)" : "",
                    page, needed.width(), needed.height(), room.width(), room.height());
        if (qEnvironmentVariableIsSet("VORLIX_DUMP_SIZES"))
            for (QGroupBox *g : area->widget()->findChildren<QGroupBox *>())
                std::printf("   %s %s min %d x %d\n", qPrintable(g->objectName()), qPrintable(g->title()),
                            g->minimumSizeHint().width(), g->minimumSizeHint().height());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        for (QLineEdit *box : area->widget()->findChildren<QLineEdit *>()) {
            if (!box->isVisibleTo(area->widget()) || box->parentWidget()->inherits("QComboBox"))
                continue;
            EXPECT_GE(box->width(), NeededWidth(box, box->text()))
                << box->objectName().toStdString() << " shows " << box->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PageSize,
                         ::testing::Values(Case{"UK", false}, Case{"UK", true}, Case{"FR", false}, Case{"FR", true}),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.language) + (info.param.longestUnits ? "_LongestUnits" : "");
                         });

} // namespace

namespace {

class FramesInPlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = LanguageWindows::OpenMainWindow();
        w->show();
        QCoreApplication::processEvents();
    }
    // A click on the tab of `page`, as the user gives it.
    void ClickPage(int page)
    {
        QTabBar *bar = w->Tab_Vorlix->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QCoreApplication::processEvents();
    }
    QRect Place(QWidget *control) const { return QRect(control->mapTo(w.get(), QPoint(0, 0)), control->size()); }

    LanguageWindows::InLanguage language{"UK"};
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w;
};

TEST_F(FramesInPlace, RefusedPageChangeShowsThePageWithItsDiagramFrame)
{
    ClickPage(3);
    ClickPage(2);
    ASSERT_TRUE(w->Cdr_Trad[10]->isAncestorOf(w->Cdr_Trad[17]));
    const QRect mode = Place(w->Cdr_Trad[21]);

    // A continuous restraint fixing v and theta: a fault of no single field, so the page
    // clicked stays in front, with the diagram frame where that page has it.
    ClickPage(1);
    w->Chk_Continuous->click();
    w->Lst_vi_c->SetListIndex(RestraintCombo::Fixed);
    w->Lst_ti_c->SetListIndex(RestraintCombo::Fixed);
    ClickPage(3);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStr(Msg_ContinuousFixed));
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
    EXPECT_TRUE(w->Cdr_Trad[18]->isAncestorOf(w->Cdr_Trad[17]));
    EXPECT_TRUE(w->Cdr_Trad[17]->isVisible());
    EXPECT_EQ(Place(w->Cdr_Trad[21]), mode);

    // A field of the loading page refused from page 3: page 2 comes with the frame.
    w->Chk_Continuous->click();
    {
        const Inhibit_Guard inhibit;
        w->Txt_xf1->setText(QStringLiteral("1.5"));
    }
    ClickPage(0);
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 2);
    EXPECT_TRUE(w->Cdr_Trad[10]->isAncestorOf(w->Cdr_Trad[17]));
}

TEST_F(FramesInPlace, ShownAndHiddenControlsMoveNoFrame)
{
    ClickPage(3);
    const QRect bending = Place(w->Cdr_Trad[20]);
    w->Cmd_StopProcess->show(); // as during a computation
    QCoreApplication::processEvents();
    EXPECT_EQ(Place(w->Cdr_Trad[20]), bending);
    w->Cmd_StopProcess->hide();

    ClickPage(1);
    const QRect points[2] = {Place(w->Cdr1[0]), Place(w->Cdr1[1])};
    const QRect end = Place(w->Lst_tp1);
    w->Chk_Punctual1->click(); // the notice of no intermediate restraint goes
    w->Lst_v1->SetListIndex(RestraintCombo::Spring); // its unit label comes
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Lbl_Trad[5]->isVisible());
    EXPECT_TRUE(w->Unit_v1->isVisible());
    EXPECT_EQ(Place(w->Cdr1[0]), points[0]);
    EXPECT_EQ(Place(w->Cdr1[1]), points[1]);
    EXPECT_EQ(Place(w->Lst_tp1), end);
}

TEST_F(FramesInPlace, ResultBoxesLookReadOnlyAsThePropertiesDo)
{
    const QColor grey = w->Txt_Iz[1]->palette().color(QPalette::Base);
    EXPECT_EQ(grey, QColor(224, 224, 224));
    for (QLineEdit *box : {w->Txt_mucr, w->Txt_Mcr, w->Txt_Mmax[0], w->Txt_Mmax[1]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_FALSE(box->hasFrame());
        EXPECT_EQ(box->palette().color(QPalette::Base), grey);
    }
}

} // namespace

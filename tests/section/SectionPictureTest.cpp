// The main window's section picture keeps its size whatever modes, shape pages and
// window sizes it went through, and at the default size it shows a wide profile whole
// and the properties mode's message inside it, in both languages.
#include "support/LanguageWindows.h"

#include "core/Messages.h"
#include "core/Profile.h"
#include "platform/NumericField.h"
#include "platform/PictureBox.h"
#include "support/ValueGuard.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

// HEB 400, cm: 400 deep, flanges 300 wide, the widest the catalogue has against its depth
// among the deep ones.
const Type_Profile Heb400{40.0f, 30.0f, 2.4f, 1.35f, 2.7f};

bool Dark(QRgb c) { return qGray(c) < 128; }

// The outermost dark pixels of row y, or {-1, -1} when there are none.
std::pair<int, int> DarkEnds(const QImage &image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (Dark(image.pixel(x, y))) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

// Nothing dark in the two outermost columns on either side.
bool EdgesClear(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x : {0, 1, image.width() - 2, image.width() - 1})
            if (Dark(image.pixel(x, y)))
                return false;
    return true;
}

class SectionPicture : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        w = LanguageWindows::OpenMainWindow();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        Settle();
        initial = w->Img_Section->size();
    }

    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void Click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        Settle();
    }

    // The catalogue's HEB 400 drawn: its flange tips (the ends of the dark run across
    // the top flange) inside the picture, where the scale puts them.
    void ExpectHeb400Whole(const char *path)
    {
        SCOPED_TRACE(path);
        Profile = Heb400;
        Click(w->Opt_Catalogue);
        ASSERT_TRUE(w->Opt_Catalogue->isChecked());
        QTest::mouseClick(w->Img_Section, Qt::LeftButton); // a click draws it again
        const QImage image = w->Img_Section->image();
        const double k = 0.9 * image.height() / 40.0; // device pixels per cm
        const int flangeRow = int((image.height() - 40.0 * k) / 2.0 + 1.2 * k);
        const auto [left, right] = DarkEnds(image, flangeRow);
        ASSERT_GE(left, 0);
        EXPECT_GT(left, 1);
        EXPECT_LT(right, image.width() - 2);
        EXPECT_NEAR(right - left, 30.0 * k, 3.0);
        EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, 2.0);
        EXPECT_TRUE(EdgesClear(image));
    }

    void ExpectInitialSize(const char *path)
    {
        Settle();
        EXPECT_EQ(w->Img_Section->size(), initial) << path;
    }

    LanguageWindows::InLanguage language{GetParam()};
    ScriptedUi ui;
    TestSupport::ValueGuard<Type_Profile> profile{Profile, Profile};
    std::unique_ptr<Frm_Vorlix> w;
    QSize initial;
};

TEST_P(SectionPicture, KeepsItsSizeOnEveryPathAndShowsTheSectionWhole)
{
    // At the default size the picture is at least as wide as it is high, so that every
    // catalogue profile (none is much wider than deep) fits across it.
    EXPECT_GE(initial.width(), initial.height());
    ExpectHeb400Whole("at the opening");

    Click(w->Opt_Dimensions);
    ASSERT_TRUE(w->Opt_Dimensions->isChecked());
    ExpectInitialSize("dimensions");
    QTabBar *tabs = w->Tab_Dim->tabBar();
    for (int page : {1, 2, 3, 0}) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        Settle();
        ASSERT_EQ(w->Tab_Dim->currentIndex(), page);
        ExpectInitialSize("shape page");
    }
    // The plates of HEB 400 without its fillets, computed by OK and drawn.
    w->Txt_h->setText(QStringLiteral("40"));
    w->Txt_bf1->setText(QStringLiteral("30"));
    w->Txt_tf1->setText(QStringLiteral("2.4"));
    w->Txt_tw->setText(QStringLiteral("1.35"));
    w->Txt_r1->setText(QStringLiteral("0"));
    QTest::mouseClick(w->Cmd_Dimensions, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(w->Txt_It[2]->text().isEmpty()) << (ui.messages.isEmpty() ? std::string() : ui.messages.back().text.toStdString());
    ExpectInitialSize("dimensions computed");
    {
        const QImage image = w->Img_Section->image();
        EXPECT_TRUE(EdgesClear(image));
        const double k = 0.9 * image.height() / 40.0;
        const auto [left, right] = DarkEnds(image, int((image.height() - 40.0 * k) / 2.0 + 1.2 * k));
        EXPECT_NEAR(right - left, 30.0 * k, 3.0);
    }

    ExpectHeb400Whole("catalogue after the dimensions");
    ExpectInitialSize("catalogue after the dimensions");

    Click(w->Opt_Properties);
    ASSERT_TRUE(w->Opt_Properties->isChecked());
    ExpectInitialSize("properties");
    {
        // The message, from one eighth of the width, stays clear of the right side.
        const QImage image = w->Img_Section->image();
        int rightmost = -1, leftmost = image.width();
        for (int y = 0; y < image.height(); ++y) {
            const auto [l, r] = DarkEnds(image, y);
            if (l >= 0) {
                leftmost = std::min(leftmost, l);
                rightmost = std::max(rightmost, r);
            }
        }
        ASSERT_GE(rightmost, 0) << "no message drawn";
        EXPECT_NEAR(leftmost, image.width() / 8.0, 3.0);
        EXPECT_LT(rightmost, image.width() - image.width() / 16);
    }

    w->showMaximized();
    Settle();
    w->showNormal();
    w->resize(1120, 720);
    Settle();
    ExpectInitialSize("maximised and restored");
    w->resize(1400, 900);
    Settle();
    w->resize(1120, 720);
    Settle();
    ExpectInitialSize("larger and back");
    ExpectHeb400Whole("at the end");
}

INSTANTIATE_TEST_SUITE_P(Languages, SectionPicture, ::testing::Values("UK", "FR"));

} // namespace

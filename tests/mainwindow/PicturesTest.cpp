// The main window's pictures: the section drawn from the window's fields, and the
// pictures drawn again when their size changes, also on pages not in front.
#include "WindowFixture.h"

#include "core/Profile.h"

#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace {

using namespace Mod_Vorlix;

class PicturesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        const int frame = 2 * w->Img_Section->frameWidth();
        w->Img_Section->resize(400 + frame, 300 + frame);
    }
    // The plates of a T with its flange on top, computed (its It on display), zS and zG.
    void ShowComputedT(const char *depth)
    {
        const Inhibit_Guard inhibit;
        w->Opt_Dimensions->setChecked(true);
        w->Txt_h->setText(QString::fromLatin1(depth));
        w->Txt_bf1->setText(QStringLiteral("15"));
        w->Txt_tf1->setText(QStringLiteral("1.5"));
        w->Txt_r1->setText(QStringLiteral("1"));
        w->Txt_bf2->setText(QStringLiteral("0"));
        w->Txt_tf2->setText(QStringLiteral("0"));
        w->Txt_r2->setText(QStringLiteral("0"));
        w->Txt_tw->setText(QStringLiteral("1"));
        w->Txt_It[2]->setText(QStringLiteral("13.4"));
        w->Txt_zS[2]->setText(QStringLiteral("8.38"));
        w->Section().Set_zGTag(QStringLiteral("20.87"));
    }
};

TEST_F(PicturesTest, TheSectionIsDrawnFromTheFieldsOfTheChosenMode)
{
    const PictureBox *p = w->Img_Section;
    const double SW = p->ScaleWidth(), SH = p->ScaleHeight();
    ASSERT_EQ(SW, 6000);

    // Catalogue: the profile in use.
    Profile = Type_Profile{30.0f, 15.0f, 1.07f, 0.71f, 1.5f};
    w->Section().Draw_Section();
    EXPECT_EQ(p->Point(SW / 2, 0.05 * SH), 0);
    EXPECT_EQ(p->Point(SW / 2 - 0.9 * SH / 30 * 7.5, 0.05 * SH + 15), 0);
    Profile.Profile_h = 0;
    w->Section().Draw_Section();
    EXPECT_TRUE(Blank(p));

    // Dimensions: G at zG (the text kept beside zS) above the underside, S zS above G.
    ShowComputedT("30");
    w->Section().Draw_Section();
    const double k = 0.9 * SH / 30, yG = 0.95 * SH - k * 20.87, yS = yG - k * 8.38;
    auto ring = [&](double y, long colour) {
        for (double a = 0; a < 6.3; a += 0.2)
            if (p->Point(SW / 2 + SH / 150 * std::cos(a), y + SH / 150 * std::sin(a)) == colour)
                return true;
        return false;
    };
    EXPECT_TRUE(ring(yG, 0xC00000));
    EXPECT_TRUE(ring(yS, 0x008000));

    // A depth that is no number counts as 0; an It that is blank means not computed.
    for (const char *depth : {"abc", "0"}) {
        ShowComputedT(depth);
        w->Section().Draw_Section();
        EXPECT_TRUE(Blank(p)) << depth;
    }
    ShowComputedT("30");
    {
        const Inhibit_Guard inhibit;
        w->Txt_It[2]->setText(QStringLiteral("  "));
    }
    w->Section().Draw_Section();
    EXPECT_TRUE(Blank(p));

    // Properties: the message.
    Msg_NoSectionDrawing = "Section given by its properties: no drawing";
    w->Opt_Properties->setChecked(true);
    w->Section().Draw_Section();
    EXPECT_FALSE(Blank(p));
    const QRect ink = [&] {
        QRect box;
        const QImage image = p->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    }();
    EXPECT_GE(ink.top(), 150);
    EXPECT_GE(ink.left(), 50);
}

TEST_F(PicturesTest, APlateChangeLeavesTheSectionBlankUntilItIsComputedAgain)
{
    ShowComputedT("30");
    w->Section().Draw_Section();
    ASSERT_FALSE(Blank(w->Img_Section));
    w->Txt_tw->selectAll();
    QTest::keyClicks(w->Txt_tw, QStringLiteral("2"));
    EXPECT_TRUE(Blank(w->Img_Section));
    // The drawing itself keeps it blank: the section is no longer computed.
    w->Section().Draw_Section();
    EXPECT_TRUE(Blank(w->Img_Section));
    EXPECT_EQ(w->Section().zG_Tag(), QStringLiteral("20.87"));
}

TEST_F(PicturesTest, APictureOnAPageNotInFrontIsDrawnWhenItsPageIsShown)
{
    Profile = Type_Profile{30.0f, 15.0f, 1.07f, 0.71f, 1.5f};
    const PictureBox *p = w->Img_Section;
    // The tip of the top flange's right half, where the drawing of the picture's
    // current size puts it.
    auto tipDrawn = [p] {
        const double SW = p->ScaleWidth(), SH = p->ScaleHeight(), k = 0.9 * SH / 30;
        return p->Point(SW / 2 + k * 7.5, 0.05 * SH + 15) == 0;
    };
    // Pages changed as the program changes them (no validation of the data).
    const Inhibit_Guard inhibit;
    w->Tab_Vorlix->setCurrentIndex(3);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->resize(w->width() + 300, w->height() + 100);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(tipDrawn());

    w->Tab_Vorlix->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(tipDrawn());
    EXPECT_EQ(p->Point(p->ScaleWidth() / 2, 0.95 * p->ScaleHeight()), 0);

    // And again at the size the window's next resize gives it.
    w->resize(w->width() - 200, w->height() - 50);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(tipDrawn());
    EXPECT_EQ(p->Point(p->ScaleWidth() / 2, 0.95 * p->ScaleHeight()), 0);
}

} // namespace

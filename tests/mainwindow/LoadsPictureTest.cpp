// The loads picture in the main window: drawn from the fields as numbers (a text that
// is no number counts as 0, an unticked load is not read), the restraint lists'
// crosses, the double click that redraws it with the diagrams, and its redraw at a
// new size, also while its page is not in front.
#include "ValidationFixture.h"
#include "support/TestSupport.h"

#include "platform/RestraintCombo.h"

#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

constexpr long Red = 0x0000C0, Black = 0x000000, Grey = 0x808080;

class LoadsPictureTest : public DefaultWindowTest {
protected:
    // Positions on the beam of the loads picture: x/L along it, and heights as
    // fractions of H from its axis (y downwards). The beam's ends lie 0.05 W in, or
    // 0.23 H where that is more (room for a moment arc of 0.2 H beside them).
    double X(double relative) const
    {
        const double W = w->Img_Loads->ScaleWidth(), H = w->Img_Loads->ScaleHeight();
        const double end = std::max(0.05 * W, 0.23 * H);
        return end + (W - 2 * end) * relative;
    }
    double Y(double fromAxis) const
    {
        const double H = w->Img_Loads->ScaleHeight();
        return H / 2 + fromAxis * H;
    }
    long At(double relative, double fromAxis) const { return w->Img_Loads->Point(X(relative), Y(fromAxis)); }
    // The colour anywhere within a pixel or two of a point, optionally moved by dx
    // (a fraction of H) across.
    bool Near(double relative, double fromAxis, long colour, double dx = 0.0) const
    {
        const PictureBox *p = w->Img_Loads;
        const double twips = p->ScaleWidth() / p->image().width();
        const double x = X(relative) + dx * p->ScaleHeight(), y = Y(fromAxis);
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                if (p->Point(x + i * twips, y + j * twips) == colour)
                    return true;
        return false;
    }
    void Set(QLineEdit *field, const char *text) { field->setText(QString::fromLatin1(text)); }
};

TEST_F(LoadsPictureTest, TheLoadFieldsReachThePictureAsNumbers)
{
    FreshWindow(2);
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w->Chk_M->setChecked(false);
        w->Chk_F1->setChecked(true);
        Set(w->Txt_F1, "abc");
        Set(w->Txt_xf1, "0.75");
        w->Chk_F2->setChecked(true);
        Set(w->Txt_F2, "0.001");
        Set(w->Txt_xf2, "0.5");
        Set(w->Txt_zF2, "0");
        w->Chk_F3->setChecked(false);
        Set(w->Txt_F3, "1000");
        Set(w->Txt_xf3, "0.25");
    }
    w->Pictures().Tracer_Loads();
    // The lone load of 0.001 at full length 0.4 H, up from the axis at mid-span.
    EXPECT_EQ(At(0.5, -0.01), Red);
    EXPECT_EQ(At(0.5, -0.39), Red);
    EXPECT_NE(At(0.5, -0.41), Red);
    // "abc" counts as 0: nothing drawn for it; the unticked load is not drawn.
    EXPECT_FALSE(Near(0.75, -0.1, Red));
    EXPECT_FALSE(Near(0.25, -0.1, Red));
    EXPECT_EQ(At(0.75, 0.0), Black);

    // The end moments ticked: drawn on their own scale whatever the point loads.
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w->Chk_M->setChecked(true);
        Set(w->Txt_M1, "10");
        Set(w->Txt_M2, "-5");
    }
    w->Pictures().Tracer_Loads();
    EXPECT_TRUE(Near(0.0, -0.2, Red));
    EXPECT_TRUE(Near(1.0, -0.13, Red));
    EXPECT_EQ(At(0.5, -0.39), Red);
}

TEST_F(LoadsPictureTest, TheRestraintListsGiveTheCrosses)
{
    FreshWindow(2);
    // Both ends free in every list; a point restraint held laterally at a text that is
    // no number: its cross goes to the left end.
    for (RestraintCombo *list : {w->Lst_v1, w->Lst_t1, w->Lst_vp1, w->Lst_tp1, w->Lst_v2, w->Lst_t2,
                                 w->Lst_vp2, w->Lst_tp2})
        list->SetListIndex(RestraintCombo::Free);
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w->Chk_Punctual1->setChecked(true);
        Set(w->Txt_xfint1, "abc");
    }
    w->Lst_vi_p1->SetListIndex(RestraintCombo::Fixed);
    ASSERT_EQ(w->Form().Punctual1, 1);
    // The arms of a cross of size 0.05 H, crossing at the point.
    auto cross = [this](double relative) {
        return Near(relative, -0.04, Grey, -0.04) && Near(relative, 0.04, Grey, -0.04)
               && Near(relative, -0.06, Grey, 0.06) && Near(relative, 0.06, Grey, 0.06);
    };
    w->Pictures().Tracer_Loads();
    EXPECT_TRUE(cross(0.0));
    EXPECT_FALSE(Near(1.0, 0.04, Grey, 0.04));

    Set(w->Txt_xfint1, "0.25");
    w->Pictures().Tracer_Loads();
    EXPECT_TRUE(Near(0.25, 0.0, Grey));
    EXPECT_TRUE(cross(0.25));
    EXPECT_FALSE(Near(0.0, 0.04, Grey, 0.04));

    // A typed stiffness restrains: the right end gets its cross.
    w->Lst_tp2->SetText(QStringLiteral("500"));
    ASSERT_EQ(w->Lst_tp2->ListIndex(), RestraintCombo::Typed);
    w->Pictures().Tracer_Loads();
    EXPECT_TRUE(cross(1.0));

    // Unticked, the point restraint has no cross whatever its lists say.
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w->Chk_Punctual1->setChecked(false);
    }
    w->Pictures().Tracer_Loads();
    EXPECT_NE(At(0.25, 0.0), Grey);
}

TEST_F(LoadsPictureTest, ADoubleClickRedrawsTheLoadsAndTheDiagrams)
{
    FreshWindow(2);
    w->InitEffortsInfo();
    Draw(w->Img_Loads);
    QTest::mouseDClick(w->Img_Loads, Qt::LeftButton);
    TestSupport::FlushEvents();
    EXPECT_EQ(At(0.3, 0.0), Black);
    EXPECT_EQ(w->Img_Loads->Point(0, 0), 0xFFFFFF); // the earlier drawing is gone
    EXPECT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("100"));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Data refused: the validation's message, nothing redrawn.
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w->Txt_L->setText(QString());
    }
    Draw(w->Img_Loads);
    QTest::mouseDClick(w->Img_Loads, Qt::LeftButton);
    TestSupport::FlushEvents();
    EXPECT_EQ(Shown(), "M42");
    EXPECT_EQ(w->Img_Loads->Point(0, 0), 0x0000FF);
}

TEST_F(LoadsPictureTest, APictureResizedWhileItsPageIsNotInFrontIsDrawnAtItsNewSize)
{
    FreshWindow(0);
    w->Pictures().Tracer_Loads(); // the first drawing, as the window's load makes it
    const QSize before = w->Img_Loads->image().size();
    // Resized as a layout of its page would, while the page is behind.
    const int frame = 2 * w->Img_Loads->frameWidth();
    const QSize area = before + QSize(123, 77);
    w->Img_Loads->resize(area + QSize(frame, frame));
    const QImage image = w->Img_Loads->image();
    EXPECT_EQ(image.size(), area * w->Img_Loads->devicePixelRatio());
    EXPECT_EQ(At(0.3, 0.0), Black);
    EXPECT_EQ(image.pixel(int(image.width() * 0.3), image.height() / 2), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(int(image.width() * 0.3), before.height() / 2), qRgb(0, 0, 0));

    // Brought in front, it takes the page's size and is drawn at it.
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        w->Tab_Vorlix->setCurrentIndex(2);
    }
    TestSupport::FlushEvents();
    EXPECT_NE(w->Img_Loads->contentsRect().size(), area);
    EXPECT_EQ(At(0.3, 0.0), Black);

    // Not while the window loads: drawn when the load ends.
    Mod_Vorlix::MainForm_Loading = true;
    const QSize shown = w->Img_Loads->size();
    w->Img_Loads->resize(shown + QSize(0, 60));
    EXPECT_NE(At(0.3, 0.0), Black);
    Mod_Vorlix::MainForm_Loading = false;
    w->Img_Loads->Redraw_IfDeclined();
    EXPECT_EQ(At(0.3, 0.0), Black);
}

} // namespace

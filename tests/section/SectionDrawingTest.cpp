// The section drawing, checked by what its picture must contain. The picture is 400 x
// 300 pixels at 96 dots per inch: 6000 x 4500 twips, 15 twips a pixel. Positions are
// worked out here from the drawing's rules, not taken from the code.
#include "section/SectionDrawing.h"

#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using SectionDrawing::Inputs;
using SectionDrawing::Mode;

namespace {

constexpr double SW = 6000, SH = 4500, Px = 15; // twips
constexpr long White = 0xFFFFFF;

std::unique_ptr<PictureBox> Drawn(const Inputs &in)
{
    auto p = std::make_unique<PictureBox>();
    p->resize(400, 300);
    EXPECT_EQ(p->ScaleWidth(), SW);
    p->Line(0, 0, SW, SH, 0x0000FF); // something to clear
    SectionDrawing::Draw_Section(*p, in);
    return p;
}

// Whether any pixel of the 3 x 3 square about (x, y) has the colour.
bool Near(const PictureBox &p, double x, double y, long colour)
{
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (p.Point(x + i * Px, y + j * Px) == colour)
                return true;
    return false;
}

bool Blank(const PictureBox &p)
{
    const QImage image = p.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

Inputs Catalogue()
{
    Inputs in;
    in.mode = Mode::Catalogue;
    in.profile = {30.0f, 15.0f, 1.07f, 0.71f, 1.5f}; // IPE 300, cm
    return in;
}

// A T with its flange on top, computed: 15 x 1.5 flange, web 1 thick, 30 deep. The
// centroid is 20.87 above the underside and the shear centre, at the flange's mid-plane,
// 8.38 above the centroid.
Inputs ComputedT()
{
    Inputs in;
    in.mode = Mode::Dimensions;
    in.h = 30;
    in.bf1 = 15;
    in.tf1 = 1.5;
    in.r1 = 1;
    in.tw = 1;
    in.zG = 20.87;
    in.zS = 8.38;
    in.computed = true;
    return in;
}

} // namespace

TEST(SectionDrawing, CatalogueProfileFillsNinetyPercentOfTheHeightWithItsFilletsInPlace)
{
    const Inputs in = Catalogue();
    auto p = Drawn(in);
    const double xc = SW / 2, k = 0.9 * SH / 30.0;
    EXPECT_EQ(p->Point(xc, 0.05 * SH), 0);
    EXPECT_EQ(p->Point(xc, 0.95 * SH), 0);
    EXPECT_EQ(p->Point(xc, 0.5 * SH), White); // the web is hollow
    EXPECT_EQ(p->Point(xc, 0.05 * SH - Px), White);
    EXPECT_EQ(p->Point(xc, 0.95 * SH + Px), White);
    // Flange tips, B = k b wide about the axis.
    EXPECT_EQ(p->Point(xc - k * 15 / 2, 0.05 * SH + Px), 0);
    EXPECT_EQ(p->Point(xc + k * 15 / 2, 0.95 * SH - Px), 0);

    // Each fillet joins flange and web: its middle point is drawn, the point mirrored
    // across its centre is not (a wrong quadrant swaps the two).
    const double R = k * 1.5, W = k * 0.71, T = k * 1.07;
    const double top = 0.05 * SH + T, bottom = 0.95 * SH - T;
    const double c = R * std::sqrt(0.5);
    const struct {
        const char *name;
        double cx, cy, dx, dy; // centre, and the direction of the fillet's middle
    } fillets[] = {
        {"upper left", xc - W / 2 - R, top + R, +1, -1},
        {"lower left", xc - W / 2 - R, bottom - R, +1, +1},
        {"lower right", xc + W / 2 + R, bottom - R, -1, +1},
        {"upper right", xc + W / 2 + R, top + R, -1, -1},
    };
    for (const auto &f : fillets) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(Near(*p, f.cx + f.dx * c, f.cy + f.dy * c, 0));
        EXPECT_FALSE(Near(*p, f.cx - f.dx * c, f.cy - f.dy * c, 0));
    }
}

TEST(SectionDrawing, ComputedSectionMarksCentroidInDarkBlueAndShearCentreInDarkGreen)
{
    const Inputs in = ComputedT();
    auto p = Drawn(in);
    const double xc = SW / 2, k = 0.9 * SH / in.h, m = SH / 150;
    const double yG = 0.95 * SH - k * in.zG, yS = yG - k * in.zS;
    auto ringHolds = [&](double y, long colour) {
        for (double a = 0; a < 6.3; a += 0.1)
            if (Near(*p, xc + m * std::cos(a), y + m * std::sin(a), colour))
                return true;
        return false;
    };
    EXPECT_TRUE(ringHolds(yG, 0xC00000));
    EXPECT_TRUE(ringHolds(yS, 0x008000));
    EXPECT_FALSE(ringHolds(yG, 0x008000));

    // The letters: G right of the web in dark blue, S left of it in dark green.
    auto inkIn = [&](double x0, double x1, double y0, double y1, long colour) {
        for (double y = y0; y < y1; y += Px)
            for (double x = x0; x < x1; x += Px)
                if (p->Point(x, y) == colour)
                    return true;
        return false;
    };
    const double W = k * in.tw;
    EXPECT_TRUE(inkIn(xc + W / 2 + SW / 50, xc + W / 2 + SW / 50 + 300, 0.92 * SH - k * in.zG,
                      0.92 * SH - k * in.zG + 300, 0xC00000));
    EXPECT_TRUE(inkIn(xc - W / 2 - SW / 25, xc - W / 2, yS - 0.03 * SH, yS - 0.03 * SH + 300,
                      0x008000));

    // Dark blue is 0xC00000 as a blue-green-red value: no pixel is dark red.
    const QImage image = p->image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixel(x, y), qRgb(192, 0, 0)) << x << ", " << y;
}

TEST(SectionDrawing, NothingIsDrawnWithoutAComputedSectionOrADepth)
{
    Inputs notComputed = ComputedT();
    notComputed.computed = false;
    Inputs noProfileDepth = Catalogue();
    noProfileDepth.profile.Profile_h = 0;
    Inputs noDepth = ComputedT();
    noDepth.h = 0; // also what a depth field that is not a number gives
    Inputs negativeDepth = ComputedT();
    negativeDepth.h = -30;
    for (const Inputs *in : {&notComputed, &noProfileDepth, &noDepth, &negativeDepth}) {
        auto p = Drawn(*in);
        EXPECT_TRUE(Blank(*p));
        EXPECT_EQ(p->ForeColor, 0u);
    }
}

TEST(SectionDrawing, PropertiesModeShowsOnlyTheMessageFromAnEighthOfTheWidthAtMidHeight)
{
    Inputs in;
    in.mode = Mode::Properties;
    in.message = QStringLiteral("Section given by its properties: no drawing");
    in.h = 30; // the plates are not drawn in this mode
    in.computed = true;
    auto p = Drawn(in);
    const QImage image = p->image();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
                ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0));
            }
    ASSERT_FALSE(ink.isEmpty());
    const int lineHeight = int(std::ceil(p->TextHeight(in.message) / Px));
    EXPECT_GE(ink.left(), 50);  // SW / 8
    EXPECT_LE(ink.left(), 52);
    EXPECT_GE(ink.top(), 150);  // SH / 2
    EXPECT_LE(ink.bottom(), 150 + lineHeight);
    EXPECT_EQ(p->ForeColor, 0u);
}

// In a narrow picture the message wraps at its blanks: every line starts one eighth of
// the width from the left and ends a sixteenth short of the right side.
TEST(SectionDrawing, PropertiesMessageWrapsInsideANarrowPicture)
{
    for (const char *message : {"Section given by its properties: no drawing",
                                "Section d\xc3\xa9\x66inie par ses propri\xc3\xa9t\xc3\xa9s : pas de dessin"}) {
        SCOPED_TRACE(message);
        Inputs in;
        in.mode = Mode::Properties;
        in.message = QString::fromUtf8(message);
        PictureBox p;
        p.resize(160, 300);
        SectionDrawing::Draw_Section(p, in);
        const QImage image = p.image();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), 20); // 160 / 8
        EXPECT_LE(ink.left(), 22);
        EXPECT_LT(ink.right(), 160 - 10);
        EXPECT_GE(ink.top(), 150);
        // More than one line: taller than one line of text.
        EXPECT_GT(ink.height(), p.TextHeight(QStringLiteral("S")) / 15.0 * 1.5);
    }
}

// The picture drawing model, checked by the pixels it leaves: every position is given
// as a device pixel of a 400 x 300 picture and expressed in the scale under test, so
// the expected pixels do not depend on the code that maps the scale.
#include "platform/PictureBox.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <functional>
#include <set>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
// The picture's size in logical pixels. Every probe is a logical pixel and is multiplied by
// devicePixelRatio before the image is read.
constexpr int PW = 400, PH = 300;
// The background Cls leaves behind; any other pixel counts as ink.
const QRgb White = qRgb(255, 255, 255);

// The scale under test: twips (15 per pixel at 96 dots per inch) or a user scale
// with y upwards.
struct Frame {
    const char *name;
    bool user;
    double left, top, width, height;
    // The mappings are linear in the pixel. In Twips, X(100) = 100 * 6000 / 400 = 1500. In YUp,
    // X(200) = -10 + 200 * 20 / 400 = 0 and Y(150) = 5 + 150 * -10 / 300 = 0, so the picture's
    // centre is the scale's origin.
    double X(double px) const { return left + px * width / PW; }
    double Y(double py) const { return top + py * height / PH; }
    // Lengths use the absolute width, so a radius stays positive whichever way the scale runs.
    double R(double pixels) const { return pixels * std::abs(width) / PW; } // x units
};

// user is false here, so NewPicture calls no Scale and the picture keeps its own default scale.
const Frame Twips{"twips", false, 0, 0, PW * 15.0, PH * 15.0};
// Scale gets (-10, 5) and (10, -5) as corners, which makes y grow upwards.
const Frame YUp{"user scale, y up", true, -10.0, 5.0, 20.0, -10.0};

struct Probe {
    int x, y;
    bool ink;
};

struct Case {
    const char *what;
    std::function<void(PictureBox &, const Frame &)> draw;
    std::vector<Probe> probes;
};

// Cls comes last, so every picture starts as plain white in the frame's scale.
std::unique_ptr<PictureBox> NewPicture(const Frame &f)
{
    auto p = std::make_unique<PictureBox>();
    p->resize(PW, PH);
    if (f.user)
        p->Scale(f.left, f.top, f.left + f.width, f.top + f.height);
    p->Cls();
    return p;
}

// Uniting one-pixel rectangles gives the bounding box of all ink in device pixels. The result is
// an empty rectangle when nothing was drawn.
QRect InkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                box |= QRect(x, y, 1, 1);
    return box;
}

std::set<QRgb> Colours(const QImage &image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

TEST(PictureBox, DrawingLandsWhereTheScalePutsIt)
{
    // Colours are given as blue-green-red values with red in the low byte, so 0x0000C0 is painted
    // as qRgb(192, 0, 0).
    const BgrColour red = 0x0000C0;
    const std::vector<Case> cases = {
        {"line from a point",
         [](PictureBox &p, const Frame &f) { p.Line(f.X(100), f.Y(100), f.X(300), f.Y(100), 0x0000C0); },
         {{100, 100, true}, {200, 100, true}, {300, 100, true}, {200, 99, false}, {200, 101, false},
          {301, 100, false}}},
        {"line from the current point, then by an offset",
         [](PictureBox &p, const Frame &f) {
             p.ForeColor = 0x0000C0;
             p.CurrentX = f.X(50);
             p.CurrentY = f.Y(50);
             p.LineTo(f.X(50), f.Y(150));
             // LineStep draws by an offset from the current point. X(100) - X(50) is fifty pixels
             // in x units, so the line ends at pixel (100, 150).
             p.LineStep(f.X(100) - f.X(50), 0.0);
         },
         {{50, 50, true}, {50, 150, true}, {75, 150, true}, {100, 150, true}, {75, 149, false}}},
        {"arc from 5pi/4 to 3pi/4 crosses 0",
         [](PictureBox &p, const Frame &f) {
             // The arc runs from 5pi/4 on through 0 to 3pi/4. It therefore covers angles 0, pi/2
             // and 3pi/2 but not pi, which is why the right, top and bottom points carry ink and
             // the left one does not.
             p.Circle(f.X(200), f.Y(150), f.R(80), 0x0000C0, 5 * Pi / 4, 3 * Pi / 4);
         },
         {{280, 150, true}, {200, 70, true}, {200, 230, true}, {120, 150, false}, {200, 150, false}}},
        {"circle",
         [](PictureBox &p, const Frame &f) { p.Circle(f.X(200), f.Y(150), f.R(80), 0x0000C0); },
         {{280, 150, true}, {120, 150, true}, {200, 70, true}, {200, 230, true}, {200, 150, false}}},
        {"DrawWidth 2",
         [](PictureBox &p, const Frame &f) {
             p.DrawWidth = 2;
             p.Line(f.X(100), f.Y(200), f.X(300), f.Y(200), 0x0000C0);
         },
         {{200, 199, true}, {200, 200, true}, {200, 198, false}, {200, 201, false}}},
    };

    for (const Frame *f : {&Twips, &YUp}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(f->name) + ": " + c.what);
            auto p = NewPicture(*f);
            c.draw(*p, *f);
            const QImage image = p->image();
            // The image is in device pixels, so each logical probe is scaled by the ratio.
            const int ratio = int(p->devicePixelRatio());
            for (const Probe &probe : c.probes) {
                SCOPED_TRACE(testing::Message() << "pixel " << probe.x << ", " << probe.y);
                const QRgb pixel = image.pixel(probe.x * ratio, probe.y * ratio);
                EXPECT_EQ(pixel, probe.ink ? qRgb(192, 0, 0) : White);
                // Point reads back what was drawn, at the same place of the scale.
                EXPECT_EQ(p->Point(f->X(probe.x), f->Y(probe.y)), long(probe.ink ? red : 0xFFFFFF));
            }
        }
    }
}

TEST(PictureBox, TextHasItsTopLeftCornerAtTheCurrentPointAndStandsUpright)
{
    for (const Frame *f : {&Twips, &YUp}) {
        SCOPED_TRACE(f->name);
        auto p = NewPicture(*f);
        p->CurrentX = f->X(100);
        p->CurrentY = f->Y(100);
        p->ForeColor = 0x0000C0;
        p->Print(QStringLiteral("T"));
        const QImage image = p->image();
        const int ratio = int(p->devicePixelRatio());
        const QRect inkPixels = InkBox(image);
        ASSERT_FALSE(inkPixels.isEmpty());
        // The ink box is turned back into logical pixels so it can be compared with the probe
        // coordinates.
        const QRect ink(inkPixels.topLeft() / ratio, inkPixels.size() / ratio);
        // The cell's top-left corner is the point: the glyph starts at or just inside it.
        EXPECT_GE(ink.left(), 100);
        EXPECT_LE(ink.left(), 102);
        EXPECT_GE(ink.top(), 100);
        // The tolerances leave room for the space a font puts left of and above the glyph inside
        // its cell.
        EXPECT_LE(ink.top(), 105);
        // Upright: the bar of the T is on top.
        auto inkIn = [&](int y) {
            int n = 0;
            for (int x = inkPixels.left(); x <= inkPixels.right(); ++x)
                n += image.pixel(x, y) != White;
            return n;
        };
        // The top ink row holds more ink than the bottom one in both frames, so the text is not
        // mirrored when y runs upwards.
        EXPECT_GT(inkIn(inkPixels.top()), inkIn(inkPixels.bottom()));
        // Then the point goes to the left edge, one text line lower.
        EXPECT_DOUBLE_EQ(p->CurrentX, f->left);
        EXPECT_NEAR(p->CurrentY, f->Y(100) + p->TextHeight(QStringLiteral("T")), 1e-9);
        // TextHeight takes the sign of the scale's height, so it is negative when y runs upwards.
        EXPECT_EQ(p->TextHeight(QStringLiteral("T")) > 0, f->height > 0);
        // The width measures the text in the scale's units.
        EXPECT_NEAR(p->TextWidth(QStringLiteral("TT")), 2 * p->TextWidth(QStringLiteral("T")),
                    f->R(1));
        // The width is at least the glyph's ink, measured in x units.
        EXPECT_GT(p->TextWidth(QStringLiteral("T")), f->R(ink.width() - 1));
    }
}

TEST(PictureBox, AZeroLengthLineOnlyMovesTheCurrentPoint)
{
    auto p = NewPicture(Twips);
    // Start and end coincide: nothing is drawn, but CurrentX still moves to the end point.
    p->Line(1500, 1500, 1500, 1500, 0x0000C0);
    EXPECT_TRUE(InkBox(p->image()).isEmpty());
    EXPECT_EQ(p->CurrentX, 1500);
    p->CurrentY = 300;
    // A zero offset draws nothing and leaves both coordinates unchanged.
    p->LineStep(0, 0);
    EXPECT_TRUE(InkBox(p->image()).isEmpty());
    EXPECT_EQ(p->CurrentX, 1500);
    EXPECT_EQ(p->CurrentY, 300);
}

TEST(PictureBox, CircleLeavesTheCurrentPointAtItsCentreAndClsAtTheOrigin)
{
    auto p = NewPicture(YUp);
    p->Circle(2.5, -1.25, 1.0, {}, 0.0, Pi);
    // After Circle, the current point is the circle's centre, even when only an arc is drawn.
    EXPECT_EQ(p->CurrentX, 2.5);
    EXPECT_EQ(p->CurrentY, -1.25);
    p->Cls();
    // Cls puts the current point at 0, 0 whatever the scale, which here is the centre of the
    // picture.
    EXPECT_EQ(p->CurrentX, 0.0);
    EXPECT_EQ(p->CurrentY, 0.0);
    EXPECT_TRUE(InkBox(p->image()).isEmpty());
}

TEST(PictureBox, ColoursAreBlueGreenRedValues)
{
    auto p = NewPicture(Twips);
    p->Line(0, 1500, 6000, 1500, 0x0000FF);
    // 1500 twips is logical row 100, and 0x0000FF read as blue-green-red is pure red.
    EXPECT_EQ(p->image().pixel(200, 100 * int(p->devicePixelRatio())), qRgb(255, 0, 0));
    EXPECT_EQ(p->Point(3000, 1500), 0x0000FF);

    // Nothing antialiased: a drawing in one colour leaves exactly two.
    p->Cls();
    p->ForeColor = 0x0000C0;
    p->Line(100, 100, 5000, 3700);
    p->Circle(3000, 2000, 900, {}, 0.3, 2.0);
    p->Circle(2000, 2500, 1300);
    p->DrawWidth = 3;
    p->Line(500, 4000, 5500, 3000);
    p->CurrentX = 600;
    p->CurrentY = 600;
    p->Print(QStringLiteral("Mcr = 1250 kN.m"));
    const std::set<QRgb> colours = Colours(p->image());
    // Lines, arcs, a wide line and text together leave just the two colours, so nothing is blended
    // at the edges.
    EXPECT_EQ(colours, (std::set<QRgb>{White, qRgb(192, 0, 0)}));
}

TEST(PictureBox, PointReadsTheSameAtAnyDevicePixelRatio)
{
    // CTest runs the picture tests once more with QT_SCALE_FACTOR=2.
    PictureBox p;
    p.resize(PW, PH);
    if (qgetenv("QT_SCALE_FACTOR") == "2") {
        ASSERT_EQ(p.devicePixelRatio(), 2.0);
    }
    // The image holds device pixels, while ScaleWidth stays at 15 twips per logical pixel.
    EXPECT_EQ(p.image().size(), QSize(PW, PH) * p.devicePixelRatio());
    EXPECT_EQ(p.ScaleWidth(), PW * 15.0);
    p.Cls();
    p.Line(1500, 1500, 4500, 1500, 0x0000C0);
    p.Circle(3000, 2250, 1200, 0xC00000);
    p.ForeColor = 0x008000;
    p.CurrentX = 300;
    p.CurrentY = 3750;
    p.Print(QStringLiteral("I"));

    // 1455 and 1545 are 45 twips, or three pixels, either side of the line. The circle has a
    // radius of 80 pixels, so 4000 lies inside it. Points at or past the picture's edges, such as
    // (6000, 0), read -1.
    const struct {
        double x, y;
        long colour;
    } probes[] = {{1500, 1500, 0x0000C0}, {3000, 1500, 0x0000C0}, {4500, 1500, 0x0000C0},
                  {3000, 1455, 0xFFFFFF}, {3000, 1545, 0xFFFFFF}, {4200, 2250, 0xC00000},
                  {1800, 2250, 0xC00000}, {3000, 3450, 0xC00000}, {3000, 2250, 0xFFFFFF},
                  {4000, 2250, 0xFFFFFF}, {-1, 0, -1}, {6000, 0, -1}, {0, 4500, -1}};
    for (const auto &probe : probes)
        EXPECT_EQ(p.Point(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
    // The text: green somewhere in its cell, read through Point in twips.
    bool green = false;
    // The scan steps 15 twips, one logical pixel, over a 10 by 30 pixel area starting at the
    // text's corner.
    for (double y = 3750; y < 4200 && !green; y += 15)
        for (double x = 300; x < 450 && !green; x += 15)
            green = p.Point(x, y) == 0x008000;
    EXPECT_TRUE(green);
}

TEST(PictureBox, TwipsFollowTheScreenResolutionAndTheMouseSpeaksInPictureUnits)
{
    PictureBox p;
    p.resize(400, 300);
    // The twip figures below assume 96 dots per inch.
    ASSERT_EQ(p.logicalDpiX(), 96);
    EXPECT_EQ(p.ScaleWidth(), 6000);
    EXPECT_EQ(p.ScaleHeight(), 4500);
    EXPECT_EQ(Mod_Vorlix::TwipsPerPixelY(), 15.0);
    EXPECT_FALSE(Mod_Vorlix::Screen_Size().isEmpty());

    QSignalSpy down(&p, &PictureBox::MouseDown);
    QSignalSpy up(&p, &PictureBox::MouseUp);
    QSignalSpy moved(&p, &PictureBox::MouseMove);
    QSignalSpy clicked(&p, &PictureBox::Click);
    QSignalSpy doubled(&p, &PictureBox::DblClick);
    QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_EQ(down.size(), 1);
    // Pixel (10, 20) is (150, 300) in twips. The values are button, shift state, x and y, with 1
    // for the left button.
    EXPECT_EQ(down[0], (QVariantList{1, 0, 150.0, 300.0}));
    EXPECT_EQ(up[0], (QVariantList{1, 0, 150.0, 300.0}));
    EXPECT_EQ(clicked.size(), 1);

    QTest::mousePress(&p, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    // The right button is reported as 2 and Shift as 1.
    EXPECT_EQ(down[1], (QVariantList{2, 1, 150.0, 300.0}));
    QTest::mouseRelease(&p, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    EXPECT_EQ(clicked.size(), 1); // only the left button clicks

    // In a user scale the same press lands at that scale's point.
    p.Scale(-10, 5, 10, -10);
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), QPointF(200, 100), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &move);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last(), (QVariantList{0, 0, 0.0, 0.0}));

    QTest::mouseDClick(&p, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(doubled.size(), 1);
}

TEST(PictureBox, ChildWidgetsArePlacedInPictureUnitsAndClsIsAnnounced)
{
    // Also run at a device-pixel ratio of 2: the steps are device pixels, the widget
    // positions logical ones.
    PictureBox p;
    p.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p.setLineWidth(2);
    p.resize(PW + 4, PH + 4);
    // The frame takes 2 pixels on each side, so drawing starts at (2, 2).
    ASSERT_EQ(p.contentsRect().topLeft(), QPoint(2, 2));
    const double r = p.devicePixelRatio();
    EXPECT_EQ(p.DevicePixelWidth(), 15.0 / r);
    EXPECT_EQ(p.DevicePixelHeight(), 15.0 / r);
    // 150 and 75 twips are 10 and 5 pixels, shifted by the 2-pixel frame to (12, 7).
    EXPECT_EQ(p.WidgetPoint(150, 75), QPointF(12, 7));
    EXPECT_EQ(p.ScaleSize(QSizeF(10, 4)), QSizeF(150, 60));
    p.Scale(-10, 5, 10, -10); // 20 x -15 units on 400 x 300 pixels
    EXPECT_EQ(p.DevicePixelWidth(), 0.05 / r);
    EXPECT_EQ(p.DevicePixelHeight(), -0.05 / r);
    // The origin is pixel (200, 100) of the contents, which is (202, 102) in the widget.
    EXPECT_EQ(p.WidgetPoint(0, 0), QPointF(202, 102));
    EXPECT_EQ(p.ScaleSize(QSizeF(40, 20)), QSizeF(2, -1));

    QSignalSpy cleared(&p, &PictureBox::Cleared);
    p.Line(-10, 5, 10, -10, 0x0000FF);
    // Cleared is emitted by Cls only, not by drawing.
    EXPECT_EQ(cleared.size(), 0);
    p.Cls();
    EXPECT_EQ(cleared.size(), 1);
}

TEST(PictureBox, UnusableScaleValuesAreRefused)
{
    PictureBox p;
    p.resize(PW, PH);
    EXPECT_FALSE(p.UserScale());
    p.Scale(0, 0, 0, 10);
    p.Scale(0, 0, 10, std::nan(""));
    p.Scale(std::numeric_limits<double>::infinity(), 0, 10, 10);
    // A zero width, a NaN or an infinity is refused, and the picture keeps twips.
    EXPECT_FALSE(p.UserScale()); // nothing taken: still twips
    p.Scale(0, 0, 10, 10);
    // A zero width is refused again, so the earlier 10 by 10 scale stays in force.
    p.Scale(1, 1, 1, 5);
    EXPECT_EQ(p.ScaleWidth(), 10);
    EXPECT_EQ(p.ScaleHeight(), 10);
    // A negative height is accepted: it makes y run upwards.
    p.Scale(0, 0, 10, -10);
    EXPECT_EQ(p.ScaleTop(), 0);
    EXPECT_EQ(p.ScaleHeight(), -10);

    // Points far outside draw what is visible; extreme values never fail.
    p.Cls();
    p.Scale(0, 0, 1, 1);
    p.Line(0.5, 0.5, 1e9, 0.5, 0x0000C0);
    p.Line(0.25, -1e9, 0.25, 1e9, 0x0000C0);
    EXPECT_EQ(p.Point(0.75, 0.5), 0x0000C0);
    EXPECT_EQ(p.Point(0.25, 0.9), 0x0000C0);
    p.Circle(0.5, 0.5, 1e300);
    p.Line(-1e300, -1e300, 1e300, 1e300, 0x0000C0);
    p.Line(std::nan(""), 0, 1, 1, 0x0000C0);
    p.Circle(std::nan(""), 0, 1, 0x0000C0);
    // A NaN point reads -1, just like a point off the picture.
    EXPECT_EQ(p.Point(std::nan(""), 0.5), -1);
}

TEST(PictureBox, ResizeCallsTheOwnerOncePerNewSize)
{
    PictureBox p;
    std::vector<QSize> calls;
    bool accept = true;
    // The owner returns whether it drew. A false return marks the drawing as declined.
    p.Set_OwnerDrawing([&] {
        calls.push_back(p.image().size());
        if (accept) {
            p.Cls();
            p.Line(0, 0, p.ScaleWidth(), p.ScaleHeight(), 0x0000C0);
        }
        return accept;
    });
    const qreal ratio = p.devicePixelRatio();
    p.resize(200, 100);
    p.show();
    QCoreApplication::sendPostedEvents();
    // Showing the widget produces the first call, at the new size in device pixels.
    ASSERT_EQ(calls, std::vector<QSize>{QSize(200, 100) * ratio});
    p.resize(200, 100);
    p.resize(320, 240);
    p.resize(320, 240);
    QCoreApplication::sendPostedEvents();
    // A resize to the same size calls nothing, and the two resizes to 320 by 240 give a single
    // call.
    ASSERT_EQ(calls, (std::vector<QSize>{QSize(200, 100) * ratio, QSize(320, 240) * ratio}));
    EXPECT_EQ(p.Point(p.ScaleWidth() - 15, p.ScaleHeight() - 15), 0x0000C0);

    // A declined call keeps the drawing; the owner is asked again when it may draw.
    accept = false;
    p.resize(400, 300);
    // The widget is already shown, so this resize calls the owner straight away.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(p.image().size(), QSize(400, 300) * ratio);
    // The old line stays at the top left of the larger image, while the new bottom-right area
    // stays white.
    EXPECT_EQ(p.Point(0, 0), 0x0000C0);
    EXPECT_EQ(p.Point(5985, 4485), 0xFFFFFF);
    accept = true;
    p.Redraw_IfDeclined();
    // Only the first Redraw_IfDeclined calls the owner; the second finds no declined drawing left.
    p.Redraw_IfDeclined();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(p.Point(5985, 4485), 0x0000C0);
}

TEST(PictureBox, APictureOnAHiddenPageIsDrawnWhenItsPageIsShown)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("front"));
    auto *page = new QWidget;
    auto *picture = new PictureBox(page);
    (new QVBoxLayout(page))->addWidget(picture);
    tabs.addTab(page, QStringLiteral("behind"));
    int drawn = 0;
    picture->Set_OwnerDrawing([&] {
        ++drawn;
        picture->Cls();
        picture->Circle(picture->ScaleWidth() / 2, picture->ScaleHeight() / 2,
                        picture->ScaleHeight() / 4, 0xC00000);
        return true;
    });
    tabs.resize(500, 400);
    tabs.show();
    QCoreApplication::sendPostedEvents();
    tabs.resize(700, 500);
    QCoreApplication::sendPostedEvents();
    // While its page is hidden, the picture is not drawn, even across a resize.
    EXPECT_EQ(drawn, 0);

    tabs.setCurrentIndex(1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(drawn, 1);
    // When its page is shown, the picture is drawn once, at its contents size in device pixels.
    EXPECT_EQ(picture->image().size(), picture->contentsRect().size() * picture->devicePixelRatio());
    const QImage image = picture->image();
    const QRect ink = InkBox(image);
    EXPECT_NEAR(ink.center().x(), image.width() / 2, 2);
    EXPECT_NEAR(ink.center().y(), image.height() / 2, 2);
}

// A hidden picture learns of its new size only when shown; its drawing read before
// (the report pastes it) is drawn by the owner at that size first, once.
TEST(PictureBox, AHiddenPictureResizedIsDrawnAtItsSizeBeforeItsDrawingIsRead)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("front"));
    auto *page = new QWidget;
    auto *picture = new PictureBox(page);
    tabs.addTab(page, QStringLiteral("behind"));
    int drawn = 0;
    picture->Set_OwnerDrawing([&] {
        ++drawn;
        picture->Cls();
        picture->Line(0, picture->ScaleHeight() / 2, picture->ScaleWidth(), picture->ScaleHeight() / 2,
                      0x0000C0);
        return true;
    });
    tabs.resize(500, 400);
    tabs.show();
    QCoreApplication::sendPostedEvents();
    picture->resize(200, 100);
    // A Cls at the new size counts as a drawing, so the owner is not called for that size.
    picture->Cls(); // drawn at this size by someone else: nothing to catch up
    EXPECT_EQ(picture->Point(0, 0), 0xFFFFFF);
    EXPECT_EQ(drawn, 0);

    const qreal ratio = picture->devicePixelRatio();
    picture->resize(300, 160);
    // Reading the image at a size nobody has drawn for makes the owner draw first.
    EXPECT_EQ(picture->image().size(), QSize(300, 160) * ratio);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(picture->Point(picture->ScaleWidth() / 3, picture->ScaleHeight() / 2), 0x0000C0);
    picture->resize(300, 220);
    EXPECT_EQ(picture->Point(picture->ScaleWidth() / 3, picture->ScaleHeight() / 2), 0x0000C0);
    EXPECT_EQ(picture->image().size(), QSize(300, 220) * ratio);
    // Each new size is drawn once, on the first read after the resize.
    EXPECT_EQ(drawn, 2);
    // Shown at that size (its page has no layout), it is not drawn once more.
    tabs.setCurrentIndex(1);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->size(), QSize(300, 220));
    EXPECT_EQ(drawn, 2);
}

TEST(PictureBox, CopyPutsTheDrawingOnTheClipboardPixelForPixel)
{
    auto p = NewPicture(Twips);
    p->Circle(3000, 2250, 1200, 0xC00000);
    p->Line(0, 0, 6000, 4500, 0x0000FF);
    p->Copy_ToClipboard();
    // Both images are converted to RGB32, so only the pixels are compared and not the storage
    // formats.
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = p->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), drawn.size());
    EXPECT_TRUE(copied == drawn);
}

/*
 * Implements the drawing model shared by the screen picture and the printer. A scale maps user
 * coordinates onto the target's device pixels. Line, Circle and Print convert their arguments
 * through DeviceX and DeviceY, drop non-finite or huge values, and hand a painting closure to the
 * target's Paint. Each drawing call moves CurrentX and CurrentY, and text is measured on the
 * target's TextDevice so that widths and heights match what Print draws.
 */
#include "platform/PictureTarget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

// Segments are cut to the drawing area widened by this margin (device pixels) before
// they reach the painter: far-away ends from extreme values then never overflow the
// rasteriser's coordinates, and what is visible keeps its exact slope.
constexpr double ClipMargin = 64.0;
// Circles larger than this (device pixels) are not drawn: no such value comes from a
// sensible drawing, and the rasteriser could not draw it faithfully.
constexpr double MaxRadius = 1.0e6;

// Liang-Barsky: cuts the segment to [x0, x1] x [y0, y1]; false when nothing is left.
bool ClipSegment(double &ax, double &ay, double &bx, double &by, double x0, double y0,
                 double x1, double y1)
{
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0.0, t1 = 1.0;
    // For each edge in turn (left, right, top, bottom), p is how fast the segment moves across it
    // and q is how far the start lies inside it.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside it when q is negative; otherwise
        // this edge does not cut it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Entering edges raise t0 and leaving edges lower t1. From x = -10 to x = 10 with x0 = 0,
        // t is -10 / -20 = 0.5, so t0 becomes 0.5.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The start is saved because ax and ay are overwritten before the end point is computed from
    // them.
    const double sx = ax, sy = ay;
    ax = sx + t0 * dx;
    ay = sy + t0 * dy;
    bx = sx + t1 * dx;
    by = sy + t1 * dy;
    return true;
}

// The device pixel holding a device coordinate. The small allowance keeps a coordinate
// that is a whole number up to rounding (150 twips at 15 twips per pixel) on its pixel.
int PixelOf(double v)
{
    // NaN maps to the lowest int, which lies outside every area, so Point returns -1 for it.
    if (std::isnan(v))
        return std::numeric_limits<int>::min();
    const double limit = 1.0e7;
    // The clamp to ±1e7 keeps the int conversion from overflowing. With the allowance, 9.99999999
    // becomes 10.00000009 and floors to 10.
    return int(std::floor(std::clamp(v, -limit, limit) + 1e-7));
}

// Rejects zero extents, which would divide by zero, as well as infinities and NaN. Negative values
// pass.
bool Usable(double v) { return std::isfinite(v) && v != 0.0; }

} // namespace

// ---- scale ------------------------------------------------------------------------------

double PictureTarget::ScaleLeft() const { return m_user ? m_left : 0.0; }
// Without a call to Scale, the origin is 0 and the extent is in twips.
double PictureTarget::ScaleTop() const { return m_user ? m_top : 0.0; }

double PictureTarget::ScaleWidth() const
{
    // For example, 300 device pixels at 15 twips each gives a default width of 4500.
    return m_user ? m_width : DeviceSize().width() * DeviceTwipsX();
}

double PictureTarget::ScaleHeight() const
{
    return m_user ? m_height : DeviceSize().height() * DeviceTwipsY();
}

void PictureTarget::Scale(double x1, double y1, double x2, double y2)
{
    const double width = x2 - x1, height = y2 - y1;
    // Invalid arguments leave the previous scale unchanged. A negative width or height is accepted
    // and flips that axis.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !Usable(width) || !Usable(height))
        return;
    m_user = true;
    m_left = x1;
    m_top = y1;
    m_width = width;
    m_height = height;
}

double PictureTarget::DeviceX(double x) const
{
    // Multiplied before dividing, so that whole numbers of twips stay exact.
    return (x - ScaleLeft()) * DeviceSize().width() / ScaleWidth();
}

double PictureTarget::DeviceY(double y) const
{
    return (y - ScaleTop()) * DeviceSize().height() / ScaleHeight();
}

QPoint PictureTarget::DevicePixel(double x, double y) const
{
    return QPoint(PixelOf(DeviceX(x)), PixelOf(DeviceY(y)));
}

// ---- drawing ----------------------------------------------------------------------------

int PictureTarget::PenWidth() const
{
    // A DrawWidth below 1 counts as 1; for example, DrawWidth 2 at 1.5 device pixels per pixel
    // gives a 3-pixel pen.
    return std::max(1, int(std::lround(std::max(1, DrawWidth) * DevicePixelsPerPixel())));
}

QFont PictureTarget::DrawingFont() const
{
    QFont font = TargetFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PictureTarget::Line(double x1, double y1, double x2, double y2,
                         std::optional<BgrColour> colour)
{
    // The current point moves even when nothing gets drawn.
    CurrentX = x2;
    CurrentY = y2;
    if (x1 == x2 && y1 == y2)
        return;
    double ax = DeviceX(x1), ay = DeviceY(y1), bx = DeviceX(x2), by = DeviceY(y2);
    const QSizeF area = DeviceSize();
    // The margin grows with the pen, so the round end of a wide line lying just outside the area
    // is still drawn.
    const double margin = ClipMargin + PenWidth();
    // Any non-finite coordinate makes the sum non-finite, so a single test rejects them all.
    if (!std::isfinite(ax + ay + bx + by)
        || !ClipSegment(ax, ay, bx, by, -margin, -margin, area.width() + margin,
                        area.height() + margin))
        return;
    const QPoint a(PixelOf(ax), PixelOf(ay)), b(PixelOf(bx), PixelOf(by));
    const int width = PenWidth();
    const QColor c = Mod_Vorlix::ColourOf(colour.value_or(ForeColor));
    Paint([&](QPainter &p) {
        // One-pixel lines keep both end pixels; wider ones end round.
        p.setPen(QPen(c, width, Qt::SolidLine, width == 1 ? Qt::SquareCap : Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawLine(a, b);
    });
}

void PictureTarget::LineTo(double x2, double y2, std::optional<BgrColour> colour)
{
    Line(CurrentX, CurrentY, x2, y2, colour);
}

void PictureTarget::LineStep(double dx, double dy, std::optional<BgrColour> colour)
{
    Line(CurrentX, CurrentY, CurrentX + dx, CurrentY + dy, colour);
}

void PictureTarget::Circle(double x, double y, double r, std::optional<BgrColour> colour)
{
    Circle(x, y, r, colour, 0.0, 0.0);
}

void PictureTarget::Circle(double x, double y, double r, std::optional<BgrColour> colour,
                           double start, double end)
{
    CurrentX = x;
    CurrentY = y;
    // Only the horizontal factor scales the radius, and abs copes with a flipped scale. For
    // example, r = 150 twips at 15 twips per pixel gives a radius of 10 pixels.
    const double radius = std::abs(r * DeviceSize().width() / ScaleWidth());
    const double cx = DeviceX(x), cy = DeviceY(y);
    // !(r > 0.0) also rejects a NaN radius.
    if (!(r > 0.0) || !std::isfinite(radius + cx + cy + start + end) || radius > MaxRadius)
        return;
    const QSizeF area = DeviceSize();
    const double margin = radius + ClipMargin;
    // A centre farther than the radius plus the margin from the area cannot reach it.
    if (cx < -margin || cy < -margin || cx > area.width() + margin
        || cy > area.height() + margin)
        return;
    const QPoint centre(PixelOf(cx), PixelOf(cy));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);

    // Counter-clockwise on the screen from start to end, as the painter counts angles.
    const double from = std::fmod(std::fmod(start, TwoPi) + TwoPi, TwoPi);
    double span = std::fmod(std::fmod(end - start, TwoPi) + TwoPi, TwoPi);
    // Equal start and end, including the default 0 and 0 or 0 and 2π, draws the whole circle.
    const bool whole = span == 0.0;
    if (whole)
        span = TwoPi;
    // The painter takes sixteenths of a degree, so π/2 becomes 90 × 16 = 1440.
    const int from16 = int(std::lround(from * 180.0 / Pi * 16.0));
    const int span16 = int(std::lround(span * 180.0 / Pi * 16.0));

    const int width = PenWidth();
    const QColor c = Mod_Vorlix::ColourOf(colour.value_or(ForeColor));
    Paint([&](QPainter &p) {
        p.setPen(QPen(c, width, Qt::SolidLine, width == 1 ? Qt::SquareCap : Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        if (whole)
            p.drawEllipse(box);
        else
            p.drawArc(box, from16, span16);
    });
}

void PictureTarget::Print(const QString &text)
{
    const QFont font = DrawingFont();
    const QFontMetricsF metrics(font, TextDevice());
    const double x = DeviceX(CurrentX), y = DeviceY(CurrentY);
    const double height = TextHeight(text);
    // A non-finite position skips the drawing but still advances the current point.
    if (std::isfinite(x + y)) {
        const QPoint at(PixelOf(x), PixelOf(y));
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QColor c = Mod_Vorlix::ColourOf(ForeColor);
        Paint([&](QPainter &p) {
            p.setFont(font);
            p.setPen(c);
            // CurrentY marks the top of the text. The first baseline lies one ascent below it, and
            // each further line lies one line height lower.
            double baseline = at.y() + metrics.ascent();
            for (const QString &line : lines) {
                p.drawText(QPointF(at.x(), baseline), line);
                baseline += metrics.height();
            }
        });
    }
    // The current point goes back to the left edge of the scale, one text height down.
    CurrentX = ScaleLeft();
    CurrentY += height;
}

QString PictureTarget::Wrapped(const QString &text, double width) const
{
    QStringList lines;
    QString line;
    // Words are split on spaces, and runs of spaces are dropped. Because of the empty-line check,
    // a word wider than the width still gets a line of its own and is never broken.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && TextWidth(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    // Empty or all-space input gives an empty string.
    return lines.join(QLatin1Char('\n'));
}

double PictureTarget::TextWidth(const QString &text) const
{
    const QFontMetricsF metrics(DrawingFont(), TextDevice());
    double widest = 0.0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double device = DeviceSize().width();
    // The device width is converted into scale units. abs keeps the width positive on a flipped
    // scale.
    return device > 0.0 ? widest * std::abs(ScaleWidth()) / device : 0.0;
}

double PictureTarget::TextHeight(const QString &text) const
{
    const QFontMetricsF metrics(DrawingFont(), TextDevice());
    const double lines = double(text.count(QLatin1Char('\n')) + 1);
    const double device = DeviceSize().height();
    // The line count is one more than the number of newlines. Without abs, a flipped vertical
    // scale gives a negative height, so Print's CurrentY still moves down the screen.
    return device > 0.0 ? lines * metrics.height() * ScaleHeight() / device : 0.0;
}

// The drawing model of the program's pictures and of the printer: a scale of the
// target's own, a current point, a foreground colour and a line width, and the
// drawing calls Line, Circle and Print.
//
// Scale: by default twips (1/1440 inch) with the origin at the top-left corner of the
// drawing area, x to the right and y downwards; ScaleWidth and ScaleHeight then follow
// the size of the area. A user scale sets ScaleLeft, ScaleTop, ScaleWidth and
// ScaleHeight and keeps them when the area changes size; a negative ScaleHeight makes
// y grow upwards. Text is always drawn upright, whatever the scale.
//
// Colours are 0xBBGGRR values (platform/Colour.h). A colour left out of a call is the
// target's ForeColor. Nothing is antialiased, so that every pixel of a drawing has
// exactly one of the colours drawn: the value probes find curves by colour.
#pragma once

#include "platform/Colour.h"

#include <QFont>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPaintDevice;

class PictureTarget {
public:
    virtual ~PictureTarget() = default;

    // ---- scale ---------------------------------------------------------------------
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    // User scale with (x1, y1) at the top-left and (x2, y2) at the bottom-right corner.
    // A width or height of 0, or a value that is not finite, is refused and changes
    // nothing (it would leave the scale undefined).
    void Scale(double x1, double y1, double x2, double y2);
    bool UserScale() const { return m_user; }

    // ---- drawing state -----------------------------------------------------------------
    double CurrentX = 0.0;
    double CurrentY = 0.0;
    BgrColour ForeColor = 0x000000;
    int DrawWidth = 1; // line width in screen pixels; less than 1 counts as 1

    // ---- drawing calls -------------------------------------------------------------------
    // A segment from (x1, y1) to (x2, y2); the current point goes to (x2, y2). A
    // segment of zero length only moves the current point.
    void Line(double x1, double y1, double x2, double y2, std::optional<BgrColour> colour = {});
    // The same from the current point.
    void LineTo(double x2, double y2, std::optional<BgrColour> colour = {});
    // The same from the current point to the current point moved by (dx, dy).
    void LineStep(double dx, double dy, std::optional<BgrColour> colour = {});
    // A circle of radius r about (x, y); r is measured in x units, and the circle is
    // round on the screen whatever the scale of y. The current point goes to (x, y).
    // A radius of 0 or less draws nothing.
    void Circle(double x, double y, double r, std::optional<BgrColour> colour = {});
    // An arc of that circle from angle `start` to angle `end` (radians, 0 pointing
    // right), counter-clockwise as seen on the screen: 5pi/4 to 3pi/4 crosses 0.
    // Equal angles draw the whole circle.
    void Circle(double x, double y, double r, std::optional<BgrColour> colour, double start,
                double end);
    // Print, TextWidth and TextHeight use the target's font (TargetFont).
    // Writes `text` in ForeColor with the top-left corner of its first line at the
    // current point, further lines below it. Then, as a printed line does, the current
    // point goes to the left edge (ScaleLeft) just below the text.
    void Print(const QString &text);
    // Size of `text` in the units of the scale: the width is never negative,
    // the height has the sign of ScaleHeight (one line per line of text).
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    // `text` broken at its blanks into lines no wider than `width` in the units of the
    // scale (a word wider than that keeps a line of its own); a non-breaking space
    // keeps its words on one line.
    QString Wrapped(const QString &text, double width) const;

protected:
    // The drawing area in device pixels.
    virtual QSizeF DeviceSize() const = 0;
    // Twips per device pixel across and down.
    virtual double DeviceTwipsX() const = 0;
    virtual double DeviceTwipsY() const = 0;
    // Device pixels per screen pixel (DrawWidth).
    virtual double DevicePixelsPerPixel() const = 0;
    // The device that measures text as it will be drawn, and the font of the text.
    virtual const QPaintDevice *TextDevice() const = 0;
    virtual QFont TargetFont() const = 0;
    // Runs `draw` with a painter on the drawing area, origin at its top-left corner,
    // one unit per device pixel; nothing when the target cannot be painted.
    virtual void Paint(const std::function<void(QPainter &)> &draw) = 0;

    // Device coordinates of a point of the scale, and the device pixel that holds it.
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    QPoint DevicePixel(double x, double y) const;

private:
    QFont DrawingFont() const;
    int PenWidth() const;

    bool m_user = false;
    double m_left = 0.0, m_top = 0.0, m_width = 1.0, m_height = 1.0;
};

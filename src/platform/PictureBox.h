// A picture of the program's windows: the drawing model of PictureTarget on a
// persistent image that the widget shows whenever it repaints.
//
// - The drawing area is the inside of the frame; its scale is twips by default.
// - The image holds device pixels (at the screen's device-pixel ratio), so Point reads
//   what was drawn whatever that ratio is.
// - When the picture changes size, it calls its owner's drawing operation once for the
//   new size; the owner may decline (it returns false), and is then called again by
//   Redraw_IfDeclined. A picture that is hidden (on a page not in front) learns of a
//   new size only when it is shown, or when its drawing is read (image, Point): the
//   owner draws it then, so that what is read always has the picture's size.
// - Mouse events carry the button, the shift state and the position in the picture's
//   scale: buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.
#pragma once

#include "platform/PictureTarget.h"

#include <QFrame>
#include <QImage>

#include <functional>

class PictureBox : public QFrame, public PictureTarget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Clears the drawing to the background colour, white, and puts the current point
    // at (0, 0).
    void Cls();
    // The colour of the pixel that holds (x, y), as 0xBBGGRR; -1 outside the picture.
    long Point(double x, double y) const;
    // The drawing as shown, in device pixels with the device-pixel ratio set.
    QImage image() const;
    // Puts the drawing on the clipboard as a bitmap.
    void Copy_ToClipboard() const;

    // One device pixel across and down, in the units of the scale: the step of a search
    // pixel by pixel around a point.
    double DevicePixelWidth() const;
    double DevicePixelHeight() const;
    // Where a point of the scale lies in the widget's own coordinates, and the size in
    // units of the scale of a size in widget pixels: for placing a child widget inside
    // the picture in the picture's units.
    QPointF WidgetPoint(double x, double y) const;
    QSizeF ScaleSize(const QSizeF &pixels) const;

    // The owner's drawing operation, run after each change of size; it returns false
    // when it declines to draw now.
    void Set_OwnerDrawing(std::function<bool()> draw);
    // Runs the owner's drawing again when its last call after a change of size declined.
    void Redraw_IfDeclined();

signals:
    // Cls has cleared the drawing: what was shown over it no longer describes it.
    void Cleared();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // A press and release of the left button on the picture, and a double click.
    void Click();
    void DblClick();

protected:
    // PictureTarget
    QSizeF DeviceSize() const override;
    double DeviceTwipsX() const override;
    double DeviceTwipsY() const override;
    double DevicePixelsPerPixel() const override;
    const QPaintDevice *TextDevice() const override;
    QFont TargetFont() const override;
    void Paint(const std::function<void(QPainter &)> &draw) override;

    // QWidget
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QSize AreaPixels() const;
    // Sizes the image to the drawing area, keeping the drawing at its top-left corner
    // and white where the area grew.
    void EnsureImage() const;
    // A drawing about to be read whose picture changed size since it was drawn (while
    // hidden) is drawn again by the owner at the new size.
    void Catch_UpSize() const;
    void EmitMouse(void (PictureBox::*signal)(int, int, double, double), int button,
                   const QMouseEvent *event);

    mutable QImage m_image;
    mutable QSize m_ownerSize;
    mutable bool m_declined = false;
    bool m_pressed = false;
    std::function<bool()> m_owner;
};

/*
 * Backs a framed widget with a persistent RGB32 image held in device pixels. Drawing calls from
 * PictureTarget paint into that image through Paint, and paintEvent copies it onto the contents
 * area, scaled back by the device-pixel ratio. EnsureImage keeps the image sized to the area and
 * its resolution matched to the screen. resizeEvent and Catch_UpSize call the owner's drawing when
 * the size changes. Mouse positions are mapped into the current scale before being emitted with
 * the signals.
 */
#include "platform/PictureBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

// Packs the Qt buttons into the 1/2/4 code; for example, left plus middle gives 5.
int ButtonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

// Packs the modifiers in the same way; for example, Shift plus Ctrl gives 3.
int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // With tracking on, MouseMove also fires when no button is held, and its button code is then
    // 0.
    setMouseTracking(true);
}

// ---- the image ------------------------------------------------------------------------

QSize PictureBox::AreaPixels() const
{
    // The logical contents size times the ratio, rounded and never negative; for example, 200x100
    // at ratio 1.5 gives 300x150.
    const QSize area = contentsRect().size();
    const qreal ratio = devicePixelRatio();
    return QSize(std::max(0, int(std::lround(area.width() * ratio))),
                 std::max(0, int(std::lround(area.height() * ratio))));
}

void PictureBox::EnsureImage() const
{
    // At least 1x1, so the image is never null, even for an empty area.
    const QSize want = AreaPixels().expandedTo(QSize(1, 1));
    // On a size change the old drawing is copied to the top-left of a new white image. Shrinking
    // crops it, and growing leaves white on the right and bottom.
    if (m_image.size() != want) {
        QImage grown(want, QImage::Format_RGB32);
        grown.fill(Qt::white);
        if (!m_image.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, m_image);
        }
        m_image = grown;
    }
    // Text is measured and drawn at the screen's resolution in device pixels.
    const qreal ratio = devicePixelRatio();
    // Dots per metre is dots per inch over 0.0254; for example, 96 dpi at ratio 2 gives 192 /
    // 0.0254 ≈ 7559. Font metrics taken on the image follow this value.
    const int dpmX = int(std::lround(logicalDpiX() * ratio / 0.0254));
    const int dpmY = int(std::lround(logicalDpiY() * ratio / 0.0254));
    if (m_image.dotsPerMeterX() != dpmX)
        m_image.setDotsPerMeterX(dpmX);
    if (m_image.dotsPerMeterY() != dpmY)
        m_image.setDotsPerMeterY(dpmY);
}

QSizeF PictureBox::DeviceSize() const { return QSizeF(AreaPixels()); }

// Twips per device pixel is 1440 twips per inch over device pixels per inch; for example, 96 dpi
// at ratio 1 gives 15.
double PictureBox::DeviceTwipsX() const { return 1440.0 / (logicalDpiX() * devicePixelRatio()); }

double PictureBox::DeviceTwipsY() const { return 1440.0 / (logicalDpiY() * devicePixelRatio()); }

double PictureBox::DevicePixelsPerPixel() const { return devicePixelRatio(); }

const QPaintDevice *PictureBox::TextDevice() const
{
    // Text is measured on the image itself, so the metrics use the resolution that EnsureImage
    // set.
    EnsureImage();
    return &m_image;
}

QFont PictureBox::TargetFont() const { return font(); }

void PictureBox::Paint(const std::function<void(QPainter &)> &draw)
{
    EnsureImage();
    {
        // Antialiasing is off, so drawn pixels take exactly the pen colour that Point later reads
        // back.
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        draw(p);
    }
    update(contentsRect());
}

void PictureBox::Cls()
{
    EnsureImage();
    m_image.fill(Qt::white);
    CurrentX = 0.0;
    CurrentY = 0.0;
    update(contentsRect());
    emit Cleared();
}

long PictureBox::Point(double x, double y) const
{
    // A stale size is caught up first, so the coordinates are mapped against the same area the
    // owner last drew on.
    Catch_UpSize();
    EnsureImage();
    const QPoint at = DevicePixel(x, y);
    const QSize area = AreaPixels();
    // The bounds are those of the area, not of the image, which stays at least 1x1 even when the
    // area is empty.
    if (at.x() < 0 || at.y() < 0 || at.x() >= area.width() || at.y() >= area.height())
        return -1;
    return long(Mod_Vorlix::BgrOf(QColor(m_image.pixel(at))));
}

QImage PictureBox::image() const
{
    Catch_UpSize();
    EnsureImage();
    // The copy is cut to the area in device pixels. Setting the ratio makes it display at the
    // widget's logical size.
    QImage shown = m_image.copy(QRect(QPoint(0, 0), AreaPixels()));
    shown.setDevicePixelRatio(devicePixelRatio());
    return shown;
}

void PictureBox::Copy_ToClipboard() const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image());
}

double PictureBox::DevicePixelWidth() const
{
    const double w = DeviceSize().width();
    // With no area, the size of a device pixel in twips is used instead. With the default scale
    // and 300 pixels across, ScaleWidth is 4500 twips, which gives 15.
    return w > 0 ? ScaleWidth() / w : DeviceTwipsX();
}

double PictureBox::DevicePixelHeight() const
{
    const double h = DeviceSize().height();
    return h > 0 ? ScaleHeight() / h : DeviceTwipsY();
}

QPointF PictureBox::WidgetPoint(double x, double y) const
{
    const qreal ratio = devicePixelRatio();
    // Device coordinates divided by the ratio become logical pixels, which are then offset by the
    // origin of the contents rectangle.
    return QPointF(contentsRect().topLeft()) + QPointF(DeviceX(x), DeviceY(y)) / ratio;
}

QSizeF PictureBox::ScaleSize(const QSizeF &pixels) const
{
    const qreal ratio = devicePixelRatio();
    // Widget pixels times the ratio give device pixels, and those times the scale units per device
    // pixel give the size in the scale.
    return QSizeF(pixels.width() * ratio * DevicePixelWidth(),
                  pixels.height() * ratio * DevicePixelHeight());
}

// ---- size and owner -----------------------------------------------------------------------

void PictureBox::Set_OwnerDrawing(std::function<bool()> draw)
{
    m_owner = std::move(draw);
    // A new owner is not called here, and it starts with no refused draw pending.
    m_declined = false;
}

void PictureBox::Redraw_IfDeclined()
{
    // A successful call clears the flag, while a second refusal keeps it set.
    if (m_declined && m_owner)
        m_declined = !m_owner();
}

void PictureBox::Catch_UpSize() const
{
    // A hidden widget gets its resize event only when shown; its drawing, made at the
    // image's size, would be read stale in the meantime.
    if (!m_owner || m_image.isNull() || m_image.size() == AreaPixels().expandedTo(QSize(1, 1)))
        return;
    // m_ownerSize is updated here, so the resize event that arrives once the picture is shown
    // finds the size unchanged and does not call the owner again.
    EnsureImage();
    m_ownerSize = AreaPixels();
    m_declined = !m_owner();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The image is resized before the owner is called, so the owner draws at the new size.
    EnsureImage();
    const QSize size = AreaPixels();
    // A resize to the same device size, or to one already caught up by Catch_UpSize, does not call
    // the owner.
    if (size == m_ownerSize)
        return;
    m_ownerSize = size;
    if (m_owner)
        m_declined = !m_owner();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    EnsureImage();
    QPainter p(this);
    const QRect area = contentsRect();
    // The clip keeps the image off the frame's border.
    p.setClipRect(area);
    const qreal ratio = devicePixelRatio();
    // The image is drawn at its device size divided by the ratio, so each image pixel lands on one
    // device pixel.
    p.drawImage(QRectF(area.topLeft(), QSizeF(m_image.size()) / ratio), m_image);
}

// ---- mouse ----------------------------------------------------------------------------------

void PictureBox::EmitMouse(void (PictureBox::*signal)(int, int, double, double), int button,
                           const QMouseEvent *event)
{
    // The position is taken relative to the contents origin in device pixels, then mapped linearly
    // into the scale. With the default scale at 15 twips per pixel, device x 20 gives 0 + 20 × 15
    // = 300.
    const QPointF at = (event->position() - QPointF(contentsRect().topLeft())) * devicePixelRatio();
    const QSizeF area = DeviceSize();
    const double x = area.width() > 0 ? ScaleLeft() + at.x() * ScaleWidth() / area.width()
                                      : ScaleLeft();
    const double y = area.height() > 0 ? ScaleTop() + at.y() * ScaleHeight() / area.height()
                                       : ScaleTop();
    emit(this->*signal)(button, ShiftCode(event->modifiers()), x, y);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms Click.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    EmitMouse(&PictureBox::MouseDown, ButtonCode(event->button()), event);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    // button() is the button that changed state, while buttons() here is the whole set currently
    // held.
    EmitMouse(&PictureBox::MouseMove, ButtonCode(event->buttons()), event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    EmitMouse(&PictureBox::MouseUp, ButtonCode(event->button()), event);
    // Click needs a left release after a left press, with the pointer still inside the whole
    // widget rectangle, frame included.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint()))
            emit Click();
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click raises only the double click; its release
    // raises MouseUp and no click.
    m_pressed = false;
    // Only the left button emits DblClick, and no MouseDown is emitted for this second press.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

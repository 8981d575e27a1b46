/*
 * Adapts a QPrinter held by reference to PictureTarget. A single QPainter is begun on the first
 * drawing call and ended by EndDoc, which the destructor also calls. A failed begin is remembered,
 * so later calls draw nothing.
 */
#include "platform/PicturePrinter.h"

#include <QPainter>
#include <QPrinter>

PicturePrinter::PicturePrinter(QPrinter &printer) : m_printer(printer) {}

PicturePrinter::~PicturePrinter() { EndDoc(); }

QPainter *PicturePrinter::Painter()
{
    // After a failure m_failed stops further begin attempts, and every later call returns nullptr.
    if (!m_painter && !m_failed) {
        auto painter = std::make_unique<QPainter>();
        if (painter->begin(&m_printer)) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, false);
            m_painter = std::move(painter);
        } else {
            m_failed = true;
        }
    }
    return m_painter.get();
}

void PicturePrinter::Paint(const std::function<void(QPainter &)> &draw)
{
    if (QPainter *p = Painter()) {
        // save and restore keep one drawing's pen, brush and font from carrying over into the next
        // drawing on the shared painter.
        p->save();
        draw(*p);
        p->restore();
    }
}

bool PicturePrinter::EndDoc()
{
    if (!m_painter)
        return false;
    const bool ended = m_painter->end();
    // After the reset a second EndDoc, including the destructor's, returns false and does nothing.
    m_painter.reset();
    return ended;
}

QSizeF PicturePrinter::DeviceSize() const
{
    return QSizeF(m_printer.width(), m_printer.height());
}

double PicturePrinter::DeviceTwipsX() const
{
    const int dpi = m_printer.logicalDpiX();
    // Without a resolution, one twip per device unit is assumed.
    return dpi > 0 ? 1440.0 / dpi : 1.0;
}

double PicturePrinter::DeviceTwipsY() const
{
    const int dpi = m_printer.logicalDpiY();
    return dpi > 0 ? 1440.0 / dpi : 1.0;
}

// For example, a 600 dpi printer gives 6.25 device pixels per screen pixel, so DrawWidth 1 becomes
// a pen 6 pixels wide.
double PicturePrinter::DevicePixelsPerPixel() const { return m_printer.logicalDpiX() / 96.0; }

const QPaintDevice *PicturePrinter::TextDevice() const { return &m_printer; }

QFont PicturePrinter::TargetFont() const { return Font; }

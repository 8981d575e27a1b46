// The printer as a drawing target: the same calls and scale as a picture, on the
// printable area of the page. The document starts with the first drawing call and
// ends with EndDoc; the target does not own the printer.
//
// A screen pixel of DrawWidth is 1/96 inch on paper, so that lines keep the weight
// they have on the screen.
#pragma once

#include "platform/PictureTarget.h"

#include <QFont>

#include <memory>

class QPainter;
class QPrinter;

class PicturePrinter : public PictureTarget {
public:
    explicit PicturePrinter(QPrinter &printer);
    ~PicturePrinter() override;

    QFont Font; // font of Print

    // Ends the document and hands it to the printer. False when nothing could be
    // printed (the printer would not start, or nothing was drawn).
    bool EndDoc();

protected:
    QSizeF DeviceSize() const override;
    double DeviceTwipsX() const override;
    double DeviceTwipsY() const override;
    double DevicePixelsPerPixel() const override;
    const QPaintDevice *TextDevice() const override;
    QFont TargetFont() const override;
    void Paint(const std::function<void(QPainter &)> &draw) override;

private:
    // The painter of the document, begun on first use; nullptr when it cannot begin.
    QPainter *Painter();

    QPrinter &m_printer;
    std::unique_ptr<QPainter> m_painter;
    bool m_failed = false;
};

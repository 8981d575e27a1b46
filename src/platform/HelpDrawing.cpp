#include "platform/HelpDrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <cmath>

namespace HelpDrawing {

const QColor Ink(20, 20, 20);
const QColor LoadColour(0, 75, 190);
const QColor RestraintColour(175, 30, 30);
const QColor DimColour(95, 95, 95);
const QColor SteelFill(214, 222, 233);

QPointF unit(QPointF v)
{
    const qreal n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(1, 0);
}

void arrowHead(QPainter &p, QPointF tip, QPointF direction, const QColor &colour, qreal length,
               qreal half)
{
    const QPointF d = unit(direction);
    const QPointF n(-d.y(), d.x());
    const QPolygonF head{tip, tip - d * length + n * half, tip - d * length - n * half};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width)
{
    const QPointF d = unit(to - from);
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to - d * 6);
    p.restore();
    arrowHead(p, to, d, colour);
}

// Rich text (HTML, for subscripts and primes) anchored at a point with an alignment.
void label(QPainter &p, QPointF at, const QString &html, Qt::Alignment align,
           const QColor &colour, int pixelSize)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    doc.setDefaultFont(f);
    doc.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(colour.name()));
    doc.setHtml(QStringLiteral("<body>%1</body>").arg(html));
    const QSizeF s(doc.idealWidth(), doc.size().height());
    QPointF tl = at;
    if (align & Qt::AlignHCenter)
        tl.rx() -= s.width() / 2;
    else if (align & Qt::AlignRight)
        tl.rx() -= s.width();
    if (align & Qt::AlignVCenter)
        tl.ry() -= s.height() / 2;
    else if (align & Qt::AlignBottom)
        tl.ry() -= s.height();
    p.save();
    p.translate(tl);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, colour);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

// Horizontal dimension line from xa to xb at height y, with its label above or below it.
void dimension(QPainter &p, qreal xa, qreal xb, qreal y, const QString &html, bool labelBelow)
{
    p.save();
    p.setPen(QPen(DimColour, 1));
    p.drawLine(QPointF(xa, y - 5), QPointF(xa, y + 5));
    p.drawLine(QPointF(xb, y - 5), QPointF(xb, y + 5));
    p.drawLine(QPointF(xa + 4, y), QPointF(xb - 4, y));
    p.restore();
    arrowHead(p, QPointF(xa, y), QPointF(-1, 0), DimColour, 7, 2.8);
    arrowHead(p, QPointF(xb, y), QPointF(1, 0), DimColour, 7, 2.8);
    if (labelBelow)
        label(p, QPointF((xa + xb) / 2, y + 2), html, Qt::AlignHCenter | Qt::AlignTop, DimColour, 12);
    else
        label(p, QPointF((xa + xb) / 2, y - 1), html, Qt::AlignHCenter | Qt::AlignBottom, DimColour, 12);
}

// Vertical dimension line from ya to yb at abscissa x, with its label on the right (or left).
void vdimension(QPainter &p, qreal x, qreal ya, qreal yb, const QString &html, bool labelLeft)
{
    p.save();
    p.setPen(QPen(DimColour, 1));
    p.drawLine(QPointF(x - 5, ya), QPointF(x + 5, ya));
    p.drawLine(QPointF(x - 5, yb), QPointF(x + 5, yb));
    const qreal s = yb > ya ? 1 : -1;
    p.drawLine(QPointF(x, ya + 4 * s), QPointF(x, yb - 4 * s));
    p.restore();
    arrowHead(p, QPointF(x, ya), QPointF(0, -s), DimColour, 7, 2.8);
    arrowHead(p, QPointF(x, yb), QPointF(0, s), DimColour, 7, 2.8);
    if (labelLeft)
        label(p, QPointF(x - 5, (ya + yb) / 2), html, Qt::AlignRight | Qt::AlignVCenter, DimColour, 12);
    else
        label(p, QPointF(x + 5, (ya + yb) / 2), html, Qt::AlignLeft | Qt::AlignVCenter, DimColour, 12);
}

// Two arrows pointing at the faces from outside; the label beyond the second one, or
// beside the middle of the plate when its alignment is vertically centred.
void thinDimension(QPainter &p, QPointF a, QPointF b, const QString &html, Qt::Alignment align)
{
    const QPointF d = unit(b - a);
    p.save();
    p.setPen(QPen(DimColour, 1));
    p.drawLine(a - d * 14, b + d * 14);
    p.restore();
    arrowHead(p, a, d, DimColour, 7, 2.8);
    arrowHead(p, b, -d, DimColour, 7, 2.8);
    if ((align & Qt::AlignVCenter) && std::abs(d.x()) < 0.5)
        label(p, (a + b) / 2 + QPointF(4, 0), html, align, DimColour, 12);
    else
        label(p, b + d * 16, html, align, DimColour, 12);
}

// A thin dashed reference line.
void dashed(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(DimColour, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// A point marked by a small circle with its name beside it.
void point(QPainter &p, QPointF c, const QString &name, bool filled, QPointF labelOffset,
           Qt::Alignment align)
{
    p.save();
    p.setPen(QPen(Ink, 1.3));
    p.setBrush(filled ? QBrush(Ink) : QBrush(Qt::white));
    p.drawEllipse(c, 3.2, 3.2);
    p.restore();
    label(p, c + labelOffset, name, align);
}

void section(QPainter &p, qreal cx, qreal top, const Plates &s)
{
    // The outline clockwise from the upper flange's top-left corner; each root fillet is
    // a quarter circle whose centre lies off the web and the flange by its radius.
    const qreal bottom = top + s.h;
    const qreal underTop = top + s.tTop, overBottom = bottom - s.tBot;
    const qreal webR = cx + s.tw / 2, webL = cx - s.tw / 2;
    auto fillet = [](QPainterPath &path, QPointF centre, qreal r, qreal startDeg) {
        if (r > 0)
            path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), startDeg, 90);
    };
    QPainterPath path;
    path.moveTo(cx - s.bTop / 2, top);
    path.lineTo(cx + s.bTop / 2, top);
    path.lineTo(cx + s.bTop / 2, underTop);
    path.lineTo(webR + s.rTop, underTop);
    fillet(path, QPointF(webR + s.rTop, underTop + s.rTop), s.rTop, 90);
    path.lineTo(webR, overBottom - s.rBot);
    fillet(path, QPointF(webR + s.rBot, overBottom - s.rBot), s.rBot, 180);
    path.lineTo(cx + s.bBot / 2, overBottom);
    path.lineTo(cx + s.bBot / 2, bottom);
    path.lineTo(cx - s.bBot / 2, bottom);
    path.lineTo(cx - s.bBot / 2, overBottom);
    path.lineTo(webL - s.rBot, overBottom);
    fillet(path, QPointF(webL - s.rBot, overBottom - s.rBot), s.rBot, 270);
    path.lineTo(webL, underTop + s.rTop);
    fillet(path, QPointF(webL - s.rTop, underTop + s.rTop), s.rTop, 0);
    path.lineTo(cx - s.bTop / 2, underTop);
    path.closeSubpath();
    p.save();
    p.setPen(QPen(Ink, 1.3));
    p.setBrush(SteelFill);
    p.drawPath(path);
    p.restore();
}

SectionMarks section(QPainter &p, qreal cx, qreal top, qreal h, qreal scale)
{
    const qreal tf = 8 * scale;
    section(p, cx, top, Plates{h, 62 * scale, tf, 40 * scale, tf, 6 * scale, 0, 0});
    // S lies nearer the wider flange than G does.
    return {top + h * 0.30, top + h * 0.44};
}

} // namespace HelpDrawing

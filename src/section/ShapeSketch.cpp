#include "section/ShapeSketch.h"

#include "platform/HelpDrawing.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace ShapeSketch {

namespace {

using namespace HelpDrawing;

const QSize SketchSize(184, 200);

// The plates of each shape as sketched (pixels).
HelpDrawing::Plates ShapePlates(int page)
{
    const qreal h = 126, tw = 7;
    switch (page) {
    case 0: return {h, 92, 10, 92, 10, tw, 8, 8};
    case 1: return {h, 104, 12, 64, 9, tw, 8, 7};
    case 2: return {h, 96, 11, tw, 0, tw, 8, 0};
    default: return {h, tw, 0, 96, 11, tw, 0, 8};
    }
}

// A field's name as a sketch label: "b", "f1" gives b with the subscript f1.
QString Name(const char *letter, const char *index)
{
    return QString::fromLatin1(letter) + (*index ? QStringLiteral("<sub>%1</sub>").arg(QLatin1String(index))
                                                 : QString());
}

// The fillet's radius, pointed at from the open corner beside it: upper fillets on the
// right of the web (below the flange), lower ones on the right above the flange.
void Radius(QPainter &p, QPointF centre, qreal r, bool upper, const QString &name)
{
    const qreal c = std::sqrt(0.5);
    const QPointF out(c, upper ? c : -c); // from the fillet's centre into the open corner
    const QPointF onArc = centre - out * r;
    const QPointF from = centre + out * 16;
    arrow(p, from, onArc, DimColour, 1.0);
    label(p, from + QPointF(1, 0), name, Qt::AlignLeft | (upper ? Qt::AlignTop : Qt::AlignBottom),
          DimColour, 12);
}

} // namespace

QImage Sketch(int page)
{
    if (page < 0 || page >= Nb_Shapes)
        return QImage();
    QImage img(SketchSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const Plates s = ShapePlates(page);
    const qreal cx = 92, top = 34, bottom = top + s.h;
    // The flanges the page's fields describe: the lower one of the doubly symmetric I
    // is the upper one's copy.
    const bool upperFlange = page != 3, lowerFlange = page == 1 || page == 3;
    const char *one = page == 1 ? "f1" : "f";
    const char *two = page == 1 ? "f2" : "f";
    const char *rOne = page == 1 ? "1" : "";
    const char *rTwo = page == 1 ? "2" : "";
    section(p, cx, top, s);

    // h on the left, from the widest flange's edges.
    const qreal xh = cx - std::max(s.bTop, s.bBot) / 2 - 16;
    dashed(p, QPointF(cx - s.bTop / 2, top), QPointF(xh - 4, top));
    dashed(p, QPointF(cx - s.bBot / 2, bottom), QPointF(xh - 4, bottom));
    vdimension(p, xh, top, bottom, QStringLiteral("h"), true);

    // tw across the web, below mid-height.
    const qreal yw = top + s.h * 0.58;
    thinDimension(p, QPointF(cx - s.tw / 2, yw), QPointF(cx + s.tw / 2, yw), Name("t", "w"),
                  Qt::AlignLeft | Qt::AlignVCenter);

    if (upperFlange) {
        dimension(p, cx - s.bTop / 2, cx + s.bTop / 2, top - 10, Name("b", one));
        const qreal x = cx + s.bTop / 2 + 10;
        dashed(p, QPointF(cx + s.bTop / 2, top + s.tTop), QPointF(x + 4, top + s.tTop));
        thinDimension(p, QPointF(x, top), QPointF(x, top + s.tTop), Name("t", one),
                      Qt::AlignLeft | Qt::AlignVCenter);
        Radius(p, QPointF(cx + s.tw / 2 + s.rTop, top + s.tTop + s.rTop), s.rTop, true, Name("r", rOne));
    }
    if (lowerFlange) {
        dimension(p, cx - s.bBot / 2, cx + s.bBot / 2, bottom + 10, Name("b", two), true);
        const qreal x = cx + s.bBot / 2 + 10;
        dashed(p, QPointF(cx + s.bBot / 2, bottom - s.tBot), QPointF(x + 4, bottom - s.tBot));
        thinDimension(p, QPointF(x, bottom), QPointF(x, bottom - s.tBot), Name("t", two),
                      Qt::AlignLeft | Qt::AlignVCenter);
        Radius(p, QPointF(cx + s.tw / 2 + s.rBot, bottom - s.tBot - s.rBot), s.rBot, false,
               Name("r", rTwo));
    }
    return img;
}

QIcon Icon(int page)
{
    if (page < 0 || page >= Nb_Shapes)
        return QIcon();
    // 20 pixels deep; a plate never thinner than what shows at that size.
    const qreal scale = 0.16;
    const Plates s = ShapePlates(page);
    const Plates small{s.h * scale, s.bTop * scale, std::max(s.tTop * scale, s.tTop > 0 ? 2.0 : 0.0),
                       s.bBot * scale, std::max(s.tBot * scale, s.tBot > 0 ? 2.0 : 0.0),
                       std::max(s.tw * scale, 1.6), 0, 0};
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    section(p, 12, (24 - small.h) / 2, small);
    return QIcon(pixmap);
}

} // namespace ShapeSketch

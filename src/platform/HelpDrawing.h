// Drawing helpers of the sketches: the help pictures and the section-shape sketches
// of the main window share them, so that a section, its dimension lines and its
// labels look the same everywhere. Antialiased QPainter drawing on images; nothing
// here is read back pixel by pixel.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

namespace HelpDrawing {

extern const QColor Ink;
extern const QColor LoadColour;
extern const QColor RestraintColour;
extern const QColor DimColour;
extern const QColor SteelFill;

// The unit vector along v (to the right when v is null).
QPointF unit(QPointF v);

void arrowHead(QPainter &p, QPointF tip, QPointF direction, const QColor &colour, qreal length = 9,
               qreal half = 3.5);
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width = 1.6);

// Rich text (HTML, for subscripts and primes) anchored at a point with an alignment.
void label(QPainter &p, QPointF at, const QString &html, Qt::Alignment align,
           const QColor &colour = Ink, int pixelSize = 13);

// Horizontal dimension line from xa to xb at height y, with its label above it (below
// it when labelBelow).
void dimension(QPainter &p, qreal xa, qreal xb, qreal y, const QString &html, bool labelBelow = false);
// Vertical dimension line from ya to yb at abscissa x, with its label on the right (or left).
void vdimension(QPainter &p, qreal x, qreal ya, qreal yb, const QString &html, bool labelLeft = false);
// A dimension of a plate too thin to hold its arrows between its faces: two arrows
// pointing at the faces from outside, along the line from a to b (a and b on the faces),
// and the label beyond the arrow at b; a vertical one with a vertically centred
// alignment has its label beside the middle of the plate.
void thinDimension(QPainter &p, QPointF a, QPointF b, const QString &html, Qt::Alignment align);

// A thin dashed reference line.
void dashed(QPainter &p, QPointF a, QPointF b);

// A point marked by a small circle with its name beside it.
void point(QPainter &p, QPointF c, const QString &name, bool filled, QPointF labelOffset,
           Qt::Alignment align);

// The plates of a sketched I or T section, in pixels: overall height h, upper flange
// bTop x tTop, lower flange bBot x tBot, web tw, root radii rTop and rBot. A T section
// has a flange of zero thickness (its width that of the web, its radius 0).
struct Plates {
    qreal h, bTop, tTop, bBot, tBot, tw, rTop, rBot;
};

// Heights of the shear centre S and the centroid G of a sketched section.
struct SectionMarks {
    qreal yS, yG;
};

// The section filled and outlined, centred on cx, from `top` down by its height, with
// quarter-circle root fillets where the radii are not 0.
void section(QPainter &p, qreal cx, qreal top, const Plates &plates);

// The help pictures' mono-symmetric I (the wider flange on top) centred on cx, from
// `top` down by h; returns where its S and G are drawn.
SectionMarks section(QPainter &p, qreal cx, qreal top, qreal h, qreal scale = 1.0);

} // namespace HelpDrawing

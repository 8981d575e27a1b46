/*
 * Draws seven sketches of sign conventions with QPainter into white images of fixed sizes, and
 * shows one at a time in a single tool window. Picture maps a number from 1 to 7 to a drawing
 * function. Each function starts from blank(index) and combines the HelpDrawing primitives with
 * the local helpers for supports, springs, arcs and ground. instance creates the window on first
 * use, and Form_Load then renders all seven pictures once into Lst_Images. Affiche_HelpImage shows
 * one stored picture, reparents the window to the owner's top-level window and centres it there.
 */
#include "dialogs/Frm_Help.h"

#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/HelpDrawing.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

// ---------------------------------------------------------------------------------------
// The seven pictures. Conventions shown: elevation with x to the right and z upwards;
// heights z from the shear centre S, positive upwards; loads positive upwards; moments
// positive anticlockwise in the elevation; θ right-handed about x (anticlockwise in a
// section seen with x towards the viewer, y to the right); v′ = dv/dx, θ′ = dθ/dx.
// ---------------------------------------------------------------------------------------
namespace {

using namespace HelpDrawing;

// Pixel sizes indexed by picture number minus one, since blank reads Sizes[index - 1]. For
// example, picture 5 is 454 by 338. The coordinates hard-coded in each drawing function are laid
// out to fit inside these sizes.
const QSize Sizes[Frm_Help::Nb_Images] = {{432, 217}, {419, 202}, {355, 166}, {415, 154},
                                          {454, 338}, {447, 335}, {192, 214}};

// Arc of radius r around c from startDeg over spanDeg (positive: anticlockwise on the
// page), with an arrow head at its end.
void arcArrow(QPainter &p, QPointF c, qreal r, qreal startDeg, qreal spanDeg, const QColor &colour,
              qreal width = 1.6)
{
    // The pen is saved and restored so the caller's pen comes back. The arrow head is drawn after
    // the restore with its own colour.
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Stops the arc short of its end by an angle equal to 6 pixels of arc length, so the head
    // covers the tip instead of the line running through it. The sign is opposite to the span, so
    // the arc is always shortened. Example: with r = 20 the angle is 6/20 rad, about 17.2°, so a
    // span of 290° is drawn as about 272.8°.
    const qreal shorten = (spanDeg > 0 ? -1 : 1) * qRadiansToDegrees(6.0 / r);
    // drawArc takes angles in sixteenths of a degree, counted anticlockwise from the three o'clock
    // direction, hence the factor of 16 and the rounding.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(startDeg * 16),
              qRound((spanDeg + shorten) * 16));
    p.restore();
    const qreal a = qDegreesToRadians(startDeg + spanDeg);
    // The sine is negated because page y grows downwards while the angles run anticlockwise on the
    // page.
    const QPointF tip = c + QPointF(r * std::cos(a), -r * std::sin(a));
    // The direction of travel at the arc's end. For an anticlockwise span, the derivative of (cos
    // a, −sin a) is (−sin a, −cos a). For a clockwise span it is the opposite, so the head always
    // points along the motion.
    const QPointF tangent = spanDeg > 0 ? QPointF(-std::sin(a), -std::cos(a))
                                        : QPointF(std::sin(a), std::cos(a));
    arrowHead(p, tip, tangent, colour);
}

// A hatched fixed ground along a–b, hatched on the side of `outside`.
void ground(QPainter &p, QPointF a, QPointF b, QPointF outside)
{
    p.save();
    p.setPen(QPen(Ink, 1.6));
    p.drawLine(a, b);
    p.setPen(QPen(Ink, 1));
    // d is the unit direction along the ground line. o is a 7-pixel step towards the hatched side.
    const QPointF d = unit(b - a);
    const QPointF o = unit(outside) * 7;
    const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // One tick every 6 pixels, starting 3 pixels from a. Each tick runs 7 pixels outwards and
    // leans 5 pixels back along the line, which gives the slanted hatching.
    for (qreal t = 3; t < length; t += 6) {
        const QPointF q = a + d * t;
        p.drawLine(q, q + o - d * 5);
    }
    p.restore();
}

// A linear spring from a to b (zigzag between short straight ends).
void spring(QPainter &p, QPointF a, QPointF b, const QColor &colour, int zigs = 7, qreal amp = 5)
{
    const QPointF d = b - a;
    // n is perpendicular to a–b with length amp. The zigzag peaks alternate between +n and −n.
    const QPointF n = unit(QPointF(-d.y(), d.x())) * amp;
    QPolygonF line;
    // The first and last 20% of the length are straight. The zigs fill the middle 60% at evenly
    // spaced centres: with 7 zigs, the first peak is at 0.2 + 0.6 × 0.5/7 ≈ 0.243 of the length,
    // on the +n side.
    line << a << a + d * 0.2;
    for (int i = 1; i <= zigs; ++i)
        line << a + d * (0.2 + 0.6 * (i - 0.5) / zigs) + (i % 2 ? n : -n);
    line << a + d * 0.8 << b;
    p.save();
    p.setPen(QPen(colour, 1.5));
    p.drawPolyline(line);
    p.restore();
}

// A rotational spring: a spiral around c whose outer end runs to `anchor`.
void spiralSpring(QPainter &p, QPointF c, qreal r0, qreal r1, QPointF anchor, const QColor &colour)
{
    QPolygonF line;
    const qreal turns = 1.75;
    // The start angle is chosen so that the last spiral point (t = 1, angle = start + 1.75 turns)
    // points from c towards the anchor. The page y is negated so atan2 works in anticlockwise
    // angles. The final line to the anchor then leaves the spiral radially.
    const qreal start = std::atan2(-(anchor.y() - c.y()), anchor.x() - c.x()) - turns * 2 * M_PI;
    // 81 points over 1.75 turns, with the radius growing linearly from r0 to r1.
    for (int i = 0; i <= 80; ++i) {
        const qreal t = i / 80.0;
        const qreal a = start + t * turns * 2 * M_PI;
        const qreal r = r0 + (r1 - r0) * t;
        line << c + QPointF(r * std::cos(a), -r * std::sin(a));
    }
    line << anchor;
    p.save();
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.restore();
}

void simpleSupport(QPainter &p, QPointF at)
{
    // A triangle with its apex at `at`, 14 pixels wide and 12 high. The white fill hides anything
    // drawn behind it. The ground line sits 2 pixels below the base and is 22 pixels wide.
    const QPolygonF tri{at, at + QPointF(-7, 12), at + QPointF(7, 12)};
    p.save();
    p.setPen(QPen(Ink, 1.3));
    p.setBrush(Qt::white);
    p.drawPolygon(tri);
    p.setPen(QPen(Ink, 1));
    p.drawLine(at + QPointF(-11, 14), at + QPointF(11, 14));
    p.restore();
}

void beam(QPainter &p, qreal xa, qreal xb, qreal y)
{
    p.save();
    // The flat cap makes the thick line end exactly at xa and xb, flush with the supports.
    p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(xa, y), QPointF(xb, y));
    p.restore();
}

// Axes of an elevation: x to the right, z upwards.
void axes(QPainter &p, QPointF o, const QString &right, const QString &up)
{
    arrow(p, o, o + QPointF(26, 0), DimColour, 1.2);
    // Up on the page is negative y, so the z arrow goes to −26.
    arrow(p, o, o + QPointF(0, -26), DimColour, 1.2);
    label(p, o + QPointF(29, 0), right, Qt::AlignLeft | Qt::AlignVCenter, DimColour, 12);
    label(p, o + QPointF(0, -29), up, Qt::AlignHCenter | Qt::AlignBottom, DimColour, 12);
}

// x pointing towards the viewer: a dot in a circle.
void towardsViewer(QPainter &p, QPointF c, const QString &name)
{
    p.save();
    p.setPen(QPen(DimColour, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 5, 5);
    p.setBrush(DimColour);
    p.drawEllipse(c, 1.6, 1.6);
    p.restore();
    label(p, c + QPointF(8, 0), name, Qt::AlignLeft | Qt::AlignVCenter, DimColour, 12);
}

// The section beside an elevation with the height z of the load's point above S.
void sectionWithLoadHeight(QPainter &p, qreal cx, qreal top, const QString &load)
{
    // section returns the page heights of S and G. The load point P is placed 14 pixels above the
    // section's top, and vdimension labels the distance from S's level to P as z.
    const SectionMarks m = section(p, cx, top, 92);
    const QPointF S(cx, m.yS), G(cx, m.yG), P(cx, top - 14);
    dashed(p, QPointF(cx - 40, m.yS), QPointF(cx + 48, m.yS));
    dashed(p, P, QPointF(cx + 48, P.y()));
    point(p, S, QStringLiteral("S"), true, QPointF(-8, 0), Qt::AlignRight | Qt::AlignVCenter);
    point(p, G, QStringLiteral("G"), false, QPointF(-8, 2), Qt::AlignRight | Qt::AlignVCenter);
    arrow(p, P, P + QPointF(0, -34), LoadColour);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(LoadColour);
    p.drawEllipse(P, 2.6, 2.6);
    p.restore();
    label(p, P + QPointF(6, -26), load, Qt::AlignLeft | Qt::AlignVCenter, LoadColour);
    vdimension(p, cx + 44, m.yS, P.y(), QStringLiteral("z"));
}

QImage blank(int index)
{
    // index is the picture number, 1 to 7. The image is filled white so each picture has an opaque
    // background behind the antialiased drawing.
    QImage img(Sizes[index - 1], QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

QImage distributedLoad()
{
    QImage img = blank(1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Pixel layout: A and B are the supports, y is the beam line, x1 and x2 are where the load
    // starts and ends, and l1 and l2 are the arrow lengths that stand for q1 and q2.
    const qreal A = 24, B = 292, y = 118, x1 = 86, x2 = 232, l1 = 26, l2 = 58;
    axes(p, QPointF(14, 40), QStringLiteral("x"), QStringLiteral("z"));
    // the load: arrows upwards from the beam, varying linearly from q1 to q2
    QPolygonF outline;
    // The load area sits 4 pixels above the beam, and its top edge rises from l1 at x1 to l2 at
    // x2.
    outline << QPointF(x1, y - 4) << QPointF(x1, y - 4 - l1) << QPointF(x2, y - 4 - l2)
            << QPointF(x2, y - 4);
    p.save();
    p.setPen(Qt::NoPen);
    // The load colour with alpha 28 out of 255, used as a faint fill under the arrows.
    p.setBrush(QColor(LoadColour.red(), LoadColour.green(), LoadColour.blue(), 28));
    p.drawPolygon(outline);
    p.setPen(QPen(LoadColour, 1.3));
    p.drawLine(outline[1], outline[2]);
    p.restore();
    // Seven arrows at t = 0, 1/6 … 1, so the first stands at x1 and the last at x2. Their lengths
    // are interpolated: at t = 0.5 the arrow reaches 26 + 0.5 × 32 = 42 pixels above the beam.
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const qreal t = i / qreal(n - 1);
        const qreal x = x1 + t * (x2 - x1);
        arrow(p, QPointF(x, y - 3), QPointF(x, y - 4 - (l1 + t * (l2 - l1))), LoadColour, 1.3);
    }
    label(p, QPointF(x1 - 5, y - 4 - l1), QStringLiteral("q<sub>1</sub>"),
          Qt::AlignRight | Qt::AlignVCenter, LoadColour);
    label(p, QPointF(x2 + 5, y - 4 - l2), QStringLiteral("q<sub>2</sub>"),
          Qt::AlignLeft | Qt::AlignVCenter, LoadColour);
    // The beam is drawn after the load fill, so the thick line lies on top of it.
    beam(p, A, B, y);
    simpleSupport(p, QPointF(A, y + 2));
    simpleSupport(p, QPointF(B, y + 2));
    // Extension lines drop to the dimension rows at y 150 and 168. The three dimensions all start
    // at A and stack downwards: x1, x2, then L at 186.
    dashed(p, QPointF(x1, y + 4), QPointF(x1, 150));
    dashed(p, QPointF(x2, y + 4), QPointF(x2, 168));
    dimension(p, A, x1, 150, QStringLiteral("x<sub>1</sub>"));
    dimension(p, A, x2, 168, QStringLiteral("x<sub>2</sub>"));
    dimension(p, A, B, 186, QStringLiteral("L"));
    // The label strings use HTML markup for subscripts, spaces and the > sign.
    label(p, QPointF(A, 200), QStringLiteral("x<sub>f1</sub> = x<sub>1</sub> / L &nbsp;&nbsp; "
                                             "x<sub>f2</sub> = x<sub>2</sub> / L &nbsp;&nbsp; "
                                             "q &gt; 0 ↑"),
          Qt::AlignLeft | Qt::AlignTop, Ink, 12);
    // The section is drawn to the right of the elevation, centred at x = 362.
    sectionWithLoadHeight(p, 362, 70, QStringLiteral("q"));
    return img;
}

QImage pointLoad()
{
    QImage img = blank(2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal A = 24, B = 282, y = 110, xF = 128;
    axes(p, QPointF(14, 40), QStringLiteral("x"), QStringLiteral("z"));
    // A single arrow 59 pixels long, pointing upwards from just above the beam, for a positive F.
    arrow(p, QPointF(xF, y - 3), QPointF(xF, y - 62), LoadColour, 1.8);
    label(p, QPointF(xF + 7, y - 52), QStringLiteral("F"), Qt::AlignLeft | Qt::AlignVCenter,
          LoadColour);
    beam(p, A, B, y);
    simpleSupport(p, QPointF(A, y + 2));
    simpleSupport(p, QPointF(B, y + 2));
    dashed(p, QPointF(xF, y + 4), QPointF(xF, 142));
    dimension(p, A, xF, 142, QStringLiteral("x"));
    dimension(p, A, B, 162, QStringLiteral("L"));
    label(p, QPointF(A, 180), QStringLiteral("x<sub>f</sub> = x / L &nbsp;&nbsp; F &gt; 0 ↑"),
          Qt::AlignLeft | Qt::AlignTop, Ink, 12);
    sectionWithLoadHeight(p, 350, 66, QStringLiteral("F"));
    return img;
}

QImage pointMoment()
{
    QImage img = blank(3);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal A = 24, B = 330, y = 82, xM = 138;
    axes(p, QPointF(14, 40), QStringLiteral("x"), QStringLiteral("z"));
    beam(p, A, B, y);
    simpleSupport(p, QPointF(A, y + 2));
    simpleSupport(p, QPointF(B, y + 2));
    // Starts at −60° and turns 290° anticlockwise around the load point, so the head ends at 230°.
    // The open circle shows that a positive M is anticlockwise.
    arcArrow(p, QPointF(xM, y), 20, -60, 290, LoadColour, 1.8);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(LoadColour);
    p.drawEllipse(QPointF(xM, y), 3, 3);
    p.restore();
    label(p, QPointF(xM + 24, y - 20), QStringLiteral("M"), Qt::AlignLeft | Qt::AlignVCenter,
          LoadColour);
    // The extension line starts 22 pixels below the beam, just outside the arc of radius 20.
    dashed(p, QPointF(xM, y + 22), QPointF(xM, 118));
    dimension(p, A, xM, 118, QStringLiteral("x"));
    dimension(p, A, B, 138, QStringLiteral("L"));
    label(p, QPointF(A, 147),
          QStringLiteral("x<sub>f</sub> = x / L &nbsp;&nbsp; M &gt; 0 ↺"),
          Qt::AlignLeft | Qt::AlignTop, Ink, 12);
    return img;
}

QImage endMoments()
{
    QImage img = blank(4);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal A = 96, B = 340, y = 66;
    axes(p, QPointF(14, 40), QStringLiteral("x"), QStringLiteral("z"));
    beam(p, A, B, y);
    simpleSupport(p, QPointF(A, y + 2));
    simpleSupport(p, QPointF(B, y + 2));
    // Both end moments are drawn anticlockwise over 200°. The left arc runs from 120° to 320°, and
    // the right arc from −60° to 140°, so each head lies beside its own support.
    arcArrow(p, QPointF(A, y), 22, 120, 200, LoadColour, 1.8);
    arcArrow(p, QPointF(B, y), 22, -60, 200, LoadColour, 1.8);
    label(p, QPointF(A + 16, y - 28), QStringLiteral("M<sub>1</sub>"),
          Qt::AlignLeft | Qt::AlignBottom, LoadColour);
    label(p, QPointF(B + 16, y - 28), QStringLiteral("M<sub>2</sub>"),
          Qt::AlignLeft | Qt::AlignBottom, LoadColour);
    dimension(p, A, B, 104, QStringLiteral("L"));
    label(p, QPointF(14, 116),
          QStringLiteral("M<sub>1</sub>, M<sub>2</sub> &gt; 0 ↺ &nbsp;&nbsp;&nbsp; −1 ≤ ψ ≤ 1"),
          Qt::AlignLeft | Qt::AlignTop, Ink, 12);
    // States how ψ is formed: minus the smaller end moment over the larger. When |M1| = |M2| the
    // second formula applies.
    label(p, QPointF(14, 134),
          QStringLiteral("ψ = −M<sub>1</sub> / M<sub>2</sub> &nbsp;(|M<sub>1</sub>| &lt; "
                         "|M<sub>2</sub>|) &nbsp;&nbsp; ψ = −M<sub>2</sub> / M<sub>1</sub> "
                         "&nbsp;(|M<sub>2</sub>| ≤ |M<sub>1</sub>|)"),
          Qt::AlignLeft | Qt::AlignTop, Ink, 12);
    return img;
}

// Plan of one end seen from above (x along the beam, y upwards on the page): the lateral
// spring Rv and the rotational spring Rv′, with the positive senses of v and v′.
void endPlan(QPainter &p, qreal xEnd, qreal y, bool leftEnd)
{
    // dir is +1 at the left end, so the beam runs to the right of xEnd. At the right end it runs
    // to the left, so in both cases the span stays inside the picture.
    const qreal dir = leftEnd ? 1 : -1; // towards the span
    beam(p, xEnd, xEnd + dir * 150, y);
    // lateral spring along y, down to the ground
    spring(p, QPointF(xEnd, y + 4), QPointF(xEnd, y + 62), RestraintColour);
    ground(p, QPointF(xEnd - 14, y + 62), QPointF(xEnd + 14, y + 62), QPointF(0, 1));
    label(p, QPointF(xEnd - dir * 10, y + 34), QStringLiteral("R<sub>v</sub>"),
          (leftEnd ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, RestraintColour);
    // rotational spring about z, its outer end fixed to the ground beside the end
    const QPointF c(xEnd, y);
    // The spiral's anchor sits 22 pixels towards the span and 46 pixels below the end.
    const QPointF anchor = c + QPointF(dir * 22, 46);
    spiralSpring(p, c, 4, 15, anchor, RestraintColour);
    ground(p, anchor + QPointF(-10, 0), anchor + QPointF(10, 0), QPointF(0, 1));
    label(p, anchor + QPointF(dir * 14, -6), QStringLiteral("R<sub>v′</sub>"),
          (leftEnd ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, RestraintColour);
    // positive senses
    arrow(p, QPointF(xEnd, y - 4), QPointF(xEnd, y - 52), LoadColour, 1.6);
    label(p, QPointF(xEnd - dir * 6, y - 46), QStringLiteral("v"),
          (leftEnd ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, LoadColour);
    // v′: the end's rotation in plan, drawn on the span side of the end
    const qreal from = leftEnd ? -45 : 135;
    arcArrow(p, c, 34, from, 90, LoadColour, 1.6);
    const qreal a = qDegreesToRadians(leftEnd ? from + 90 : from);
    // The label sits at radius 38, 4 pixels outside the arc of radius 34.
    label(p, c + QPointF(38 * std::cos(a), -38 * std::sin(a)), QStringLiteral("v′"),
          (leftEnd ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom, LoadColour);
}

// Section at a restraint seen with x towards the viewer: S, G, the height z of the
// restraint point R, the springs Rv (along y) and Rθ (about x) at R, and the senses of v, θ.
void restraintSection(QPainter &p, qreal cx, qreal top, qreal h, bool showSenses)
{
    // The section is scaled by h / 92: about 1.17 for the end pictures (h = 108) and about 0.87
    // for picture 7 (h = 80).
    const SectionMarks m = section(p, cx, top, h, h / 92.0);
    const QPointF S(cx, m.yS), G(cx, m.yG);
    // The restraint point R is 22 pixels above the section's top.
    const QPointF R(cx, top - 22);
    dashed(p, QPointF(cx - 40, m.yS), QPointF(cx + 46, m.yS));
    dashed(p, R + QPointF(-40, 0), R);
    point(p, G, QStringLiteral("G"), false, QPointF(-8, 2), Qt::AlignRight | Qt::AlignVCenter);
    // springs at the restraint point
    spring(p, R, R + QPointF(56, 0), RestraintColour);
    ground(p, R + QPointF(56, -12), R + QPointF(56, 12), QPointF(1, 0));
    label(p, R + QPointF(28, -9), QStringLiteral("R<sub>v</sub>"), Qt::AlignHCenter | Qt::AlignBottom,
          RestraintColour);
    // The rotational spring's outer end is anchored up and to the left, on a ground hatched
    // upwards.
    const QPointF anchor = R + QPointF(-30, -22);
    spiralSpring(p, R, 3, 12, anchor, RestraintColour);
    ground(p, anchor + QPointF(-12, 0), anchor + QPointF(12, 0), QPointF(0, -1));
    label(p, anchor + QPointF(-14, 0), QStringLiteral("R<sub>θ</sub>"),
          Qt::AlignRight | Qt::AlignVCenter, RestraintColour);
    // R's mark is drawn after the springs so it sits on top of their ends. The empty name draws no
    // label.
    point(p, R, QString(), true, QPointF(), Qt::AlignLeft);
    // The z dimension is drawn on the left, at cx − 40, from S's level up to R.
    vdimension(p, cx - 40, m.yS, R.y(), QStringLiteral("z"), true);
    point(p, S, QStringLiteral("S"), true, QPointF(8, -1), Qt::AlignLeft | Qt::AlignBottom);
    // The senses are shown only in the end pictures; picture 7 passes false.
    if (showSenses) {
        arrow(p, S + QPointF(0, 0), S + QPointF(70, 0), LoadColour, 1.6);
        label(p, S + QPointF(72, 0), QStringLiteral("v"), Qt::AlignLeft | Qt::AlignVCenter,
              LoadColour);
        // The θ arc has radius 52 and runs from −40° to 40° anticlockwise around S.
        arcArrow(p, S, 52, -40, 80, LoadColour, 1.6);
        label(p, S + QPointF(44, 36), QStringLiteral("θ"), Qt::AlignLeft | Qt::AlignVCenter,
              LoadColour);
    }
}

QImage endRestraints(int index)
{
    // Pictures 5 and 6 share this drawing: 5 is the end at x = 0 and 6 the end at x = L. They
    // differ only in mirroring and in their entries in Sizes.
    const bool leftEnd = index == 5;
    QImage img = blank(index);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // left: plan of the end, seen from above (y upwards on the page)
    const qreal xEnd = leftEnd ? 62 : 200, yBeam = 128;
    endPlan(p, xEnd, yBeam, leftEnd);
    label(p, QPointF(xEnd, yBeam + 70), leftEnd ? QStringLiteral("x = 0") : QStringLiteral("x = L"),
          Qt::AlignHCenter | Qt::AlignTop, Ink, 12);
    axes(p, QPointF(16, 282), QStringLiteral("x"), QStringLiteral("y"));
    p.save();
    // A light grey vertical line separating the plan from the section.
    p.setPen(QPen(QColor(205, 205, 205), 1));
    p.drawLine(QPointF(238, 14), QPointF(238, 296));
    p.restore();
    // right: the section at the end, x towards the viewer
    restraintSection(p, 336, 112, 108, true);
    // The section's axes are drawn here by hand because they are y and z, with x pointing towards
    // the viewer, whereas axes() draws an elevation.
    const QPointF o(264, 282);
    arrow(p, o, o + QPointF(26, 0), DimColour, 1.2);
    label(p, o + QPointF(29, 0), QStringLiteral("y"), Qt::AlignLeft | Qt::AlignVCenter, DimColour, 12);
    arrow(p, o, o + QPointF(0, -26), DimColour, 1.2);
    label(p, o + QPointF(0, -29), QStringLiteral("z"), Qt::AlignHCenter | Qt::AlignBottom, DimColour, 12);
    towardsViewer(p, o + QPointF(50, 0), QStringLiteral("x"));
    // The footnote sits 26 pixels above the picture's bottom edge.
    label(p, QPointF(16, img.height() - 26),
          QStringLiteral("z &gt; 0 ↑ &nbsp;&nbsp; v′ = dv/dx &nbsp;&nbsp; θ′ = dθ/dx"),
          Qt::AlignLeft | Qt::AlignTop, Ink, 12);
    return img;
}

QImage intermediateRestraint()
{
    QImage img = blank(7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A smaller section (h = 80) without the v and θ senses, centred at x = 96.
    restraintSection(p, 96, 88, 80, false);
    arrow(p, QPointF(14, 196), QPointF(38, 196), DimColour, 1.2);
    label(p, QPointF(41, 196), QStringLiteral("y"), Qt::AlignLeft | Qt::AlignVCenter, DimColour, 12);
    arrow(p, QPointF(14, 196), QPointF(14, 172), DimColour, 1.2);
    label(p, QPointF(14, 169), QStringLiteral("z"), Qt::AlignHCenter | Qt::AlignBottom, DimColour, 12);
    towardsViewer(p, QPointF(62, 196), QStringLiteral("x"));
    label(p, QPointF(184, 196), QStringLiteral("z &gt; 0 ↑"), Qt::AlignRight | Qt::AlignVCenter, Ink,
          12);
    return img;
}

} // namespace

// ---------------------------------------------------------------------------------------

QImage Frm_Help::Picture(int index)
{
    // Numbers 5 and 6 go to one function that mirrors on the index. Any other number gives a null
    // image.
    switch (index) {
    case 1: return distributedLoad();
    case 2: return pointLoad();
    case 3: return pointMoment();
    case 4: return endMoments();
    case 5:
    case 6: return endRestraints(index);
    case 7: return intermediateRestraint();
    default: return QImage();
    }
}

// A guarded pointer: it becomes null if the window is deleted, and then instance() builds a new
// one.
QPointer<Frm_Help> Frm_Help::s_instance;

// A top-level tool window with no parent until Affiche_HelpImage attaches it to an owner.
Frm_Help::Frm_Help() : QWidget(nullptr, Qt::Tool)
{
    setObjectName(QStringLiteral("Frm_Help"));
    // An open help window is ignored when Qt decides whether closing the last window ends the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Help"));
    Img_Help = new QLabel(this);
    Img_Help->setObjectName(QStringLiteral("Img_Help"));
    Img_Help->move(0, 0);
}

Frm_Help &Frm_Help::instance()
{
    // Created and loaded on the first call only, without being shown.
    if (!s_instance) {
        s_instance = new Frm_Help;
        s_instance->Form_Load();
    }
    return *s_instance;
}

bool Frm_Help::Loaded() { return !s_instance.isNull(); }

void Frm_Help::Hide_IfLoaded()
{
    if (s_instance)
        s_instance->hide();
}

// Each call clears Lst_Images and redraws all seven pictures in order, so position i − 1 holds
// picture i.
void Frm_Help::Form_Load()
{
    // While the main window loads, the window keeps its layout caption.
    if (!Mod_Vorlix::MainForm_Loading)
        Apply_Texts();
    Lst_Images.clear();
    for (int i = 1; i <= Nb_Images; ++i)
        Lst_Images.append(Picture(i));
}

void Frm_Help::Apply_Texts() { Mod_Vorlix::Apply_Language(this); }

void Frm_Help::Affiche_HelpImage(int index, QWidget *owner)
{
    // Before Form_Load the list is empty, so every index returns here.
    if (index < 1 || index > Lst_Images.size())
        return;
    const QImage &img = Lst_Images[index - 1];
    Img_Help->setPixmap(QPixmap::fromImage(img));
    Img_Help->resize(img.size());
    Img_Help->move(0, 0);
    // m_current changes only for a valid index.
    m_current = index;

    // Keep above the main window and follow it; a change of parent hides the window.
    if (owner && parentWidget() != owner->window())
        setParent(owner->window(), windowFlags());
    // Fixed to the picture's size, so the window cannot be resized around it.
    setFixedSize(img.size());

    if (owner) {
        const QRect main = owner->window()->frameGeometry();
        // The frame around the client area, as the window system draws it.
        QSize frame = frameGeometry().size() - geometry().size();
        if (!isVisible() || frame.isEmpty())
            frame = main.size() - owner->window()->geometry().size();
        // Centred on the main window's frame. Example: main at x = 100 with width 1000 and an
        // outer width of 470 gives x = 100 + 265 = 365.
        const QSize outer = img.size() + frame;
        move(main.x() + (main.width() - outer.width()) / 2,
             main.y() + (main.height() - outer.height()) / 2);
    }
    // raise follows show, so a window that is already open comes to the front again.
    show();
    raise();
}

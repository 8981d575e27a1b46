// The value probes of the result pictures: which curve lies under the mouse pointer,
// found by the colour of the pixels around it (every curve is drawn in exactly the
// text colour of its legend box), and a small floating label, a child of the picture,
// that names it (and, on the diagrams, gives its value there).
#pragma once

#include "platform/Colour.h"

#include <QPointF>
#include <QSizeF>

#include <vector>

class PictureBox;
class QFont;
class QLabel;
class QString;

namespace ValueProbe {

// Reach of the search: this many device pixels on each side of the pointer.
constexpr int Reach = 2;
// The label's offsets from the pixel found, in twips: right of it and above it.
constexpr double Offset_X = 150.0;
constexpr double Offset_Y = 80.0;

// The pixel found: the index of the candidate colour it has, and its point in the
// picture's units. Candidate -1: none.
struct Hit {
    int Candidate = -1;
    double X = 0.0, Y = 0.0;
    explicit operator bool() const { return Candidate >= 0; }
};

// Looks at the pixels of a square of 2 Reach + 1 device pixels about (x, y), column
// by column from the left, each column from the top, and compares each pixel's colour
// with the candidates in their order: the first that matches ends the search.
// Outside the picture nothing matches.
Hit Scan(const PictureBox &picture, double x, double y, const std::vector<BgrColour> &candidates);

// The sample of the diagrams (position 1 .. 2 NB) whose value is shown for a hit at
// abscissa x, with x0 the abscissa of a node one element left of the first node and
// dx the width of one element: k = Int((x - x0) / dx) + 1, 1 below 1 and NB above
// NB + 1; n = 2k - 1, at most 2 NB. So a hit inside element e shows the left end of
// element e + 1, one inside the last element the last sample, and one right of the
// last node the left end of the last element. 0 when no sample can be told: no
// element drawn (dx <= 0), NB < 1, or a value that is not finite.
int Sample_Position(double x, double x0, double dx, int nb);

// Top-left corner (picture units) of a label of `size` (picture units) for a hit at
// (x, y): Offset_X right of it and Offset_Y above it. With `flip`, on the other side
// of the hit where the label would reach the picture's right or bottom edge.
QPointF Label_Place(double x, double y, const QSizeF &size, const QSizeF &picture, bool flip);

// Gives the label `font` and `caption`, sizes it to them, places it for a hit at
// (x, y) of `picture` (its parent) as Label_Place says, and shows it.
void Show_Label(QLabel &label, const PictureBox &picture, const QFont &font, const QString &caption,
                double x, double y, bool flip);

// A new floating label on `picture`, hidden: plain text, transparent for the mouse so
// that the picture keeps the pointer's moves. It hides again when the pointer leaves
// the picture.
QLabel *New_Label(PictureBox *picture, const QString &name);

} // namespace ValueProbe

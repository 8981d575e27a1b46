// The sketches of the four section shapes of the dimensions mode, drawn like the help
// pictures: the section with its dimension lines named as the fields of its page.
//   0 doubly symmetric I      bf, tf, r, tw, h
//   1 mono-symmetric I        bf1, tf1, r1 (upper flange), bf2, tf2, r2 (lower), tw, h
//   2 T, its flange on top    bf, tf, r, tw, h
//   3 T, its flange below     bf, tf, r, tw, h
#pragma once

#include <QIcon>
#include <QImage>

namespace ShapeSketch {

constexpr int Nb_Shapes = 4;

// The sketch of shape `page` at its fixed size; a null image for another page.
QImage Sketch(int page);

// The outline of shape `page` alone, small, for the page's tab.
QIcon Icon(int page);

} // namespace ShapeSketch

/*
 * Draws the shared plot background in one pass from the picture's current width and height: the
 * grey axis, frame and signs first, then the light-grey grid over them.
 */
#include "results/PlotFrame.h"

#include "platform/PictureTarget.h"

#include <QString>

namespace PlotFrame {

void Draw_FrameAndGrid(PictureTarget &picture)
{
    const double W = picture.ScaleWidth(), H = picture.ScaleHeight();
    const double left = Margin * W, right = (1.0 - Margin) * W;
    const double top = Margin * H, bottom = (1.0 - Margin) * H;

    picture.ForeColor = FrameColour;
    picture.Line(left, H / 2.0, right, H / 2.0);
    picture.Line(left, top, right, top);
    picture.Line(left, bottom, right, bottom);
    picture.Line(left, top, left, bottom);
    picture.Line(right, top, right, bottom);
    // Each sign with its top-left corner at a point reached by a move.
    auto sign = [&](const char *text, double x, double y) {
        picture.Line(x, y, x, y);
        picture.Print(QString::fromLatin1(text));
    };
    sign("+", 0.025 * W, 0.9 * H);
    sign("_", 0.025 * W, 0.0);
    sign("0", 0.025 * W, 0.46 * H);

    picture.ForeColor = GridColour;
    // Nine lines at steps of 0.09 W split the 0.9 W wide frame into ten columns: with W = 1000
    // they fall at 140, 230, ..., 860.
    for (int i = 1; i <= 9; ++i) {
        const double x = left + i * 0.09 * W;
        picture.Line(x, top, x, bottom);
    }
    for (int i = 1; i <= 9; ++i) {
        // The fifth horizontal line would fall at 0.05 H + 0.45 H = 0.5 H, on the axis. Skipping
        // it keeps the axis grey, since the grid is drawn after the axis and would cover it in
        // light grey.
        if (i == 5)
            continue; // the axis
        const double y = top + i * 0.09 * H;
        picture.Line(left, y, right, y);
    }
}

} // namespace PlotFrame

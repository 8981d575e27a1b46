#include "results/EffortsDiagram.h"

#include "platform/PictureBox.h"
#include "results/PlotFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace EffortsDiagram {

namespace {

// How many samples of `values` can be read: at most 2 NB, never past its end.
int Readable(const std::vector<float> *values, int NB)
{
    if (!values || values->empty())
        return 0;
    return static_cast<int>(std::min<std::size_t>(std::size_t(2) * std::size_t(NB), values->size() - 1));
}

// Largest magnitude over samples 1 .. n (a strictly larger one replaces).
float Largest(const std::vector<float> &values, int n)
{
    float largest = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const float a = std::fabs(values[std::size_t(i)]);
        if (a > largest)
            largest = a;
    }
    return largest;
}

void Curve(PictureBox &picture, const std::vector<float> &values, int n, int NB, double scale,
           BgrColour colour)
{
    const double W = picture.ScaleWidth(), H = picture.ScaleHeight();
    const double left = PlotFrame::Margin * W, span = (1.0 - 2.0 * PlotFrame::Margin) * W;
    double xPrevious = 0.0, yPrevious = 0.0;
    for (int i = 1; i <= n; ++i) {
        // Odd samples at the left node of element (i + 1) / 2, even ones at the right
        // node of element i / 2.
        const double f = (i % 2 == 1) ? double((i + 1) / 2 - 1) / NB : double(i / 2) / NB;
        double x = left + span * f;
        const double y = H / 2.0 + H * (PlotFrame::Amplitude * double(values[std::size_t(i)]) / scale) / 2.0;
        if (i == 1) {
            picture.Line(x, y, x, y, colour);
        } else {
            if (std::fabs(y - yPrevious) > H / 15.0)
                x = xPrevious; // a steep change: a vertical step
            picture.LineTo(x, y, colour);
        }
        xPrevious = x;
        yPrevious = y;
    }
}

} // namespace

Outputs Tracer_Efforts(PictureBox &picture, const Inputs &in)
{
    Outputs out;
    picture.Cls();
    const double W = picture.ScaleWidth();
    PlotFrame::Draw_FrameAndGrid(picture);

    const int NB = in.NB;
    if (NB <= 0) {
        out.Efforts_X0 = PlotFrame::Margin * W;
        out.Efforts_dX = 0.0;
        return out;
    }
    out.Efforts_dX = (1.0 - 2.0 * PlotFrame::Margin) * W / NB;
    out.Efforts_X0 = PlotFrame::Margin * W - out.Efforts_dX;

    if (in.Show_M) {
        out.M_Scaled = true;
        const int n = Readable(in.M, NB);
        out.Efforts_Mmax = n > 0 ? Largest(*in.M, n) : 0.0f;
        if (!(out.Efforts_Mmax > 0.0f))
            return out; // no moment: neither curve
        Curve(picture, *in.M, n, NB, double(out.Efforts_Mmax), in.Colour_M);
    }
    if (in.Show_V) {
        const int n = Readable(in.V, NB);
        float Vmax = n > 0 ? Largest(*in.V, n) : 0.0f;
        if (!(Vmax > 0.0f))
            Vmax = 1.0f; // every shear 0: a line on the axis
        if (n > 0)
            Curve(picture, *in.V, n, NB, double(Vmax), in.Colour_V);
    }
    return out;
}

} // namespace EffortsDiagram

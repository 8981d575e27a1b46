#include "results/ModePlot.h"

#include "platform/PictureBox.h"
#include "results/PictureSymbols.h"
#include "results/PlotFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ModePlot {

void Tracer_VecteurPropre(PictureBox &picture, const Inputs &in)
{
    picture.Cls();
    const double W = picture.ScaleWidth(), H = picture.ScaleHeight();
    if (!in.Has_Mode) {
        // In lines that end one sixteenth short of the right side: whole in a narrow
        // picture and in any language.
        picture.CurrentX = W / 4.0;
        picture.CurrentY = H / 2.0;
        picture.ForeColor = MessageColour;
        picture.Print(picture.Wrapped(in.Message, W - W / 4.0 - W / 16.0));
        return;
    }
    PlotFrame::Draw_FrameAndGrid(picture);

    const double left = PlotFrame::Margin * W, right = (1.0 - PlotFrame::Margin) * W;
    if (in.Restraints)
        PictureSymbols::Mark_LateralRestraints(picture, left, right, H / 2.0, 0.03 * H, RestraintColour,
                                               *in.Restraints);

    const int NB = in.NB;
    if (NB <= 0 || !in.Mode || in.Mode->empty())
        return;
    // The nodes the mode holds, at most NB + 1.
    const std::size_t held = std::min<std::size_t>((in.Mode->size() - 1) / 4,
                                                   std::size_t(std::max(0, in.Nb_Nodes)));
    const int N = int(std::min<std::size_t>(std::size_t(NB) + 1, held));
    const Mod_Vorlix::Type_NodeMode &mode = *in.Mode;
    auto e = [&](int i, int k) { return mode[std::size_t(4 * (i - 1) + k)]; };
    auto z = [&](int i) {
        return in.Node_z && std::size_t(i) < in.Node_z->size() ? double((*in.Node_z)[std::size_t(i)]) : 0.0;
    };
    // w = v - z theta, the lateral displacement at the restraint's height.
    auto w = [&](int i) { return e(i, 1) - z(i) * e(i, 2); };
    auto X = [&](int i) { return left + (i - 1) * (right - left) / NB; };

    for (int k = 1; k <= Nb_Components; ++k) {
        const Curve &curve = in.Curves[k - 1];
        if (!curve.Shown)
            continue;
        double largest = 0.0;
        for (int i = 1; i <= N; ++i) {
            if (std::fabs(e(i, k)) > largest)
                largest = std::fabs(e(i, k));
            if (k == 1 && z(i) != 0.0 && std::fabs(w(i)) > largest)
                largest = std::fabs(w(i));
        }
        if (!(largest > 0.0))
            continue; // zero at every node: nothing to scale
        auto Y = [&](double value) { return H / 2.0 + H * (PlotFrame::Amplitude * value / largest) / 2.0; };
        for (int i = 1; i <= N; ++i) {
            const double x = X(i), y = Y(e(i, k));
            if (i == 1)
                picture.Line(x, y, x, y, curve.Colour);
            else
                picture.LineTo(x, y, curve.Colour);
            if (k == 1 && z(i) != 0.0) {
                // A circle at the restraint's height, then on from the curve's point.
                const double yw = Y(w(i));
                picture.Line(x, yw, x, yw, curve.Colour);
                picture.Circle(x, yw, 0.005 * H, curve.Colour);
                picture.Line(x, y, x, y, curve.Colour);
            }
        }
    }
}

} // namespace ModePlot

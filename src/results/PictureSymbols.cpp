#include "results/PictureSymbols.h"

#include "platform/PictureTarget.h"

#include <cmath>

namespace PictureSymbols {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double C45 = 0.7071; // cos 45 degrees, as the heads are placed

} // namespace

void Draw_Force(PictureTarget &picture, double ratio, bool proportional, double x, double y,
                double z, double &yStart, double &yEnd)
{
    if (ratio == 0.0 || !std::isfinite(ratio))
        return;
    const double H = picture.ScaleHeight();
    const double s = ratio > 0.0 ? 1.0 : -1.0;
    const double g = 0.05 * H; // gap between the axis and a load's level
    const double a = s * 0.08 * H;
    const double length = proportional ? ratio * 0.4 * H : s * (0.2 + 0.8 * std::fabs(ratio)) * 0.4 * H;

    // Offset of the tail from the axis: the arrow lies above the axis unless the load
    // acts below it, and touches the load's level with its tail or its head.
    double offset;
    if (z == 0.0)
        offset = ratio < 0.0 ? -length : 0.0;
    else if (ratio * z > 0.0)
        offset = s * g;
    else
        offset = -s * g - length;
    const double level = z > 0.0 ? y - g : z < 0.0 ? y + g : y;

    yStart = y - offset;
    yEnd = yStart - length;
    const double tick = 0.03 * H;
    picture.Line(x - tick, level, x + tick, level, LevelColour);
    picture.Line(x, yStart, x, yEnd, LoadColour);
    picture.Line(x, yEnd, x - a / 2.0, yEnd + a, LoadColour);
    picture.Line(x, yEnd, x + a / 2.0, yEnd + a, LoadColour);
}

void Draw_DistributedLoad(PictureTarget &picture, double &ratio1, double &ratio2, double x1,
                          double x2, double y, double z)
{
    if (ratio1 == 0.0 && ratio2 == 0.0)
        return;
    // A zero end shows a short arrow the same way as the other end's.
    double start1 = y, end1 = y, start2 = y, end2 = y;
    if (ratio1 == 0.0)
        ratio1 = ratio2 / 20.0;
    Draw_Force(picture, ratio1, true, x1, y, z, start1, end1);
    if (ratio2 == 0.0)
        ratio2 = ratio1 / 20.0;
    Draw_Force(picture, ratio2, true, x2, y, z, start2, end2);
    picture.Line(x1, start1, x2, start2, LoadColour);
    picture.Line(x1, end1, x2, end2, LoadColour);
}

void Draw_Moment(PictureTarget &picture, double ratio, double x, double y, Side side)
{
    if (ratio == 0.0 || !std::isfinite(ratio))
        return;
    const double H = picture.ScaleHeight();
    const double R = (0.3 + 0.7 * std::fabs(ratio)) * Moment_Reach(H);
    const double h = R / 2.0;
    picture.Circle(x, y, 0.01 * H, LoadColour);
    if (side == Side::G)
        picture.Circle(x, y, R, LoadColour, Pi / 4.0, 7.0 * Pi / 4.0);
    else
        picture.Circle(x, y, R, LoadColour, 5.0 * Pi / 4.0, 3.0 * Pi / 4.0); // across 0

    // The head at the end of the arc the arrow turns towards, as offsets (y down) of
    // that end from the centre and of the two strokes from that end.
    struct Head {
        double ex, ey, dx1, dy1, dx2, dy2;
    };
    const bool positive = ratio > 0.0;
    const Head head = side == Side::G
                          ? (positive ? Head{C45, C45, -h, 0.0, -h / 2.0, h}
                                      : Head{C45, -C45, -h, 0.0, -h / 2.0, -h})
                          : (positive ? Head{-C45, -C45, h, 0.0, h / 2.0, -h}
                                      : Head{-C45, C45, h, 0.0, h / 2.0, h});
    const double ex = x + head.ex * R, ey = y + head.ey * R;
    picture.CurrentX = ex;
    picture.CurrentY = ey;
    picture.LineStep(head.dx1, head.dy1, LoadColour);
    picture.CurrentX = ex;
    picture.CurrentY = ey;
    picture.LineStep(head.dx2, head.dy2, LoadColour);
}

void Mark_LateralRestraints(PictureTarget &picture, double xLeft, double xRight, double y,
                            double size, BgrColour colour, const Mod_Form::Form_Data &form)
{
    using namespace Mod_Form;
    picture.DrawWidth = 1;
    const double L = xRight - xLeft, s = size;
    auto cross = [&](double p) {
        picture.Line(p - s, y - s, p + 1.3 * s, y + 1.3 * s, colour);
        picture.Line(p - s, y + s, p + 1.3 * s, y - 1.3 * s, colour);
    };
    // A list is free only with its first item chosen: a typed stiffness (-1) restrains.
    auto isFree = [&form](int slot) { return form.Restraints[slot].Index == 0; };

    if (!(isFree(R_v1) && isFree(R_t1) && isFree(R_vp1) && isFree(R_tp1)))
        cross(xLeft);
    if (!(isFree(R_v2) && isFree(R_t2) && isFree(R_vp2) && isFree(R_tp2)))
        cross(xRight);
    // A point restraint at its relative abscissa (0, the left end, when it is no number).
    if (Ticked(form.Punctual1) && !(isFree(R_vi_p1) && isFree(R_ti_p1)))
        cross(xLeft + L * form.xfint1);
    if (Ticked(form.Punctual2) && !(isFree(R_vi_p2) && isFree(R_ti_p2)))
        cross(xLeft + L * form.xfint2);
    picture.DrawWidth = 1;
}

} // namespace PictureSymbols

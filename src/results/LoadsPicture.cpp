#include "results/LoadsPicture.h"

#include "platform/PictureBox.h"
#include "results/PictureSymbols.h"

#include <algorithm>
#include <cmath>

namespace LoadsPicture {

using namespace Mod_Form;
using PictureSymbols::Side;

void Tracer_Loads(PictureBox &picture, const Form_Data &form)
{
    picture.Cls();
    const double W = picture.ScaleWidth(), H = picture.ScaleHeight();
    // The beam's ends leave room beside them for a whole moment arc at its full size:
    // 0.05 W, or more where the picture is not much wider than it is high.
    const double room = std::min(std::max(0.05 * W, PictureSymbols::Moment_Reach(H) + 0.03 * H), 0.25 * W);
    const double xLeft = room, xRight = W - room, y = H / 2.0, L = xRight - xLeft;
    auto at = [&](double relative) { return xLeft + L * relative; };

    picture.Line(xLeft, y, xRight, y, AxisColour);
    PictureSymbols::Mark_LateralRestraints(picture, xLeft, xRight, y, 0.05 * H, RestraintColour, form);

    // In-plane supports: a pin hangs below the axis, a clamp crosses it.
    picture.DrawWidth = 2;
    const double S = 0.1 * H;
    auto pin = [&](double xe) {
        picture.Line(xe, y, xe - S / 2.0, y + S, SupportColour);
        picture.Line(xe - S / 2.0, y + S, xe + S / 2.0, y + S, SupportColour);
        picture.Line(xe + S / 2.0, y + S, xe, y, SupportColour);
    };
    auto clamp = [&](double xe) { picture.Line(xe, y - S, xe, y + S, SupportColour); };
    switch (form.Support) {
    case Mod_Efforts::Support_EE:
        clamp(xLeft);
        clamp(xRight);
        break;
    case Mod_Efforts::Support_EA:
        clamp(xLeft);
        pin(xRight);
        break;
    case Mod_Efforts::Support_EL:
        clamp(xLeft); // the right end is free
        break;
    default:
        pin(xLeft);
        pin(xRight);
        break;
    }
    picture.DrawWidth = 1;

    // Moments: the end moments and the concentrated moment on one scale.
    const bool ends = Ticked(form.EndMoments), couple = Ticked(form.Couple);
    const double M1 = ends ? form.M1 : 0.0, M2 = ends ? form.M2 : 0.0;
    const double C = couple ? form.C : 0.0, xC = couple ? at(form.xfC) : 0.0;
    const double Mmax = std::max({std::fabs(M1), std::fabs(M2), std::fabs(C)});
    if (Mmax > 0.0) {
        PictureSymbols::Draw_Moment(picture, M1 / Mmax, xLeft, y, Side::G);
        PictureSymbols::Draw_Moment(picture, M2 / Mmax, xRight, y, Side::D);
        PictureSymbols::Draw_Moment(picture, C / Mmax, xC, y, Side::D);
    }

    // Point loads on their own scale.
    double Fmax = 0.0;
    for (const Point_Load &F : form.F)
        if (Ticked(F.Box))
            Fmax = std::max(Fmax, std::fabs(F.F));
    if (Fmax > 0.0) {
        for (const Point_Load &F : form.F) {
            if (!Ticked(F.Box))
                continue;
            double yStart = y, yEnd = y;
            PictureSymbols::Draw_Force(picture, F.F / Fmax, false, at(F.xf), y, F.zF, yStart, yEnd);
        }
    }

    // The two distributed loads on one shared scale.
    double qmax = 0.0;
    for (const Dist_Load &q : form.q)
        if (Ticked(q.Box))
            qmax = std::max({qmax, std::fabs(q.q1), std::fabs(q.q2)});
    if (qmax > 0.0) {
        for (const Dist_Load &q : form.q) {
            if (!Ticked(q.Box))
                continue;
            double r1 = q.q1 / qmax, r2 = q.q2 / qmax;
            PictureSymbols::Draw_DistributedLoad(picture, r1, r2, at(q.xq1), at(q.xq2), y, q.zq);
        }
    }
}

} // namespace LoadsPicture

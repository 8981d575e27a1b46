#include "section/SectionDrawing.h"

#include "platform/PictureBox.h"

#include <cmath>

namespace SectionDrawing {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr BgrColour Black = 0x000000;
constexpr BgrColour DarkBlue = 0xC00000;  // centroid G
constexpr BgrColour DarkGreen = 0x008000; // shear centre S

// An I outline, scaled: depth H, top flange B1 x T1, bottom flange B2 x T2, web W,
// root radii R1 (top) and R2 (bottom); centred across, its top face at (SH - H) / 2.
struct Outline {
    double H, B1, T1, B2, T2, W, R1, R2;
};

void Draw_Outline(PictureBox &p, const Outline &o)
{
    const double xc = p.ScaleWidth() / 2.0;
    const double y0 = (p.ScaleHeight() - o.H) / 2.0;
    const double top = y0 + o.T1;         // underside of the top flange
    const double bottom = y0 + o.H - o.T2; // top of the bottom flange
    const double webL = xc - o.W / 2.0, webR = xc + o.W / 2.0;

    // Left half, top to bottom, then the underside, then the right half upwards.
    p.Line(xc - o.B1 / 2.0, y0, xc - o.B1 / 2.0, top);
    p.Line(xc - o.B1 / 2.0, top, webL - o.R1, top);
    p.Circle(webL - o.R1, top + o.R1, o.R1, {}, 0.0, Pi / 2.0);
    p.Line(webL, top + o.R1, webL, bottom - o.R2);
    p.Circle(webL - o.R2, bottom - o.R2, o.R2, {}, 3.0 * Pi / 2.0, 2.0 * Pi);
    p.Line(webL - o.R2, bottom, xc - o.B2 / 2.0, bottom);
    p.Line(xc - o.B2 / 2.0, bottom, xc - o.B2 / 2.0, y0 + o.H);
    p.Line(xc - o.B2 / 2.0, y0 + o.H, xc + o.B2 / 2.0, y0 + o.H);
    p.Line(xc + o.B2 / 2.0, y0 + o.H, xc + o.B2 / 2.0, bottom);
    p.Line(xc + o.B2 / 2.0, bottom, webR + o.R2, bottom);
    p.Circle(webR + o.R2, bottom - o.R2, o.R2, {}, Pi, 3.0 * Pi / 2.0);
    p.Line(webR, bottom - o.R2, webR, top + o.R1);
    p.Circle(webR + o.R1, top + o.R1, o.R1, {}, Pi / 2.0, Pi);
    p.Line(webR + o.R1, top, xc + o.B1 / 2.0, top);
    p.Line(xc + o.B1 / 2.0, top, xc + o.B1 / 2.0, y0);
    p.Line(xc + o.B1 / 2.0, y0, xc - o.B1 / 2.0, y0);
}

// The scale that makes the depth 90 % of the picture's height; 0 when the depth
// gives none.
double DepthScale(double SH, double depth)
{
    if (!(depth > 0.0))
        return 0.0;
    const double k = 0.9 * SH / depth;
    return std::isfinite(k) && k > 0.0 ? k : 0.0;
}

void Draw_Marks(PictureBox &p, const Inputs &in, double k, double W)
{
    const double SW = p.ScaleWidth(), SH = p.ScaleHeight();
    const double xc = SW / 2.0;
    const double ZG = k * in.zG, ZS = k * in.zS;
    const double m = SH / 150.0;

    p.ForeColor = DarkBlue;
    p.Circle(xc, 0.95 * SH - ZG, m);
    p.CurrentX = xc + W / 2.0 + SW / 50.0;
    p.CurrentY = 0.92 * SH - ZG;
    p.Print(QStringLiteral("G"));

    p.ForeColor = DarkGreen;
    p.Circle(xc, 0.95 * SH - ZG - ZS, m);
    p.CurrentX = xc - W / 2.0 - SW / 25.0;
    p.CurrentY = 0.92 * SH - ZG - ZS;
    p.Print(QStringLiteral("S"));

    p.ForeColor = Black;
}

} // namespace

void Draw_Section(PictureBox &picture, const Inputs &in)
{
    picture.Cls();
    if (in.mode == Mode::Dimensions && !in.computed)
        return;
    const double SW = picture.ScaleWidth(), SH = picture.ScaleHeight();
    picture.ForeColor = Black;

    switch (in.mode) {
    case Mode::Catalogue: {
        const Mod_Vorlix::Type_Profile &pr = in.profile;
        const double k = DepthScale(SH, pr.Profile_h);
        if (k == 0.0)
            return;
        Draw_Outline(picture, {k * pr.Profile_h, k * pr.Profile_b, k * pr.Profile_tf,
                               k * pr.Profile_b, k * pr.Profile_tf, k * pr.Profile_tw,
                               k * pr.Profile_r, k * pr.Profile_r});
        break;
    }
    case Mode::Dimensions: {
        const double k = DepthScale(SH, in.h);
        if (k == 0.0)
            return;
        Draw_Outline(picture, {k * in.h, k * in.bf1, k * in.tf1, k * in.bf2, k * in.tf2,
                               k * in.tw, k * in.r1, k * in.r2});
        Draw_Marks(picture, in, k, k * in.tw);
        break;
    }
    case Mode::Properties:
        // From one eighth of the width, in lines that end one sixteenth short of the
        // right side: the message is whole in a narrow picture and in any language.
        picture.CurrentX = SW / 8.0;
        picture.CurrentY = SH / 2.0;
        picture.Print(picture.Wrapped(in.message, SW - SW / 8.0 - SW / 16.0));
        break;
    }
}

} // namespace SectionDrawing

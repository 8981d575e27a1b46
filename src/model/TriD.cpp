/*
 * Builds and redraws a wire-frame 3D view of a beam's buckling mode, where each node carries a
 * section of a web, two flanges and an axis point, displaced and twisted by a scaled eigenvector.
 * Init_3D sizes the 1-based node arrays, picks an amplification and calls Build_DeformedModel,
 * which writes untransformed section points into P3D. Draw_3D then applies the one pending zoom
 * step and turn to every section, stores the result back in P3D, and emits 2D lines, circles and
 * labels from the points' x and z. Because turns and zoom accumulate in P3D, each view operation
 * sets a single increment in TransfMode or ZoomStep, draws once and clears it; otherwise the next
 * redraw would apply it again. Picture is the drawing's scale, set by Scale_For and moved by the
 * translations and the mouse.
 */
#include "model/TriD.h"

#include "model/FormData.h"

#include <algorithm>
#include <cmath>

namespace Mod_TriD {

namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

// Replaces NaN or an infinity by 0, so a bad eigenvector entry or flange value draws as no
// displacement or a zero flange.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Below this fraction of the span a length counts as none: the beam-axis rotation
// then has no direction to turn about.
constexpr double TinyFraction = 1e-9;

} // namespace

// Frames the span with a twentieth of it spare at each end and gives the height the page's ratio
// with a negative sign: L = 10 on a 400 by 300 page gives Left -5.5, Width 11, Height -8.25, Top
// 4.125. An unusable span or page size falls back to 1.
Scale3D Scale_For(double L, double w, double h)
{
    const double span = Positive(L) ? L : 1.0;
    const double ratio = Positive(w) && Positive(h) ? h / w : 1.0;
    Scale3D s;
    s.Left = -span / 2 - span / 20;
    s.Width = span + span / 10;
    s.Height = -s.Width * ratio;
    s.Top = -s.Height / 2;
    return s;
}

// Mode_Properties has no dimensions, so it draws flanges L/30 wide at L/40 either side of the
// axis; the catalogue profile is doubly symmetric, so its flanges sit at plus and minus h/2.
Section3D Section_3D(int mode, double L, double profile_h, double profile_b, double bf1,
                     double bf2, double h, double zS, double zG)
{
    Section3D s;
    switch (mode) {
    case Mod_Form::Mode_Properties:
        s.Bf1 = s.Bf2 = L / 30;
        s.Zf1 = L / 40;
        s.Zf2 = -L / 40;
        break;
    case Mod_Form::Mode_Dimensions:
        s.Bf1 = bf1;
        s.Bf2 = bf2;
        // Levels are measured from the point zG + zS above the underside: flange 1 at the top, h,
        // and flange 2 at the underside.
        s.Zf1 = h - (zS + zG);
        s.Zf2 = -(zS + zG);
        break;
    default: // catalogue
        s.Bf1 = s.Bf2 = profile_b;
        s.Zf1 = profile_h / 2;
        s.Zf2 = -profile_h / 2;
        break;
    }
    return s;
}

// ---- model ----------------------------------------------------------------------------------

const Drawing3D &TriD::Init_3D(double L, int NB, double Bf1, double Bf2, double Zf1,
                               double Zf2, const Mod_Vorlix::Type_NodeMode &EigenVector,
                               double w, double h)
{
    // Set_Scale3D reads L_3D, so the span is stored before it.
    L_3D = float(L);
    // The printer's scale is taken from the page chosen when printing.
    Set_Scale3D(w, h);

    // No element or no span: nothing to show (a division by NB or L otherwise).
    const bool usable = NB >= 1 && Positive(L) && std::isfinite(float(L));
    // Nodes are 1-based: index 0 of Nodes3D, P3D and EigenVec3D is unused, and node i takes
    // eigenvector entries 4(i-1)+1 to 4(i-1)+4. NB = 4 and L = 8 give five nodes at x = -4, -2, 0,
    // 2, 4.
    const int N = usable ? NB + 1 : 0;
    NbNodes3D = N;
    Nodes3D.assign(std::size_t(N) + 1, Point3{});
    EigenVec3D.assign(4 * std::size_t(N) + 1, 0.0f);
    P3D.assign(std::size_t(N) + 1, Type_Section3D{});

    for (int i = 1; i <= N; ++i)
        Nodes3D[i] = Point3{float((i - 1) * L / NB - L / 2), 0.0f, 0.0f};
    // Entries the eigenvector lacks stay 0.
    for (int p = 1; p <= 4 * N; ++p)
        if (std::size_t(p) < EigenVector.size())
            EigenVec3D[p] = float(Finite(float(EigenVector[p])));

    Bf1_3D = Finite(Bf1);
    Bf2_3D = Finite(Bf2);
    Zf1_3D = Finite(Zf1);
    Zf2_3D = Finite(Zf2);

    // Automatic amplification: the largest lateral displacement one eighth of the span,
    // or the largest twist 30 degrees, whichever needs the smaller factor.
    float vmax = 0, tmax = 0;
    for (int i = 1; i <= N; ++i) {
        vmax = std::max(vmax, std::abs(EigenVec3D[4 * (i - 1) + 1]));
        tmax = std::max(tmax, std::abs(EigenVec3D[4 * (i - 1) + 2]));
    }
    // With L = 600, vmax = 0.5 gives rv = 150 and tmax = 0.2 gives rt = 2.62, so 2.62 is kept. A
    // mode with neither displacement nor twist gets 0 and draws undeformed.
    const double rv = vmax > 0 ? (double(L_3D) / 8) / vmax : 0.0;
    const double rt = tmax > 0 ? (Pi / 6) / tmax : 0.0;
    double r;
    if (rv > 0 && rt == 0)
        r = rv;
    else if (rt > 0 && rv == 0)
        r = rt;
    else
        r = rv < rt ? rv : rt;
    RapDep = float(r);
    // RapDep0 is the base that Change_RapDep steps from.
    RapDep0 = RapDep;

    // Build_DeformedModel restores unzoomed, unturned points, so the whole view state restarts
    // with them.
    ZoomStep = 1;
    Zoom = 1;
    RotGlob[1] = RotGlob[2] = RotGlob[3] = 0;
    DrawAllSections = true;
    // Nothing pending from an earlier view.
    TransfMode.clear();
    RotLocTotal = 0;
    NoDraw3D = false;
    MouseDown3D = false;
    Cursor = Cursor3D::Default;

    Build_DeformedModel();
    return Draw_3D();
}

void TriD::Build_DeformedModel()
{
    // Rebuilds P3D from the reference nodes and the scaled mode, discarding any zoom or turn that
    // Draw_3D stored there. The twist t turns each flange centre about the axis point at its level
    // Z. The slopes of v and t give each flange a rotation phi in plan, so its tips move along the
    // beam by plus or minus b/2 sin phi.
    for (int i = 1; i <= NbNodes3D; ++i) {
        const double x0 = Nodes3D[i].x, z0 = Nodes3D[i].z;
        const float *m = &EigenVec3D[4 * (i - 1) + 1];
        const double v = float(RapDep * m[0]);
        const double t = float(RapDep * m[1]);
        const double vp = float(RapDep * m[2]);
        const double tp = float(RapDep * m[3]);
        const double S = std::sin(t), C = std::cos(t);

        Type_Section3D &s = P3D[i];
        auto set = [](Point3 &p, double x, double y, double z) {
            p = Point3{float(x), float(y), float(z)};
        };
        const double Z[2] = {Zf1_3D, Zf2_3D};
        const double b[2] = {Bf1_3D / 2, Bf2_3D / 2};
        const int centre[2] = {F1C, F2C}, tipA[2] = {F1A, F2A}, tipB[2] = {F1B, F2B};
        for (int k = 0; k < 2; ++k) {
            // The flange's own rotation in plan: the slope of its lateral displacement.
            const double phi = vp - tp * Z[k];
            const double cy = v - Z[k] * S, cz = z0 + Z[k] * C;
            set(s[centre[k]], x0, cy, cz);
            set(s[tipA[k]], x0 + b[k] * std::sin(phi), cy - b[k] * C + b[k] * (1 - std::cos(phi)),
                cz - b[k] * S);
            set(s[tipB[k]], x0 - b[k] * std::sin(phi), cy + b[k] * C - b[k] * (1 - std::cos(phi)),
                cz + b[k] * S);
        }
        set(s[Axis], x0, v, z0);
    }
}

// ---- projection and drawing -----------------------------------------------------------------

void TriD::Set_Scale3D(double w, double h) { Picture = Scale_For(L_3D, w, h); }

// For example, 26 nodes give 2.5, rounded to 2 so every second node is drawn; 5 nodes give 0.4,
// which is raised to 1.
int TriD::LightStep() const
{
    // (N - 1)/10 rounded half to even; at least 1, so that short beams draw every node.
    const int s = int(std::nearbyint((NbNodes3D - 1) / 10.0));
    return std::max(1, s);
}

void TriD::Rotate_PointX(Point3 &p) const
{
    const double y = p.y, z = p.z;
    p.y = float(y * CosX - z * SinX);
    p.z = float(y * SinX + z * CosX);
}

void TriD::Rotate_PointY(Point3 &p) const
{
    const double x = p.x, z = p.z;
    p.x = float(x * CosY + z * SinY);
    p.z = float(-x * SinY + z * CosY);
}

void TriD::Rotate_PointZ(Point3 &p) const
{
    const double x = p.x, y = p.y;
    p.x = float(x * CosZ - y * SinZ);
    p.y = float(x * SinZ + y * CosZ);
}

// Rodrigues' rotation about the unit axis (AxeLoc_X, AxeLoc_Y, AxeLoc_Z) through the origin: the
// component along the axis stays, and the rest turns by the angle whose cosine and sine
// Rotate_Local stored.
void TriD::Rotate_PointLoc(Point3 &p) const
{
    const double ux = AxeLoc_X, uy = AxeLoc_Y, uz = AxeLoc_Z;
    const double x = p.x, y = p.y, z = p.z;
    const double d = ux * x + uy * y + uz * z;
    const double c = m_cosLoc, s = m_sinLoc;
    p.x = float(d * ux + c * (x - d * ux) + s * (uy * z - uz * y));
    p.y = float(d * uy + c * (y - d * uy) + s * (uz * x - ux * z));
    p.z = float(d * uz + c * (z - d * uz) + s * (ux * y - uy * x));
}

void TriD::Transform_Point(Point3 &p) const
{
    if (TransfMode == "X")
        Rotate_PointX(p);
    else if (TransfMode == "Y")
        Rotate_PointY(p);
    else if (TransfMode == "Z")
        Rotate_PointZ(p);
    else if (TransfMode == "Loc")
        Rotate_PointLoc(p);
}

// Each call applies the pending zoom step and turn to every node once and writes the points back
// to P3D, even when NoDraw3D suppresses the primitives. Screen coordinates are the points' x and
// z; y is dropped.
const Drawing3D &TriD::Draw_3D()
{
    m_drawing.clear();
    const int N = NbNodes3D;
    const bool draw = !NoDraw3D;
    if (draw)
        m_drawing.Items.reserve(std::size_t(N) * 10 + 4);
    const int s = LightStep();
    const double zoomStep = ZoomStep;
    // ZoomStep is a factor relative to the stored points; Zoom keeps the running total.
    const bool zoomed = ZoomStep != 1.0f;
    // Which transformation, decided once for the whole drawing.
    enum { None, X, Y, Z, Loc } mode = None;
    if (TransfMode == "X")
        mode = X;
    else if (TransfMode == "Y")
        mode = Y;
    else if (TransfMode == "Z")
        mode = Z;
    else if (TransfMode == "Loc")
        mode = Loc;

    double D = 0;
    bool havePrevious = false;
    float prevX[Nb_SectionPoints] = {}, prevZ[Nb_SectionPoints] = {};

    auto line = [this](double x1, double y1, double x2, double y2, std::uint32_t colour) {
        Primitive3D p;
        p.kind = Primitive3D::Line;
        p.colour = colour;
        p.x1 = float(x1);
        p.y1 = float(y1);
        p.x2 = float(x2);
        p.y2 = float(y2);
        m_drawing.Items.push_back(p);
    };

    for (int i = 1; i <= N; ++i) {
        Type_Section3D pts = P3D[i];
        if (zoomed)
            for (Point3 &p : pts) {
                p.x = float(p.x * zoomStep);
                p.y = float(p.y * zoomStep);
                p.z = float(p.z * zoomStep);
            }
        // D sizes the end circles. It is taken before the turn so turning never changes them, and
        // dividing by the square root of Zoom makes them grow more slowly than the drawing.
        if (i == 1) {
            // The section depth in current units, after the zoom, before the turn.
            const double dx = double(pts[F1C].x) - pts[F2C].x;
            const double dy = double(pts[F1C].y) - pts[F2C].y;
            const double dz = double(pts[F1C].z) - pts[F2C].z;
            D = std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        switch (mode) {
        case X: for (Point3 &p : pts) Rotate_PointX(p); break;
        case Y: for (Point3 &p : pts) Rotate_PointY(p); break;
        case Z: for (Point3 &p : pts) Rotate_PointZ(p); break;
        case Loc: for (Point3 &p : pts) Rotate_PointLoc(p); break;
        case None: break;
        }

        // Node 1 and, whatever the count, the last node belong to the light selection.
        const bool selected = (i - 1) % s == 0 || i == N;
        // While the mouse is down only the light selection is drawn, whatever DrawAllSections
        // says.
        const bool drawn = (DrawAllSections || selected) && (!MouseDown3D || selected);
        if (drawn && draw) {
            line(pts[F1C].x, pts[F1C].z, pts[F2C].x, pts[F2C].z, Colour_Web);
            line(pts[F1A].x, pts[F1A].z, pts[F1B].x, pts[F1B].z, Colour_Black);
            line(pts[F2A].x, pts[F2A].z, pts[F2B].x, pts[F2B].z, Colour_Black);
            // Longitudinal lines join this section to the last drawn one, not to node i - 1, so
            // skipped sections leave no gap.
            if (i > 1 && havePrevious) {
                for (int k = F1C; k <= F2B; ++k)
                    line(prevX[k], prevZ[k], pts[k].x, pts[k].z, Colour_Black);
                line(prevX[Axis], prevZ[Axis], pts[Axis].x, pts[Axis].z, Colour_Axis);
            }
            if (i == 1 || i == N) {
                const double R = D / 20 / std::sqrt(double(Zoom));
                Primitive3D c;
                c.kind = Primitive3D::Circle;
                c.colour = Colour_Axis;
                c.x1 = pts[Axis].x;
                c.y1 = pts[Axis].z;
                c.x2 = float(R);
                m_drawing.Items.push_back(c);
                Primitive3D t;
                t.kind = Primitive3D::Label;
                t.colour = Colour_Black;
                t.y1 = float(pts[Axis].z + 2 * R);
                if (i == 1) {
                    t.text = "1";
                    t.x1 = float(pts[Axis].x - 2 * R);
                    t.x2 = -1.1f;
                } else {
                    t.text = "2";
                    t.x1 = float(pts[Axis].x + 2 * R);
                    t.x2 = 0.0f;
                }
                m_drawing.Items.push_back(t);
            }
            m_drawing.Sections.push_back(i);
        }
        if (drawn) {
            for (int k = 0; k < Nb_SectionPoints; ++k) {
                prevX[k] = pts[k].x;
                prevZ[k] = pts[k].z;
            }
            havePrevious = true;
        }
        // Storing the turned points makes turns compose: the next call starts from this view.
        P3D[i] = pts;
    }
    if (draw)
        ++Drawings;
    return m_drawing;
}

// ---- view operations --------------------------------------------------------------------------

void TriD::Clear_Pending() { CosX = SinX = CosY = SinY = CosZ = SinZ = 0; }

void TriD::Set_Rotation(int axis, float a)
{
    // Only the given axis gets its cosine and sine, so callers zero the others first with
    // Clear_Pending. An axis outside 1 to 3 leaves TransfMode as it was.
    const float c = float(std::cos(double(a))), s = float(std::sin(double(a)));
    switch (axis) {
    case 1: CosX = c; SinX = s; TransfMode = "X"; break;
    case 2: CosY = c; SinY = s; TransfMode = "Y"; break;
    case 3: CosZ = c; SinZ = s; TransfMode = "Z"; break;
    default: break;
    }
}

const Drawing3D &TriD::Zoom_View(int step)
{
    // Each step scales by 1.1 while the total stays within 0.5 to 20. Step 0 sets ZoomStep to
    // 1/Zoom so the stored points return to scale 1; for example, Zoom 1.21 gives a ZoomStep of
    // 0.826.
    if (step == 1) {
        if (Zoom < 20) {
            Zoom = float(Zoom * 1.1);
            ZoomStep = float(ZoomStep * 1.1);
        }
    } else if (step == -1) {
        if (Zoom > 0.5) {
            Zoom = float(Zoom / 1.1);
            ZoomStep = float(ZoomStep / 1.1);
        }
    } else if (step == 0) {
        ZoomStep = float(1.0 / Zoom);
        Zoom = 1;
    }
    // Redrawn also when a bound refused the step.
    Draw_3D();
    // The step is spent in the drawing above; set back to 1, later redraws do not zoom again.
    ZoomStep = 1;
    return m_drawing;
}

const Drawing3D &TriD::Rotate_Global(int step, int axis)
{
    if (axis < 1 || axis > 3)
        return Draw_3D();
    Clear_Pending();
    // A step turns by step times pi/120, that is 1.5 degrees each. Step 0 turns back by the total
    // about that axis, so RotGlob returns to 0.
    const float a = step == 0 ? -RotGlob[axis] : float(step * Pi / 120);
    RotGlob[axis] = float(RotGlob[axis] + double(a));
    Set_Rotation(axis, a);
    Draw_3D();
    // Cleared so that a later redraw does not repeat the turn.
    TransfMode.clear();
    return m_drawing;
}

const Drawing3D &TriD::Rotate_Local(int step)
{
    const int N = NbNodes3D;
    if (N < 1)
        return Draw_3D();
    // The beam axis from the current points of the last node: the point of the line
    // through the two flange centres at the level of the axis. With both flanges at
    // one level that line has no such point; the node's axis point is the same point.
    const Type_Section3D &n = P3D[N];
    double P[3];
    // P interpolates the line from F1C to F2C to level 0. With Zf1 = 10 and Zf2 = -10, P = F1C -
    // 10 (F1C - F2C) / 20, the midpoint of the two centres. The threshold is relative to the
    // larger of the flange levels and the span.
    const double dZ = Zf1_3D - Zf2_3D;
    const double scale = std::max(std::abs(Zf1_3D), std::abs(Zf2_3D));
    if (std::abs(dZ) > TinyFraction * std::max(scale, double(std::abs(L_3D)))) {
        P[0] = n[F1C].x - Zf1_3D * (double(n[F1C].x) - n[F2C].x) / dZ;
        P[1] = n[F1C].y - Zf1_3D * (double(n[F1C].y) - n[F2C].y) / dZ;
        P[2] = n[F1C].z - Zf1_3D * (double(n[F1C].z) - n[F2C].z) / dZ;
    } else {
        P[0] = n[Axis].x;
        P[1] = n[Axis].y;
        P[2] = n[Axis].z;
    }
    const double length = std::sqrt(P[0] * P[0] + P[1] * P[1] + P[2] * P[2]);
    // An axis of no length gives no direction: no step.
    if (!(length > TinyFraction * std::abs(double(L_3D))) || !std::isfinite(length))
        return Draw_3D();

    TransfMode = "Loc";
    AxeLoc_X = float(P[0] / length);
    AxeLoc_Y = float(P[1] / length);
    AxeLoc_Z = float(P[2] / length);
    // Steps as in Rotate_Global; RotLocTotal lets step 0 undo the sum of local turns.
    const float a = step == 0 ? -RotLocTotal : float(step * Pi / 120);
    RotLoc = a;
    RotLocTotal = float(RotLocTotal + double(a));
    m_cosLoc = std::cos(double(RotLoc));
    m_sinLoc = std::sin(double(RotLoc));
    Draw_3D();
    TransfMode.clear();
    return m_drawing;
}

const Drawing3D &TriD::Translate_X(int step)
{
    // A step moves a tenth of the picture, less when zoomed in: Width 11 at Zoom 2 moves 0.55.
    Picture.Left += step * Picture.Width / 10 / Zoom;
    return Draw_3D();
}

const Drawing3D &TriD::Translate_Z(int step)
{
    Picture.Top += step * Picture.Height / 10 / Zoom;
    return Draw_3D();
}

const Drawing3D &TriD::ReCenter_View()
{
    // Puts the origin, where mid-span lies, at the picture's centre.
    Picture.Left = -Picture.Width / 2;
    Picture.Top = -Picture.Height / 2;
    return Draw_3D();
}

const Drawing3D &TriD::Set_DefaultView()
{
    Picture.Left = -Picture.Width / 2;
    Picture.Top = -Picture.Height / 2;
    RotLocTotal = 0;
    // Draw_3D clears the drawing on each call, so the first two passes only turn the stored
    // points.
    NoDraw3D = true;
    const struct {
        int axis;
        double degrees;
    } turns[3] = {{1, 0.0}, {2, 15.0}, {3, -45.0}};
    for (int k = 0; k < 3; ++k) {
        Clear_Pending();
        const float a = float(turns[k].degrees * Pi / 180);
        // RotGlob takes the absolute angles of the default view, not an increment.
        RotGlob[turns[k].axis] = a;
        Set_Rotation(turns[k].axis, a);
        // Only the final view is drawn.
        if (k == 2)
            NoDraw3D = false;
        Draw_3D();
        TransfMode.clear();
    }
    return m_drawing;
}

const Drawing3D &TriD::Change_RapDep(int step)
{
    // Build_DeformedModel below returns the points to scale 1, so the zoom total restarts.
    Zoom = 1;
    if (step == 1) {
        // Each step adds or removes a fifth of the automatic factor while the factor is short of
        // twice it in that direction. Step 0, or any other value, sets the factor to 0 and shows
        // the undeformed beam.
        if (2 * RapDep0 > RapDep)
            RapDep = RapDep + RapDep0 / 5;
    } else if (step == -1) {
        if (-2 * RapDep0 < RapDep)
            RapDep = RapDep - RapDep0 / 5;
    } else {
        RapDep = 0;
    }
    Build_DeformedModel();
    // The rebuilt points are unturned, so the default view's three turns are applied to them
    // afresh.
    return Set_DefaultView();
}

const Drawing3D &TriD::Update_DrawOption(bool drawAllSections)
{
    DrawAllSections = drawAllSections;
    return Draw_3D();
}

// ---- mouse drag -----------------------------------------------------------------------------------

const Drawing3D *TriD::Plot3D_MouseDown(double X, double Y, int Button)
{
    MouseDown3D = true;
    TransfMode.clear();
    MouseX0 = float(X);
    MouseY0 = float(Y);
    // The picture centre is (Left + W/2, Top - H/2). A tall central band turns about X, a wide one
    // about Z, and anywhere else about Y; X wins where the two bands cross.
    if (Button == 1) {
        const double W = std::abs(Picture.Width), H = std::abs(Picture.Height);
        const double dx = X - (Picture.Left + W / 2), dz = Y - (Picture.Top - H / 2);
        if (std::abs(dz) < H / 3 && std::abs(dx) < W / 6)
            Cursor = Cursor3D::RotX;
        else if (std::abs(dz) < H / 6 && std::abs(dx) < W / 3)
            Cursor = Cursor3D::RotZ;
        else
            Cursor = Cursor3D::RotY;
    } else if (Button == 2) {
        Cursor = Cursor3D::TransXY;
    }
    // Pressing alone changes nothing on screen, so no drawing is returned.
    return nullptr;
}

const Drawing3D *TriD::Plot3D_MouseMove(double X, double Y, int Button)
{
    if (!MouseDown3D)
        return nullptr;
    const double dX = X - MouseX0, dY = Y - MouseY0;
    if (Button == 2) {
        // The drawing follows the pointer: the scale moves by the pointer's step, and
        // the remembered position becomes the pointer's place in the moved scale.
        Picture.Left -= dX;
        Picture.Top -= dY;
        Draw_3D();
        MouseX0 = float(X - dX);
        MouseY0 = float(Y - dY);
        return &m_drawing;
    }
    if (Button != 1)
        return nullptr;

    const double W = std::abs(Picture.Width), H = std::abs(Picture.Height);
    const double dx = X - (Picture.Left + W / 2), dz = Y - (Picture.Top - H / 2);
    const bool bandX = std::abs(dz) < H / 3 && std::abs(dx) < W / 6;
    const bool bandZ = std::abs(dz) < H / 6 && std::abs(dx) < W / 3;
    int axis;
    double a;
    // Dragging the full picture height turns by 0.2 pi about X. After a step about Z, the centre
    // where both bands meet keeps turning about Z.
    if (bandX && TransfMode != "Z") {
        axis = 1;
        a = 0.1 * (-TwoPi * dY / H);
        Cursor = Cursor3D::RotX;
    } else if (bandZ) {
        axis = 3;
        a = 0.1 * (TwoPi * dX / W);
        Cursor = Cursor3D::RotZ;
    } else {
        // About Y, turning around the projected mid-span point; on that point itself
        // the turn has no direction and the event is skipped.
        const double r2 = X * X + Y * Y;
        if (!(r2 > 0))
            return nullptr;
        axis = 2;
        // The angle is a tenth of the angle the pointer sweeps about the origin: at (1, 0), moving
        // by dY = 0.1 gives a = -0.01.
        a = 0.1 * (Y * dX - X * dY) / r2;
        Cursor = Cursor3D::RotY;
    }
    if (!std::isfinite(float(a)))
        return nullptr;
    // Leaves only this axis's cosine and sine set. TransfMode stays until the next move sets its
    // own axis.
    Clear_Pending();
    RotGlob[axis] = float(RotGlob[axis] + a);
    Set_Rotation(axis, float(a));
    Draw_3D();
    MouseX0 = float(X);
    MouseY0 = float(Y);
    return &m_drawing;
}

const Drawing3D *TriD::Plot3D_MouseUp()
{
    if (!MouseDown3D)
        return nullptr;
    // With the mouse up, the final drawing shows every section again when DrawAllSections is set,
    // and the last turn is not repeated.
    MouseDown3D = false;
    TransfMode.clear();
    Draw_3D();
    Cursor = Cursor3D::Default;
    return &m_drawing;
}

} // namespace Mod_TriD

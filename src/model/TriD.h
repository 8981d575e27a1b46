// The three-dimensional view of the buckled beam, without any drawing surface: the
// deformed wireframe model, its projection and the view operations.
//
// Model: x along the beam axis, y lateral (the direction of v), z up the section
// (towards flange 1), in cm, origin at mid-span on the undeformed axis. Every node
// carries seven single-precision points: the two flange centres, the four flange tips
// and the axis point.
//
// The view keeps no matrix. A view operation records a pending transformation and
// draws; the drawing applies it once, in place, to the stored points and writes them
// back, so the stored points always hold the current view (and per-axis resets, the
// beam-axis reset and the rounding act on them). Pan and re-centring change only the
// picture's user scale, which this object holds for the picture it serves.
//
// A drawing is returned as a list of primitives in the user units of that scale,
// vertical coordinates growing upwards (a parallel projection along y: the picture
// shows x across and z up). Whoever owns the picture draws them.
#pragma once

#include "engine/SolverResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Mod_TriD {

// The module's value of pi, and of 2 pi.
constexpr double Pi = 3.1415926535;
constexpr double TwoPi = 6.283185307;

// Colours, 0xBBGGRR.
constexpr std::uint32_t Colour_Web = 0xC00000;  // dark blue
constexpr std::uint32_t Colour_Black = 0x000000; // flanges and lengthwise lines
constexpr std::uint32_t Colour_Axis = 0x0000FF; // red: axis, end circles

// A user scale: the left and top edges and the signed width and height (a negative
// height makes y grow upwards).
struct Scale3D {
    double Left = 0.0, Top = 0.0, Width = 1.0, Height = -1.0;
    bool operator==(const Scale3D &o) const
    {
        return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
    }
};

// The user scale of a target w x h (any unit, only the ratio counts) for a span L:
// the span fills the width less a margin of L/20 on each side, equal units on both
// axes, y upwards, the model's origin at the centre. A target without area or a span
// that is not a positive number gives the unit scale centred on the origin.
Scale3D Scale_For(double L, double w, double h);

// One thing to draw.
struct Primitive3D {
    enum Kind : std::uint8_t { Line, Circle, Label };
    Kind kind = Line;
    std::uint32_t colour = Colour_Black;
    // Line: from (x1, y1) to (x2, y2). Circle: centre (x1, y1), radius x2 (in x units).
    // Label: the text's top edge at y1, its left edge at x1 + x2 * (width of the text
    // as the target measures it); the text is drawn upright.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const char *text = nullptr;
};

struct Drawing3D {
    std::vector<Primitive3D> Items;
    // The nodes (1-based) whose sections were drawn, in order.
    std::vector<int> Sections;
    void clear()
    {
        Items.clear();
        Sections.clear();
    }
};

// The section of the model by definition mode (Mod_Form::Section_Mode), in cm: widths
// of flanges 1 and 2 and their levels above the beam axis.
struct Section3D {
    double Bf1 = 0, Bf2 = 0, Zf1 = 0, Zf2 = 0;
};
// properties: a nominal section that follows the span; catalogue: the profile in use;
// dimensions: the plates, the axis through the shear centre (zS measured from the
// centroid, zG the centroid above the underside).
Section3D Section_3D(int mode, double L, double profile_h, double profile_b, double bf1,
                     double bf2, double h, double zS, double zG);

// The cursor the picture shows.
enum class Cursor3D { Default, RotX, RotY, RotZ, TransXY };

struct Point3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Point3 &o) const { return x == o.x && y == o.y && z == o.z; }
};

// The seven points of one node's section, in this order.
enum Section_Point : int { F1C, F2C, F1A, F1B, F2A, F2B, Axis, Nb_SectionPoints };
using Type_Section3D = std::array<Point3, Nb_SectionPoints>;

class TriD {
public:
    // ---- model state -------------------------------------------------------------------
    int NbNodes3D = 0;                    // N = NB + 1; 0 when there is nothing to show
    std::vector<Point3> Nodes3D;          // undeformed nodes, 1 .. N (0 unused)
    std::vector<float> EigenVec3D;        // private copy of the mode, 1 .. 4N
    double Bf1_3D = 0, Bf2_3D = 0, Zf1_3D = 0, Zf2_3D = 0;
    float RapDep0 = 0;                    // automatic amplification
    float RapDep = 0;                     // amplification in use
    float L_3D = 0;
    std::vector<Type_Section3D> P3D;      // current points, 1 .. N (0 unused)

    // ---- view state ----------------------------------------------------------------------
    std::string TransfMode;               // "X", "Y", "Z", "Loc" or ""
    float CosX = 0, SinX = 0, CosY = 0, SinY = 0, CosZ = 0, SinZ = 0;
    float AxeLoc_X = 0, AxeLoc_Y = 0, AxeLoc_Z = 0;
    float RotLoc = 0;
    float RotLocTotal = 0;
    float ZoomStep = 1;
    float Zoom = 1;
    float RotGlob[4] = {0, 0, 0, 0};      // 1 X, 2 Y, 3 Z (0 unused)
    bool DrawAllSections = true;
    bool NoDraw3D = false;
    bool MouseDown3D = false;
    float MouseX0 = 0, MouseY0 = 0;
    // The picture's user scale (it carries the pan) and the cursor it shows.
    Scale3D Picture;
    Cursor3D Cursor = Cursor3D::Default;
    // Drawings made (those under NoDraw3D not counted).
    long Drawings = 0;

    // ---- model ---------------------------------------------------------------------------
    // Builds the model of a span L (cm) in NB elements with the section Bf1 .. Zf2 from
    // the mode (positions 1 .. 4(NB + 1); a missing or non-finite value counts as 0), for
    // a picture of w x h, and draws it. NB < 1 or a span that is not a positive number
    // leaves no node: the picture is blank.
    const Drawing3D &Init_3D(double L, int NB, double Bf1, double Bf2, double Zf1, double Zf2,
                             const Mod_Vorlix::Type_NodeMode &EigenVector, double w, double h);
    // Rebuilds every node's points from the mode and RapDep, in model coordinates.
    void Build_DeformedModel();

    // ---- projection and drawing ----------------------------------------------------------
    // The picture's scale for its size w x h (pan dropped).
    void Set_Scale3D(double w, double h);
    // Applies the pending zoom and transformation to every stored point and returns the
    // drawing (empty under NoDraw3D).
    const Drawing3D &Draw_3D();
    void Transform_Point(Point3 &p) const;
    void Rotate_PointX(Point3 &p) const;
    void Rotate_PointY(Point3 &p) const;
    void Rotate_PointZ(Point3 &p) const;
    void Rotate_PointLoc(Point3 &p) const;

    // ---- view operations: each returns the drawing it ends with --------------------------
    const Drawing3D &Zoom_View(int step);
    const Drawing3D &Rotate_Global(int step, int axis);
    const Drawing3D &Rotate_Local(int step);
    const Drawing3D &Translate_X(int step);
    const Drawing3D &Translate_Z(int step);
    const Drawing3D &ReCenter_View();
    const Drawing3D &Set_DefaultView();
    const Drawing3D &Change_RapDep(int step);
    const Drawing3D &Update_DrawOption(bool drawAllSections);

    // ---- mouse drag: X, Y in the picture's user scale; button 1 left, 2 right ------------
    // Each returns the drawing made, or nullptr when the event draws nothing.
    const Drawing3D *Plot3D_MouseDown(double X, double Y, int Button);
    const Drawing3D *Plot3D_MouseMove(double X, double Y, int Button);
    const Drawing3D *Plot3D_MouseUp();

    // The light selection's step: every s-th node from node 1 (and the last node).
    int LightStep() const;
    // The sections of the last drawing.
    int Sections_Drawn() const { return int(m_drawing.Sections.size()); }

private:
    void Clear_Pending();
    void Set_Rotation(int axis, float a);

    Drawing3D m_drawing;
    // Rotation about the beam axis of the pending "Loc" step.
    double m_cosLoc = 1.0, m_sinLoc = 0.0;
};

} // namespace Mod_TriD

// Cost of the 3D view's drawing in a picture of 1600 x 1000 pixels, a 300-element beam:
// a view step with every section (target 5 ms), and one frame of a left-button drag,
// which draws the light selection (target 2 ms: rotation at 60 frames a second with
// room to spare).
#include "model/TriD.h"
#include "platform/PictureBox.h"
#include "results/Frm_EigenVector3D.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int NB = 300;
constexpr double L = 1200;

// A lateral-torsional mode: v and theta in phase along a sine.
Mod_Vorlix::Type_NodeMode Mode()
{
    Mod_Vorlix::Type_NodeMode m(4 * (NB + 1) + 1, 0.0);
    const double pi = 3.14159265358979323846;
    for (int i = 1; i <= NB + 1; ++i) {
        const double s = std::sin(pi * (i - 1) / NB), c = std::cos(pi * (i - 1) / NB);
        m[4 * (i - 1) + 1] = s;
        m[4 * (i - 1) + 2] = 0.02 * s;
        m[4 * (i - 1) + 3] = pi / L * c;
        m[4 * (i - 1) + 4] = 0.02 * pi / L * c;
    }
    return m;
}

struct Scene {
    PictureBox picture;
    Mod_TriD::TriD model;
    Scene()
    {
        picture.resize(1600, 1000);
        picture.show();
        QCoreApplication::processEvents();
        model.Init_3D(L, NB, 15, 15, 15, -15, Mode(), 1600, 1000);
        model.Set_DefaultView();
    }
    void Show(const Mod_TriD::Drawing3D &d)
    {
        picture.Cls();
        Frm_EigenVector3D::Render(picture, model.Picture, d);
    }
};

} // namespace

// One step about Z, every section drawn.
static void BM_Draw3D_AllSections(benchmark::State &state)
{
    Scene scene;
    int step = 1;
    for (auto _ : state) {
        scene.Show(scene.model.Rotate_Global(step, 3));
        step = -step;
    }
}
BENCHMARK(BM_Draw3D_AllSections)->Unit(benchmark::kMicrosecond);

// One mouse-move of a left drag in the Y zone: the turn and the light selection.
static void BM_Draw3D_DragFrame(benchmark::State &state)
{
    Scene scene;
    const double w = scene.model.Picture.Width, h = -scene.model.Picture.Height;
    scene.model.Plot3D_MouseDown(0.4 * w, 0.4 * h, 1);
    double y = 0.4 * h;
    double dy = h / 200;
    for (auto _ : state) {
        y += dy;
        dy = -dy;
        scene.Show(*scene.model.Plot3D_MouseMove(0.4 * w, y, 1));
    }
}
BENCHMARK(BM_Draw3D_DragFrame)->Unit(benchmark::kMicrosecond);

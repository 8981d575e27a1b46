// Cost of the results page's two pictures at 200 elements with every curve ticked: the
// moment and shear diagrams and the buckling mode, each in a picture of 1600 x 500
// pixels. Both are drawn again whenever their pictures change size (a resize of the
// window), on page changes and after a computation.
// Target: at most 6 ms median for a resize of both (new images, both drawn).
#include "platform/PictureBox.h"
#include "results/EffortsDiagram.h"
#include "results/ModePlot.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int NB = 200;
constexpr double Pi = 3.14159265358979323846;

// A uniform load and a point load: a parabola with a kink, a sloped shear with a step.
struct Forces {
    std::vector<float> M, V;
    Forces() : M(2 * NB + 1, 0.0f), V(2 * NB + 1, 0.0f)
    {
        for (int i = 1; i <= 2 * NB; ++i) {
            const double f = (i % 2 == 1) ? double((i + 1) / 2 - 1) / NB : double(i / 2) / NB;
            M[std::size_t(i)] = float(f * (1 - f) + (f < 0.3 ? 0.7 * f : 0.3 * (1 - f)));
            V[std::size_t(i)] = float(2 * f - 1 + (i > 2 * 0.3 * NB ? 1.0 : 0.0));
        }
    }
};

// A mode with every component non-zero and a restraint at a height at every tenth node.
struct Mode {
    Mod_Vorlix::Type_NodeMode mode = Mod_Vorlix::Type_NodeMode(4 * (NB + 1) + 1, 0.0);
    std::vector<float> z = std::vector<float>(NB + 2, 0.0f);
    Mode()
    {
        for (int i = 1; i <= NB + 1; ++i) {
            const double f = double(i - 1) / NB;
            const double c[4] = {std::sin(Pi * f), -0.01 * std::sin(Pi * f), std::cos(Pi * f), -0.01 * std::cos(Pi * f)};
            for (int k = 0; k < 4; ++k)
                mode[std::size_t(4 * (i - 1) + k + 1)] = c[k];
            if ((i - 1) % 10 == 0)
                z[std::size_t(i)] = 15.0f;
        }
    }
};

void DrawDiagrams(PictureBox &picture, const Forces &forces)
{
    EffortsDiagram::Inputs in;
    in.NB = NB;
    in.M = &forces.M;
    in.V = &forces.V;
    in.Show_M = in.Show_V = true;
    EffortsDiagram::Tracer_Efforts(picture, in);
}

void DrawMode(PictureBox &picture, const Mode &m, const Mod_Form::Form_Data &form)
{
    ModePlot::Inputs in;
    in.Has_Mode = true;
    in.NB = NB;
    in.Mode = &m.mode;
    in.Nb_Nodes = NB + 1;
    in.Node_z = &m.z;
    const BgrColour colours[4] = {0xFF0000, 0x000000, 0x0000FF, 0x00A500};
    for (int k = 0; k < 4; ++k)
        in.Curves[k] = {true, colours[k]};
    in.Restraints = &form;
    ModePlot::Tracer_VecteurPropre(picture, in);
}

Mod_Form::Form_Data HeldEnds()
{
    Mod_Form::Form_Data f;
    f.Restraints[Mod_Form::R_v1].Index = f.Restraints[Mod_Form::R_v2].Index = 1;
    return f;
}

} // namespace

static void BM_ResizeAndTracerResults(benchmark::State &state)
{
    const Forces forces;
    const Mode mode;
    const Mod_Form::Form_Data form = HeldEnds();
    PictureBox diagrams, plot;
    diagrams.Set_OwnerDrawing([&] {
        DrawDiagrams(diagrams, forces);
        return true;
    });
    plot.Set_OwnerDrawing([&] {
        DrawMode(plot, mode, form);
        return true;
    });
    for (PictureBox *p : {&diagrams, &plot}) {
        p->resize(1600, 499);
        p->show();
    }
    QCoreApplication::processEvents();
    int height = 500;
    for (auto _ : state) {
        diagrams.resize(1600, height);
        plot.resize(1600, height);
        height = height == 500 ? 499 : 500;
    }
}
BENCHMARK(BM_ResizeAndTracerResults)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_TracerEfforts(benchmark::State &state)
{
    const Forces forces;
    PictureBox picture;
    picture.resize(1600, 500);
    picture.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        DrawDiagrams(picture, forces);
}
BENCHMARK(BM_TracerEfforts)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_TracerVecteurPropre(benchmark::State &state)
{
    const Mode mode;
    const Mod_Form::Form_Data form = HeldEnds();
    PictureBox picture;
    picture.resize(1600, 500);
    picture.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        DrawMode(picture, mode, form);
}
BENCHMARK(BM_TracerVecteurPropre)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

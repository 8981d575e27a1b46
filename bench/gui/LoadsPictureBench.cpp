// Cost of the loads picture of a fully loaded beam in a picture of 1600 x 500 pixels:
// it is drawn again on every resize of its picture, page change and load change.
// Target: at most 2 ms median for a resize (a new image, drawn).
#include "platform/PictureBox.h"
#include "results/LoadsPicture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Fixed at one end, pinned at the other; end moments of opposite signs, a concentrated
// moment, three point loads above, at and below the shear centre, a triangular and a
// uniform load; both ends and a point restraint marked.
Mod_Form::Form_Data FullyLoaded()
{
    using namespace Mod_Form;
    Form_Data f;
    f.Support = Mod_Efforts::Support_EA;
    f.Restraints[R_v1].Index = f.Restraints[R_t1].Index = 1;
    f.Restraints[R_v2].Index = f.Restraints[R_t2].Index = 1;
    f.Punctual1 = 1;
    f.Restraints[R_vi_p1].Index = 1;
    f.xfint1 = 0.5;
    f.EndMoments = 1;
    f.M1 = 10000;
    f.M2 = -6000;
    f.Couple = 1;
    f.C = 4000;
    f.xfC = 0.3;
    f.F[0] = {1, -1000, 0.2, 15};
    f.F[1] = {1, -1000, 0.5, 0};
    f.F[2] = {1, -1000, 0.8, -15};
    f.q[0] = {1, 0, 0, -5, 0.6, 15};
    f.q[1] = {1, -2, 0.4, -2, 1, -15};
    return f;
}

} // namespace

static void BM_ResizeAndTracerLoads(benchmark::State &state)
{
    PictureBox picture;
    const Mod_Form::Form_Data form = FullyLoaded();
    picture.Set_OwnerDrawing([&] {
        LoadsPicture::Tracer_Loads(picture, form);
        return true;
    });
    picture.resize(1600, 499);
    picture.show();
    QCoreApplication::processEvents();
    int height = 500;
    for (auto _ : state) {
        picture.resize(1600, height);
        height = height == 500 ? 499 : 500;
    }
}
BENCHMARK(BM_ResizeAndTracerLoads)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_TracerLoads(benchmark::State &state)
{
    PictureBox picture;
    const Mod_Form::Form_Data form = FullyLoaded();
    picture.resize(1600, 500);
    picture.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        LoadsPicture::Tracer_Loads(picture, form);
}
BENCHMARK(BM_TracerLoads)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

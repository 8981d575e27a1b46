// Cost of the section drawing in a picture of 1000 x 800 pixels: it runs on every
// resize of the main window and on every change of the section. Target: 2 ms.
#include "platform/PictureBox.h"
#include "section/SectionDrawing.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

SectionDrawing::Inputs Catalogue()
{
    SectionDrawing::Inputs in;
    in.mode = SectionDrawing::Mode::Catalogue;
    in.profile = {30.0f, 15.0f, 1.07f, 0.71f, 1.5f}; // IPE 300
    return in;
}

SectionDrawing::Inputs MonoSymmetric()
{
    SectionDrawing::Inputs in;
    in.mode = SectionDrawing::Mode::Dimensions;
    in.h = 40;
    in.bf1 = 20;
    in.tf1 = 1.6;
    in.r1 = 1.2;
    in.bf2 = 12;
    in.tf2 = 1.2;
    in.r2 = 1;
    in.tw = 0.8;
    in.zS = 9.5;
    in.zG = 24.32;
    in.computed = true;
    return in;
}

void Draw(benchmark::State &state, const SectionDrawing::Inputs &in)
{
    PictureBox picture;
    picture.resize(1000, 800);
    picture.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        SectionDrawing::Draw_Section(picture, in);
}

} // namespace

static void BM_DrawSection_Catalogue(benchmark::State &state) { Draw(state, Catalogue()); }
BENCHMARK(BM_DrawSection_Catalogue)->Unit(benchmark::kMicrosecond);

static void BM_DrawSection_Dimensions(benchmark::State &state) { Draw(state, MonoSymmetric()); }
BENCHMARK(BM_DrawSection_Dimensions)->Unit(benchmark::kMicrosecond);

// A resize of a shown picture to 1000 x 800 (from one pixel less and back): the image
// follows the size and the owner's drawing runs once.
static void BM_ResizeAndDrawSection(benchmark::State &state)
{
    PictureBox picture;
    const SectionDrawing::Inputs in = MonoSymmetric();
    picture.Set_OwnerDrawing([&] {
        SectionDrawing::Draw_Section(picture, in);
        return true;
    });
    picture.resize(1000, 799);
    picture.show();
    QCoreApplication::processEvents();
    int height = 800;
    for (auto _ : state) {
        picture.resize(1000, height);
        height = height == 800 ? 799 : 800;
    }
}
BENCHMARK(BM_ResizeAndDrawSection)->Unit(benchmark::kMicrosecond);

// One draw-and-erase of a filled molecule-sized circle in XOR mode, as the gas samples do it; one
// of a line; and lines and trail points of the pens the program draws with (1, 2 and 3 pixels)
// at the display sizes a user chooses (Normal, Large, Projector), where they grow wider.
#include "core/surface/ImageSurface.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

static void BM_FilledCircleDrawErase(benchmark::State& state)
{
    ImageSurface s(200, 200, ImageSurface::ScaleMode::Twips, 15, 15);
    s.setDrawMode(DrawModeXor);
    s.setFillStyle(0);
    s.setFillColor(RGB(255, 0, 0) ^ s.BackColor());
    const float radius = float(state.range(0));
    float x = 500;
    for (auto _ : state) {
        s.Circle(x, 1500, radius, RGB(255, 0, 0) ^ s.BackColor());
        s.Circle(x, 1500, radius, RGB(255, 0, 0) ^ s.BackColor());
        x = x > 2500 ? 500 : x + 7.3f;
    }
    benchmark::DoNotOptimize(s.image().constBits());
}
BENCHMARK(BM_FilledCircleDrawErase)->Arg(70)->Arg(150);

static void BM_LineDrawErase(benchmark::State& state)
{
    ImageSurface s(200, 200, ImageSurface::ScaleMode::Twips, 15, 15);
    s.setDrawMode(DrawModeXor);
    s.setDrawWidth(int16_t(state.range(0)));
    for (auto _ : state) {
        s.Line(100, 100, 2800, 1900, RGB(0, 0, 255));
        s.Line(100, 100, 2800, 1900, RGB(0, 0, 255));
    }
    benchmark::DoNotOptimize(s.image().constBits());
}
BENCHMARK(BM_LineDrawErase)->Arg(1)->Arg(3);

// A picture of the view's at the row's display factor, in twips, lines as much wider, drawing in
// `mode` with the row's pen.
static std::unique_ptr<ImageSurface> PictureAt(const benchmark::State& state, int16_t mode)
{
    const double factor = double(state.range(1)) / 100.0;
    auto s = std::make_unique<ImageSurface>(int(std::lround(305 * factor)), int(std::lround(288 * factor)),
                                            ImageSurface::ScaleMode::Twips, 15 / factor, 15 / factor);
    s->setLineScale(factor);
    s->setDrawMode(mode);
    s->setDrawWidth(int16_t(state.range(0)));
    return s;
}

// A molecule's line to its site drawn and erased (XOR), the site fixed and the molecule moving.
static void BM_LineAtSize(benchmark::State& state)
{
    const auto picture = PictureAt(state, DrawModeXor);
    ImageSurface& s = *picture;
    float x = 800;
    for (auto _ : state) {
        s.Line(x, 1500, 2300, 2600, RGB(0, 0, 255));
        s.Line(x, 1500, 2300, 2600, RGB(0, 0, 255));
        x = x > 3000 ? 800 : x + 7.3f;
    }
    benchmark::DoNotOptimize(s.image().constBits());
}
BENCHMARK(BM_LineAtSize)->ArgNames({"pen", "factor_percent"})->ArgsProduct({{1, 2, 3}, {100, 150, 200}});

// A trail point, set in copy mode where the molecule was.
static void BM_TrailPointAtSize(benchmark::State& state)
{
    const auto picture = PictureAt(state, DrawModeCopy);
    ImageSurface& s = *picture;
    float x = 800, y = 1500;
    for (auto _ : state) {
        s.PSet(x, y, RGB(255, 0, 0));
        x = x > 3000 ? 800 : x + 7.3f;
        y = y > 3000 ? 1500 : y + 3.1f;
    }
    benchmark::DoNotOptimize(s.image().constBits());
}
BENCHMARK(BM_TrailPointAtSize)->ArgNames({"pen", "factor_percent"})->ArgsProduct({{1, 2, 3}, {100, 150, 200}});

BENCHMARK_MAIN();

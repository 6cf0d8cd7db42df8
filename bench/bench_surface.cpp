// One draw-and-erase of a filled molecule-sized circle in XOR mode, as the gas samples do it.
#include "surface/ImageSurface.h"

#include <benchmark/benchmark.h>

static void BM_FilledCircleDrawErase(benchmark::State& state)
{
    ImageSurface s(200, 200, ImageSurface::ScaleMode::Twips, 15, 15);
    s.setDrawMode(DrawModeXor);
    s.setFillStyle(0);
    // XOR with the background cancels out on drawing: back ^ (red ^ back) gives red on an
    // untouched surface.
    s.setFillColor(RGB(255, 0, 0) ^ s.BackColor());
    const float radius = float(state.range(0));
    float x = 500;
    for (auto _ : state) {
        s.Circle(x, 1500, radius, RGB(255, 0, 0) ^ s.BackColor());
        // The same figure again in XOR restores the pixels, so every pass starts from the same
        // picture.
        s.Circle(x, 1500, radius, RGB(255, 0, 0) ^ s.BackColor());
        // Steps from 500 to just past 2500 in about 274 moves, then starts over; the fractional
        // step varies where the circle falls on the pixel grid.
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
        // The second identical line erases the first, as with the circles.
        s.Line(100, 100, 2800, 1900, RGB(0, 0, 255));
        s.Line(100, 100, 2800, 1900, RGB(0, 0, 255));
    }
    benchmark::DoNotOptimize(s.image().constBits());
}
BENCHMARK(BM_LineDrawErase)->Arg(1)->Arg(3);

BENCHMARK_MAIN();

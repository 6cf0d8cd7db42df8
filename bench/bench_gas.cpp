// One snapshot of a 5 x 5 gas sample as the microscopic view runs it, drawn on an off-screen
// picture or on a surface whose figures cost nothing; and one tick's three samples.
#include "model/Gas.h"
#include "model/GasSetup.h"
#include "model/NullSurface.h"
#include "model/SharedRandom.h"
#include "surface/ImageSurface.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <memory>

namespace {

// A picture box of the microscopic view is about 200 x 200 pixels, in twips.
std::unique_ptr<DrawingSurface> makeCanvas(bool drawing)
{
    if (!drawing)
        return std::make_unique<NullSurface>(3000.0f, 3000.0f);
    auto s = std::make_unique<ImageSurface>(200, 200, ImageSurface::ScaleMode::Twips);
    s->setDrawMode(DrawModeXor);
    return s;
}

void configure(Gas& g, DrawingSurface* canvas, int wall, bool filled)
{
    GasSetup setup;
    setup.Columns = 5;
    setup.Rows = 5;
    setup.ApplyTo(g, *canvas, int16_t(wall));
    g.setFilledMolecules(filled);
    g.DrawGas();
}

// Arguments: drawing (0/1), filled molecules (0/1).
void BM_Snapshot5x5(benchmark::State& state)
{
    SharedRandom::seed(1);
    auto canvas = makeCanvas(state.range(0) != 0);
    Gas g;
    configure(g, canvas.get(), 0, state.range(1) != 0);
    float l = 0, r = 0, u = 0, d = 0;
    for (auto _ : state)
        g.ShowNextSnapshot(l, r, u, d);
    benchmark::DoNotOptimize(l);
}
BENCHMARK(BM_Snapshot5x5)->ArgNames({"drawing", "filled"})->Args({0, 0})->Args({1, 0})->Args({1, 1});

// One timer tick's model work: the left, right and top samples, one snapshot each.
void BM_Tick5x5(benchmark::State& state)
{
    SharedRandom::seed(2);
    std::unique_ptr<DrawingSurface> canvas[3];
    Gas samples[3];
    for (int i = 0; i < 3; ++i) {
        canvas[i] = makeCanvas(state.range(0) != 0);
        configure(samples[i], canvas[i].get(), i, state.range(1) != 0);
    }
    for (auto _ : state) {
        float fl = 0, fr = 0, ft = 0, fb = 0, s1 = 0, s2 = 0, s3 = 0;
        samples[0].ShowNextSnapshot(fl, s1, s2, s3);
        samples[1].ShowNextSnapshot(s1, fr, s2, s3);
        samples[2].ShowNextSnapshot(s1, s2, ft, s3);
        benchmark::DoNotOptimize(fl + fr + ft + fb);
    }
}
BENCHMARK(BM_Tick5x5)->ArgNames({"drawing", "filled"})->Args({0, 0})->Args({1, 0})->Args({1, 1});

} // namespace

BENCHMARK_MAIN();

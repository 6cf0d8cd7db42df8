// One tick of the microscopic view's three 5 x 5 gas samples, drawn on off-screen pictures of
// the view's size with the view's start options, with every drawing option, with each option
// alone, or not drawn at all; and the same at the display sizes a user
// chooses, with the view's own start set-up (3 x 3, no option) or 5 x 5 with every option.
#include "core/model/Gas.h"
#include "core/model/GasBox.h"
#include "core/model/GasSetup.h"
#include "core/model/SharedRandom.h"
#include "core/surface/ImageSurface.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <memory>

namespace {

// The picture boxes of the microscopic view are 305 x 288 pixels inside their borders at 96
// dots per inch (15 twips to a pixel), as bench_microview prints.
constexpr int PictureWidth = 305, PictureHeight = 288;

// The box of samples that are not drawn.
const GasBox Undrawn(PictureWidth * 15.0f, PictureHeight * 15.0f);

// A picture of the view's size, or none for samples that are not drawn.
std::unique_ptr<DrawingSurface> makeCanvas(bool drawing)
{
    if (!drawing)
        return nullptr;
    auto s = std::make_unique<ImageSurface>(PictureWidth, PictureHeight, ImageSurface::ScaleMode::Twips);
    s->setBackColor(RGB(255, 255, 255));
    s->setDrawMode(DrawModeXor);
    return s;
}

// The drawing options of the view's check boxes.
enum Option { Filled = 1, RandomColours = 2, Distance = 4, Grid = 8, Trail = 16, Perturbation = 32, EveryOption = 63 };

void configure(Gas& g, DrawingSurface* canvas, int wall, int options)
{
    GasSetup setup;
    setup.Columns = 5;
    setup.Rows = 5;
    if (canvas)
        setup.ApplyTo(g, *canvas, int16_t(wall));
    else
        setup.ApplyToBox(g, Undrawn, int16_t(wall));
    g.setFilledMolecules(options & Filled);
    g.setRandomDrawColor(options & RandomColours);
    g.setDrawCenterLine(options & Distance);
    g.setGridOn(options & Grid);
    g.setPerturbation(options & Perturbation);
    g.DrawGas();
    g.setLeaveTrail(options & Trail);
}

// One timer tick's model work: the left, right and top samples, one snapshot each, drawn on
// pictures of the view's size (or on surfaces whose figures cost nothing).
void BM_Tick5x5(benchmark::State& state, bool drawing, int options)
{
    SharedRandom::seed(2);
    std::unique_ptr<DrawingSurface> canvas[3];
    Gas samples[3];
    for (int i = 0; i < 3; ++i) {
        canvas[i] = makeCanvas(drawing);
        configure(samples[i], canvas[i].get(), i, options);
    }
    for (auto _ : state) {
        float fl = 0, fr = 0, ft = 0, fb = 0, s1 = 0, s2 = 0, s3 = 0;
        samples[0].ShowNextSnapshot(fl, s1, s2, s3);
        samples[1].ShowNextSnapshot(s1, fr, s2, s3);
        samples[2].ShowNextSnapshot(s1, s2, ft, s3);
        benchmark::DoNotOptimize(fl + fr + ft + fb);
    }
}
BENCHMARK_CAPTURE(BM_Tick5x5, model_only_default_options, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, model_only_every_option, false, int(EveryOption))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_default_options, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_every_option, true, int(EveryOption))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_compact_molecules, true, int(Filled))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_random_colours, true, int(RandomColours))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_molecule_distance, true, int(Distance))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_grid, true, int(Grid))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_track_movement, true, int(Trail))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick5x5, drawn_perturbation, true, int(Perturbation))->Unit(benchmark::kMicrosecond);

// The pictures at a display size `factor` times Normal: as many more pixels each way inside their
// one-pixel borders, as many fewer twips to a pixel, lines as much wider.
std::unique_ptr<DrawingSurface> makeCanvasAt(double factor)
{
    const double twips = 15.0 / factor;
    auto s = std::make_unique<ImageSurface>(int(std::lround((PictureWidth + 2) * factor)) - 2,
                                            int(std::lround((PictureHeight + 2) * factor)) - 2,
                                            ImageSurface::ScaleMode::Twips, twips, twips);
    s->setLineScale(factor);
    s->setBackColor(RGB(255, 255, 255));
    s->setDrawMode(DrawModeXor);
    return s;
}

// One tick at a display size: 5 x 5 with every option (`every`), or the view's start set-up.
void BM_TickAtSize(benchmark::State& state, bool every)
{
    const double factor = double(state.range(0)) / 100.0;
    SharedRandom::seed(2);
    std::unique_ptr<DrawingSurface> canvas[3];
    Gas samples[3];
    for (int i = 0; i < 3; ++i) {
        canvas[i] = makeCanvasAt(factor);
        if (every) {
            configure(samples[i], canvas[i].get(), i, int(EveryOption));
            continue;
        }
        const GasSetup start;
        start.ApplyTo(samples[i], *canvas[i], int16_t(i));
        samples[i].DrawGas();
    }
    for (auto _ : state) {
        float fl = 0, fr = 0, ft = 0, s1 = 0, s2 = 0, s3 = 0;
        samples[0].ShowNextSnapshot(fl, s1, s2, s3);
        samples[1].ShowNextSnapshot(s1, fr, s2, s3);
        samples[2].ShowNextSnapshot(s1, s2, ft, s3);
        benchmark::DoNotOptimize(fl + fr + ft);
    }
    state.SetLabel(QStringLiteral("%1 x %2 pixels")
                       .arg(static_cast<ImageSurface&>(*canvas[0]).pixelWidth())
                       .arg(static_cast<ImageSurface&>(*canvas[0]).pixelHeight())
                       .toStdString());
}
// Display factors in hundredths: Normal, Large, and Projector on a screen twice the Normal size.
BENCHMARK_CAPTURE(BM_TickAtSize, start_setup_3x3, false)
    ->ArgName("factor_percent")
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TickAtSize, every_option_5x5, true)
    ->ArgName("factor_percent")
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

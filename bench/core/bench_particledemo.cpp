// One tick of the Introduction's particle demonstration, 30 molecules drawn in XOR on the
// 300 x 320 picture, with the partition standing and after it was removed; and the set-up
// of a page, which loads its picture and draws everything afresh.
#include "core/introduction/Book.h"
#include "core/introduction/ParticleDemo.h"
#include "core/model/SharedRandom.h"
#include "core/shell/ParameterStore.h"
#include "core/surface/ImageSurface.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

ParticleDemoSetUp PageSetUp(int16_t page)
{
    ParticleDemoSetUp s = ParticleDemoSetUp::FromStore(Store());
    s.Picture = Book().Page(2, page).Picture;
    return s;
}

void Tick(benchmark::State& state)
{
    const int16_t page = int16_t(state.range(0));
    const bool removed = state.range(1) != 0;
    SetGasDefaults();
    SharedRandom::seed(5);
    ImageSurface canvas(300, 320);
    canvas.setBackColor(0);
    ParticleDemo demo;
    demo.Setup(page, &canvas, QCoreApplication::applicationDirPath(), PageSetUp(page));
    if (removed)
        demo.RemovePartition();
    demo.Start();
    for (auto _ : state) {
        demo.Step();
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(Tick)->ArgNames({"page", "removed"})->Args({6, 0})->Args({6, 1})->Args({8, 0})->Args({8, 1});

void Setup(benchmark::State& state)
{
    SetGasDefaults();
    ImageSurface canvas(300, 320);
    canvas.setBackColor(0);
    ParticleDemo demo;
    for (auto _ : state)
        demo.Setup(int16_t(state.range(0)), &canvas, QCoreApplication::applicationDirPath(),
                   PageSetUp(int16_t(state.range(0))));
}
BENCHMARK(Setup)->ArgName("page")->Arg(6)->Arg(8);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

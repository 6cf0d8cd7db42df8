#include "core/introduction/CollisionLab.h"
#include "core/shell/ParameterStore.h"

#include <benchmark/benchmark.h>

namespace {

void setUp(int16_t model)
{
    SetAllDefaults(RGB(0, 0, 0));
    Store().BodyY(2) = 10;
    Store().CollisionModel = model;
}

// The check that runs every time a laboratory page is shown.
void BM_PredictCollision(benchmark::State& state)
{
    setUp(int16_t(state.range(0)));
    CollisionLab lab;
    lab.setSetUp(CollisionSetUp::FromStore(Store()));
    lab.setPage(1);
    for (auto _ : state) {
        int16_t code = 0;
        lab.PredictCollision(code);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_PredictCollision)->Arg(0)->Arg(1)->Arg(2);

// What one run asks of the motion law: 100 ticks of positions, arrows and three graph values
// for both bodies.
void BM_RunOfMotionLaw(benchmark::State& state)
{
    setUp(int16_t(state.range(0)));
    CollisionLab lab;
    lab.setSetUp(CollisionSetUp::FromStore(Store()));
    lab.setPage(1);
    int16_t code = 0;
    lab.PredictCollision(code);
    const float dt = lab.CollisionTimeStep();
    for (auto _ : state) {
        float sum = 0;
        float t = 0;
        for (int tick = 0; tick < CollisionLab::RunSteps; ++tick) {
            t += dt;
            for (int16_t b = 1; b <= 2; ++b)
                for (int16_t kind = 1; kind <= 3; ++kind)
                    for (int16_t comp = 1; comp <= 2; ++comp)
                        sum += lab.EvaluateMotion(comp, kind, b, t);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RunOfMotionLaw)->Arg(0)->Arg(1)->Arg(2);

} // namespace

BENCHMARK_MAIN();

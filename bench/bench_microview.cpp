// The Microscopic View at work: ticks per second of the real window running 5 x 5 molecules per
// sample with every drawing option on, against the same 1 ms precise timer with an empty tick,
// and the cost of one tick. Run it offscreen and under an X server to compare the two.
#include "microview/frmMicroView.h"
#include "surface/Toolkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int RunMilliseconds = 3000;

QMainWindow* g_main = nullptr;
frmMicroView* g_view = nullptr;
double g_emptyRate = 0;

void OpenView()
{
    g_main = new QMainWindow;
    auto* area = new QMdiArea;
    g_main->setCentralWidget(area);
    g_main->resize(1280, 1000);
    g_main->show();
    g_view = new frmMicroView;
    QMdiSubWindow* sub = area->addSubWindow(g_view);
    sub->show();
    for (const char* name : {"chkFilledMolecules", "ChkRandomDrawColor", "chkDrawCenterLine", "chkDrawGrid",
                             "ChkLeaveTrail", "ChkPerturbation"})
        g_view->findChild<QCheckBox*>(name)->setChecked(true);
    for (int i = 0; i < 2; ++i)
        g_view->findChild<QScrollBar*>(Toolkit::IndexedName("HScrNoOfMolecules", i))->setValue(5);
    QApplication::processEvents();
}

// Runs the event loop for `ms` milliseconds; returns the seconds that really passed.
double RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer end;
    end.setTimerType(Qt::PreciseTimer);
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    end.start(ms);
    loop.exec();
    return clock.nsecsElapsed() / 1e9;
}

QPushButton* RunButton() { return g_view->findChild<QPushButton*>("cmdCommand(1)"); }

void BM_EmptyTick(benchmark::State& state)
{
    for (auto _ : state) {
        long ticks = 0;
        QTimer t;
        t.setTimerType(Qt::PreciseTimer);
        t.setInterval(1);
        QObject::connect(&t, &QTimer::timeout, [&ticks] { ++ticks; });
        t.start();
        const double seconds = RunEventLoop(RunMilliseconds);
        t.stop();
        state.SetIterationTime(seconds);
        g_emptyRate = ticks / seconds;
    }
    state.counters["ticks_per_s"] = g_emptyRate;
}
BENCHMARK(BM_EmptyTick)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RunningView(benchmark::State& state)
{
    double rate = 0;
    for (auto _ : state) {
        RunButton()->click();
        const double seconds = RunEventLoop(RunMilliseconds);
        const int64_t ticks = g_view->NoOfSnapshots();
        RunButton()->click();
        state.SetIterationTime(seconds);
        rate = ticks / seconds;
    }
    state.counters["ticks_per_s"] = rate;
    state.counters["ratio_to_empty"] = g_emptyRate > 0 ? rate / g_emptyRate : 0;
}
BENCHMARK(BM_RunningView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OneTick(benchmark::State& state)
{
    std::vector<double> micros;
    micros.reserve(20000);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g_view->SimulationTimer_Timer();
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        micros.push_back(s * 1e6);
        // Let the coalesced repaints happen now and then, as they do between real ticks.
        if (micros.size() % 16 == 0)
            QApplication::processEvents();
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    }
}
BENCHMARK(BM_OneTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Toolkit::ApplyProgramFont();
    benchmark::Initialize(&argc, argv);
    OpenView();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_main;
    return 0;
}

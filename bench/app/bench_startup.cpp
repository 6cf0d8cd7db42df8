// From Main to the first painted frame of the start-up splash, and the About window's build.
#include "app/about/frmIdentify.h"
#include "app/shell/StartUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;
    // The filter sees the event before the window handles it, so the flag is set just before the
    // frame is drawn; returning false lets the painting go on.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Searches the top-level windows for the first visible splash, since the caller gets no pointer
// from Main; null if there is none.
frmIdentify* openSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmIdentify*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

static void BM_MainToFirstSplashFrame(benchmark::State& state)
{
    for (auto _ : state) {
        Main();
        frmIdentify* f = openSplash();
        PaintWatch watch;
        f->installEventFilter(&watch);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Tearing down the splash is kept out of the measured time.
        state.PauseTiming();
        f->removeEventFilter(&watch);
        f->EffectTimer()->stop();
        delete f;
        // Objects released with deleteLater are destroyed now, so that none is left for the next
        // timed pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainToFirstSplashFrame)->Unit(benchmark::kMillisecond);

static void BM_BuildAboutWindow(benchmark::State& state)
{
    // The window is never shown, and its destruction is timed with its construction.
    for (auto _ : state) {
        frmIdentify w;
        benchmark::DoNotOptimize(&w);
    }
}
BENCHMARK(BM_BuildAboutWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform when constructed; a platform already
    // set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application itself is part of start-up: time it once.
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    std::printf("QApplication constructed in %.1f ms\n", clock.nsecsElapsed() / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

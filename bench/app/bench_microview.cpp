// The Microscopic View at work, the real window running 5 x 5 molecules per sample with every
// drawing option on: ticks per second at the fastest pace against an empty 1 ms precise timer
// in the same run, the cost of one tick when ticks come spaced as the timer spaces them (median
// and 99th percentile), the frames painted per second, and the processor time at the normal
// pace beside what the same rate of frames costs with nothing drawn: waking alone, one small
// block a frame, the three pictures whole. The context switches a second say how often the
// program waited (for the timer, for the display server). Run it offscreen and under an X server
// to compare the two. Under an X server it also counts the images handed to the server per
// frame and the picture boxes painted per frame; the last rows run at the display sizes a user
// chooses (Normal, Large, Projector).
#include "app/microview/frmMicroView.h"
#include "app/surface/PictureBox.h"
#include "app/surface/Toolkit.h"
#include "core/surface/DisplaySize.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <functional>
#include <vector>

// The X server is handed a window's pixels by one of these requests, a rectangle each (shared
// memory, else the pixels in the request). The program calls them through the library; these
// take the calls first, count them and pass them on.
namespace {
long g_uploads = 0;
// The library's own definition: it came with the platform plugin, outside the global scope.
template <class Function> Function Next(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* f = handle ? dlsym(handle, name) : nullptr;
    return reinterpret_cast<Function>(f ? f : dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" {
struct xcb_connection_t;
struct VoidCookie {
    unsigned int sequence;
};
VoidCookie xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                             uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                             int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format, uint8_t sendEvent,
                             uint32_t shmseg, uint32_t offset)
{
    using Put = VoidCookie (*)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                               uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const Put next = Next<Put>("libxcb-shm.so.0", "xcb_shm_put_image");
    ++g_uploads;
    return next(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
                sendEvent, shmseg, offset);
}
VoidCookie xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                         uint16_t height, int16_t dstX, int16_t dstY, uint8_t leftPad, uint8_t depth,
                         uint32_t dataLength, const uint8_t* data)
{
    using Put = VoidCookie (*)(xcb_connection_t*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t,
                               uint8_t, uint8_t, uint32_t, const uint8_t*);
    static const Put next = Next<Put>("libxcb.so.1", "xcb_put_image");
    ++g_uploads;
    return next(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLength, data);
}
}

namespace {

constexpr int RunMilliseconds = 3000;

QMainWindow* g_main = nullptr;
frmMicroView* g_view = nullptr;
double g_emptyRate = 0;

// Counts the frames that reach the screen: the paint events of the first sample's picture.
class PaintCounter : public QObject {
public:
    long frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++frames;
        return false;
    }
};
PaintCounter* g_paints = nullptr;
// The paint events of every picture box of the view: the three samples' and the indicators'.
PaintCounter* g_boxPaints = nullptr;

// Every drawing option and 5 x 5 molecules, or the view's start options (none, 3 x 3).
void SetOptions(bool every)
{
    for (const char* name : {"chkFilledMolecules", "ChkRandomDrawColor", "chkDrawCenterLine", "chkDrawGrid",
                             "ChkLeaveTrail", "ChkPerturbation"})
        g_view->findChild<QCheckBox*>(name)->setChecked(every);
    for (int i = 0; i < 2; ++i)
        g_view->findChild<QScrollBar*>(Toolkit::IndexedName("HScrNoOfMolecules", i))->setValue(every ? 5 : 3);
}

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
    SetOptions(true);
    g_paints = new PaintCounter;
    g_view->picDraw(0)->installEventFilter(g_paints);
    g_boxPaints = new PaintCounter;
    for (PictureBox* box : g_view->findChildren<PictureBox*>())
        box->installEventFilter(g_boxPaints);
    // A window is painted only once the display server has shown it.
    QElapsedTimer waited;
    waited.start();
    while (!(g_main->windowHandle() && g_main->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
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

// Voluntary and forced, of every thread of the program; 0 where the system does not say.
long ContextSwitches()
{
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return total;
}

double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

QPushButton* RunButton() { return g_view->findChild<QPushButton*>("cmdCommand(1)"); }

// Chooses a pace by its option button; false where the view has no such choice (it then runs
// at its only pace, the 1 ms timer).
bool ChoosePace(int index)
{
    auto* option = g_view->findChild<QAbstractButton*>(Toolkit::IndexedName("optSpeed", index));
    if (!option)
        return false;
    option->click();
    return true;
}

struct Run {
    double seconds = 0;
    double ticksPerSecond = 0;
    double framesPerSecond = 0;
    double cpuPercent = 0;
    double switchesPerSecond = 0;
    double uploadsPerFrame = 0; // images handed to the X server
    double boxPaintsPerFrame = 0;
};

// The frames, processor time and context switches of `ms` milliseconds of the event loop, with
// `start` and `stop` around them.
Run Measure(int ms, const std::function<void()>& start, const std::function<void()>& stop)
{
    const long frames = g_paints->frames;
    const long boxPaints = g_boxPaints->frames;
    const long uploads = g_uploads;
    const long switches = ContextSwitches();
    const double cpu = ProcessSeconds();
    start();
    const double seconds = RunEventLoop(ms);
    stop();
    Run r;
    r.seconds = seconds;
    r.framesPerSecond = (g_paints->frames - frames) / seconds;
    if (const long shown = g_paints->frames - frames; shown > 0) {
        r.uploadsPerFrame = double(g_uploads - uploads) / double(shown);
        r.boxPaintsPerFrame = double(g_boxPaints->frames - boxPaints) / double(shown);
    }
    r.cpuPercent = 100 * (ProcessSeconds() - cpu) / seconds;
    r.switchesPerSecond = (ContextSwitches() - switches) / seconds;
    return r;
}

void Report(benchmark::State& state, const Run& r)
{
    state.counters["frames_per_s"] = r.framesPerSecond;
    state.counters["cpu_percent"] = r.cpuPercent;
    state.counters["switches_per_s"] = r.switchesPerSecond;
    state.counters["uploads_per_frame"] = r.uploadsPerFrame;
    state.counters["box_paints_per_frame"] = r.boxPaintsPerFrame;
}

Run RunView(int ms)
{
    int64_t ticks = 0;
    Run r = Measure(
        ms, [] { RunButton()->click(); },
        [&ticks] {
            ticks = g_view->NoOfSnapshots();
            RunButton()->click();
        });
    r.ticksPerSecond = ticks / r.seconds;
    return r;
}

// At 1 ms, the rate Fastest is held to; at 16 ms, what waking at Normal's rate costs alone.
void BM_EmptyTimer(benchmark::State& state)
{
    const int ms = int(state.range(0));
    const int runMs = ms == 1 ? RunMilliseconds : 10000;
    Run r;
    long ticks = 0;
    for (auto _ : state) {
        QTimer t;
        t.setTimerType(Qt::PreciseTimer);
        t.setInterval(ms);
        QObject::connect(&t, &QTimer::timeout, [&ticks] { ++ticks; });
        r = Measure(
            runMs, [&t] { t.start(); }, [&t] { t.stop(); });
        state.SetIterationTime(r.seconds);
    }
    const double rate = r.seconds > 0 ? ticks / r.seconds : 0;
    if (ms == 1)
        g_emptyRate = rate;
    state.counters["ticks_per_s"] = rate;
    state.counters["cpu_percent"] = r.cpuPercent;
    state.counters["switches_per_s"] = r.switchesPerSecond;
}
BENCHMARK(BM_EmptyTimer)->ArgName("ms")->Arg(1)->Arg(16)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Three seconds at the fastest pace.
void RunFastest(benchmark::State& state)
{
    ChoosePace(3);
    Run r;
    for (auto _ : state) {
        r = RunView(RunMilliseconds);
        state.SetIterationTime(r.seconds);
    }
    state.counters["ticks_per_s"] = r.ticksPerSecond;
    state.counters["ratio_to_empty"] = g_emptyRate > 0 ? r.ticksPerSecond / g_emptyRate : 0;
    Report(state, r);
}

void BM_Fastest(benchmark::State& state) { RunFastest(state); }
BENCHMARK(BM_Fastest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten seconds at the normal pace, as a class would watch it: every option, or the start options.
void RunNormal(benchmark::State& state, bool every)
{
    if (!ChoosePace(1)) {
        state.SkipWithError("no speed choice: the view runs at 1 ms only");
        return;
    }
    SetOptions(every);
    Run r;
    for (auto _ : state) {
        r = RunView(10000);
        state.SetIterationTime(r.seconds);
    }
    state.counters["ticks_per_s"] = r.ticksPerSecond;
    Report(state, r);
    SetOptions(true);
    ChoosePace(3);
}

void BM_Normal(benchmark::State& state) { RunNormal(state, state.range(0) != 0); }
BENCHMARK(BM_Normal)
    ->ArgName("every_option")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What showing the frames costs on this machine with nothing to draw: the stopped view repainted
// as at the normal pace, from a timer of the same interval; one 8 x 8 block of the first picture
// a frame (the least a frame can cost), or the three pictures whole. The normal pace's CPU less
// these is the view's own work.
void BM_FramesOnly(benchmark::State& state)
{
    const bool whole = state.range(0) != 0;
    Run r;
    for (auto _ : state) {
        QTimer t;
        t.setTimerType(Qt::PreciseTimer);
        t.setInterval(16);
        QObject::connect(&t, &QTimer::timeout, [whole] {
            if (!whole) {
                PictureBox* box = g_view->picDraw(0);
                box->update(QRect(box->contentsRect().topLeft() + QPoint(8, 8), QSize(8, 8)));
                return;
            }
            for (int i = 0; i < 3; ++i)
                g_view->picDraw(i)->update(g_view->picDraw(i)->contentsRect());
        });
        r = Measure(
            10000, [&t] { t.start(); }, [&t] { t.stop(); });
        state.SetIterationTime(r.seconds);
    }
    Report(state, r);
}
BENCHMARK(BM_FramesOnly)
    ->ArgName("whole")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Ticks spaced by a precise timer of 1 ms (Fastest's) or 16 ms (Normal's, where a tick finds the
// caches cold), the frames painted between them as they come; each tick timed on its own.
void BM_SpacedTick(benchmark::State& state)
{
    const int spacing = int(state.range(0));
    // The pace too, since at Normal a tick asks for its frame at once.
    ChoosePace(spacing == 1 ? 3 : 1);
    std::vector<double> micros;
    micros.reserve(20000);
    for (auto _ : state) {
        g_view->InitialiseCounters();
        QTimer t;
        t.setTimerType(Qt::PreciseTimer);
        t.setInterval(spacing);
        QObject::connect(&t, &QTimer::timeout, [&micros] {
            const auto t0 = std::chrono::steady_clock::now();
            g_view->SimulationTimer_Timer();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        });
        t.start();
        state.SetIterationTime(RunEventLoop(spacing == 1 ? RunMilliseconds : 10000));
        t.stop();
    }
    ChoosePace(3);
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["ticks"] = double(micros.size());
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    }
}
BENCHMARK(BM_SpacedTick)->ArgName("ms")->Arg(1)->Arg(16)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The display size a user chooses, as the Options menu applies it: every window grows at once.
void ChooseSize(int index)
{
    DisplaySize::setCurrent(DisplaySize::FromIndex(index));
    Toolkit::ApplyDisplaySize();
    // The main window holds the whole view, so that every picture is shown and painted.
    const QSize view = g_view->size();
    g_main->resize(std::max(1280, view.width() + 200), std::max(1000, view.height() + 200));
    QApplication::processEvents();
}

// Fastest and Normal with 5 x 5 molecules and every option at each display size (0 Normal,
// 1 Large, 2 Projector), the view's start set-up (3 x 3, no option) at Normal too.
void BM_FastestAtSize(benchmark::State& state)
{
    ChooseSize(int(state.range(0)));
    SetOptions(true);
    RunFastest(state);
    state.counters["factor"] = DisplaySize::Factor();
}
BENCHMARK(BM_FastestAtSize)
    ->ArgName("size")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_NormalAtSize(benchmark::State& state)
{
    ChooseSize(int(state.range(0)));
    RunNormal(state, state.range(1) != 0);
    state.counters["factor"] = DisplaySize::Factor();
}
BENCHMARK(BM_NormalAtSize)
    ->ArgNames({"size", "every_option"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Toolkit::ApplyProgramFont();
    benchmark::Initialize(&argc, argv);
    OpenView();
    const ImageSurface& picture = g_view->picDraw(0)->surface();
    std::printf("platform: %s, picture %dx%d pixels\n", qPrintable(QGuiApplication::platformName()),
                picture.pixelWidth(), picture.pixelHeight());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_main;
    delete g_paints;
    delete g_boxPaints;
    return 0;
}

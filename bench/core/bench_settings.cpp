// What a change of the kept choices costs: the menu's own wait (the setter), and the write on
// its thread, which the program's end waits for when a change is still on its way to the disk.
#include "core/shell/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

DisplaySize::Size nextSize(int i) { return i % 2 ? DisplaySize::Large : DisplaySize::Projector; }

void BM_ChoiceInTheMenu(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        ProgramSettings::setSize(nextSize(i++));
        state.PauseTiming();
        ProgramSettings::WaitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChoiceInTheMenu)->UseRealTime();

void BM_ChoiceOnTheDisk(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        ProgramSettings::setSize(nextSize(i++));
        ProgramSettings::WaitForWrites();
    }
}
BENCHMARK(BM_ChoiceOnTheDisk)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The settings of whoever runs it stay untouched; the folder is on the disk the user's would be on.
    QTemporaryDir home(QDir::homePath() + QStringLiteral("/.nimbulo-bench-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    ProgramSettings::SetWarningOutput([](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

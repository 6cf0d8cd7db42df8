#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdint>

/// How fast the Microscopic View runs. Every tick is one snapshot of each sample, whatever the
/// pace: only the simulated time that passes in a second of the clock changes.
class SimulationSpeed {
    Q_DECLARE_TR_FUNCTIONS(SimulationSpeed)
public:
    enum Pace : int16_t { Slow = 0, Normal = 1, Fast = 2, Fastest = 3 };
    static constexpr int PaceCount = 4;

    /// The pace every Microscopic View runs at while the program runs; Normal at start-up.
    static Pace Current();
    static void setCurrent(Pace pace);

    /// Milliseconds from one tick to the next: Slow 50 (20 a second), Normal 16 (one a displayed
    /// frame), Fast 4 (about four a frame), Fastest 1 (as fast as the timer delivers them).
    static int TimerInterval(Pace pace);
    /// "Slow", "Normal", "Fast" or "Fastest".
    /// In the current language.
    static QString Caption(Pace pace);
    /// The caption as written in the source, in the context "SimulationSpeed".
    static const char* CaptionSource(Pace pace);
    /// A pace from a stored number; anything out of range is Normal.
    static Pace FromIndex(int index);
};

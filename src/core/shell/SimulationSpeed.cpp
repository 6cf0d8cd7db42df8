/*
 * Holds one pace for the whole program and maps a pace to its timer interval and its caption.
 * Setting a pace passes through the same range check as a stored number, so the shared value stays
 * one of the four.
 */
#include "core/shell/SimulationSpeed.h"

#include <QCoreApplication>

namespace {

SimulationSpeed::Pace current = SimulationSpeed::Normal;

} // namespace

SimulationSpeed::Pace SimulationSpeed::Current() { return current; }

void SimulationSpeed::setCurrent(Pace pace) { current = FromIndex(pace); }

int SimulationSpeed::TimerInterval(Pace pace)
{
    switch (pace) {
    case Slow: return 50;
    case Fast: return 4;
    case Fastest: return 1;
    case Normal:
    default: return 16;
    }
}

const char* SimulationSpeed::CaptionSource(Pace pace)
{
    switch (pace) {
    case Slow: return QT_TRANSLATE_NOOP("SimulationSpeed", "Slow");
    case Fast: return QT_TRANSLATE_NOOP("SimulationSpeed", "Fast");
    case Fastest: return QT_TRANSLATE_NOOP("SimulationSpeed", "Fastest");
    case Normal:
    default: return QT_TRANSLATE_NOOP("SimulationSpeed", "Normal");
    }
}

// Looks the caption up at each call, so it follows a change of language.
QString SimulationSpeed::Caption(Pace pace) { return tr(CaptionSource(pace)); }

SimulationSpeed::Pace SimulationSpeed::FromIndex(int index)
{
    // So 3 gives Fastest, while 4 and -1 give Normal.
    return index >= Slow && index <= Fastest ? Pace(index) : Normal;
}

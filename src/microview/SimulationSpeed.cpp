/*
 * Holds one pace for the whole program and turns it into a timer interval in milliseconds and a
 * caption.
 */
#include "microview/SimulationSpeed.h"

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

QString SimulationSpeed::Caption(Pace pace)
{
    switch (pace) {
    case Slow: return QStringLiteral("Slow");
    case Fast: return QStringLiteral("Fast");
    case Fastest: return QStringLiteral("Fastest");
    case Normal:
    default: return QStringLiteral("Normal");
    }
}

// An index outside Slow to Fastest becomes Normal. setCurrent passes through here too, so the
// stored pace stays within that range.
SimulationSpeed::Pace SimulationSpeed::FromIndex(int index)
{
    return index >= Slow && index <= Fastest ? Pace(index) : Normal;
}

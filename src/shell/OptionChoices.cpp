/*
 * Passes a new size or pace to the settings, then signals the value now current; choosing the
 * current one again does nothing.
 */
#include "shell/OptionChoices.h"

#include "shell/ProgramSettings.h"
#include "surface/Toolkit.h"

OptionChoices& OptionChoices::instance()
{
    static OptionChoices choices;
    return choices;
}

void OptionChoices::chooseSize(DisplaySize::Size size)
{
    if (DisplaySize::FromIndex(size) == DisplaySize::Current())
        return;
    ProgramSettings::setSize(size);
    // Must follow setSize, which makes the new size current.
    Toolkit::ApplyDisplaySize();
    emit sizeChanged(DisplaySize::Current());
}

void OptionChoices::chooseSpeed(SimulationSpeed::Pace pace)
{
    if (SimulationSpeed::FromIndex(pace) == SimulationSpeed::Current())
        return;
    ProgramSettings::setSpeed(pace);
    emit speedChanged(SimulationSpeed::Current());
}

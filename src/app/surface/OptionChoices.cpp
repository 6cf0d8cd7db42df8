/*
 * Makes a chosen size or speed, or the room a screen leaves, the current option and then signals
 * it. A choice is written to the settings before the signal, which carries what is current
 * afterwards, and a choice that is already current stops early. The screen path refits the size
 * without writing the settings here.
 */
#include "app/surface/OptionChoices.h"

#include "app/surface/Toolkit.h"
#include "core/shell/ProgramSettings.h"

#include <QGuiApplication>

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

void OptionChoices::followScreen()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // The old screen is disconnected before the new one is followed, so a screen that is no longer
    // primary cannot trigger a refit.
    if (m_screen != primary) {
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = primary;
        if (primary)
            connect(primary, &QScreen::availableGeometryChanged, this, &OptionChoices::fitScreen);
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, &OptionChoices::followScreen, Qt::UniqueConnection);
    }
    fitScreen(primary ? primary->availableGeometry() : QRect());
}

void OptionChoices::fitScreen(const QRect& available)
{
    // Read before the refit, so the windows are laid out again only if the factor moved.
    const double was = DisplaySize::Factor();
    Toolkit::FitDisplaySize(available.size());
    if (DisplaySize::Factor() == was)
        return;
    Toolkit::ApplyDisplaySize();
    emit sizeChanged(DisplaySize::Current());
}

#pragma once
#include "microview/SimulationSpeed.h"
#include "surface/DisplaySize.h"

#include <QObject>

/// The Options the user chooses in a menu or a view, made current, kept in the settings and
/// shown at once in every window that shows them.
class OptionChoices : public QObject {
    Q_OBJECT
public:
    static OptionChoices& instance();

    /// Lays every open window out again at `size`.
    void chooseSize(DisplaySize::Size size);
    /// The pace of every Microscopic View, and of each one opened later.
    void chooseSpeed(SimulationSpeed::Pace pace);

signals:
    void sizeChanged(DisplaySize::Size size);
    void speedChanged(SimulationSpeed::Pace pace);

private:
    OptionChoices() = default;
};

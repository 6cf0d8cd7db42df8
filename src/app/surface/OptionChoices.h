#pragma once
#include "core/shell/SimulationSpeed.h"
#include "core/surface/DisplaySize.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>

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
    /// Fits the size to the primary screen now and whenever the room it leaves windows changes.
    void followScreen();
    /// Fits the size to a screen whose room for windows is `available`; the open windows follow
    /// when that changes the factor.
    void fitScreen(const QRect& available);

signals:
    void sizeChanged(DisplaySize::Size size);
    void speedChanged(SimulationSpeed::Pace pace);

private:
    OptionChoices() = default;

    QPointer<QScreen> m_screen;
};

#pragma once
#include "core/microview/NiceScale.h"
#include "core/surface/DrawingSurface.h"

#include <QCoreApplication>
#include <optional>

class ForceHistory;

/// The force–time chart of one wall, drawn on a picture in pixels: the last `Span` seconds of
/// simulated time scroll from right to left. Each strike is a spike of the current force (it
/// jumps by the strike's impulse and decays, so a spike's area is the impulse); the running
/// mean is a line in its band of ± one standard error; kinetic theory's prediction, where there
/// is one, a dashed line; and at the right edge a bar shows the current force now. The chart
/// shows the size of the force (the left and top walls' forces point left and up, and count
/// negative in the texts), in the view's unit.
class ForceChart {
    Q_DECLARE_TR_FUNCTIONS(ForceChart)
public:
    /// Seconds of simulated time across the chart.
    static constexpr double Span = 60;
    /// The force at the top of a chart with nothing to show yet.
    static constexpr double EmptyScale = 100;

    /// What the chart shows beside its history.
    struct Reading {
        /// Seconds of simulated time now: the right edge of the chart.
        double clock = 0;
        double current = 0;
        std::optional<double> mean, error, prediction;
    };

    /// Clears `s` and draws the chart of `h` with `r`.
    void Draw(DrawingSurface& s, const ForceHistory& h, const Reading& r);
    /// Forgets the scale, so the next chart chooses it afresh.
    void Reset() { m_scale.Reset(); }

    /// The force at the top of the plot after the last `Draw`.
    double FullScale() const { return m_fullScale; }
    /// The plot's box in the picture's pixels after the last `Draw`: left, top, right, bottom.
    float PlotLeft() const { return m_left; }
    float PlotTop() const { return m_plotTop; }
    float PlotRight() const { return m_right; }
    float PlotBottom() const { return m_bottom; }
    /// Where a force and a time fall on the plot of the last `Draw`.
    float YOf(double force) const;
    float XOf(double t) const;

private:
    NiceScale m_scale{EmptyScale};
    double m_fullScale = 0;
    double m_clock = 0;
    float m_left = 0, m_plotTop = 0, m_right = 0, m_bottom = 0;
};

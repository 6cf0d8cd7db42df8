#pragma once
#include "core/surface/DrawingSurface.h"

#include <QCoreApplication>
#include <QPointF>

class ForceMeasurement;

/// The plot of a measurement, on a picture in pixels: the size of each wall's mean force
/// against the temperature, each point with its error bar, and each wall's best line through
/// the origin. Both axes start at 0, so that a force in proportion to the temperature is seen
/// as a line that runs into the corner.
class MeasurementPlot {
    Q_DECLARE_TR_FUNCTIONS(MeasurementPlot)
public:
    /// The colour of wall 0 (left), 1 (right) and 2 (top).
    static Color WallColour(int wall);

    /// Clears `s` and draws `m` as it stands.
    void Draw(DrawingSurface& s, const ForceMeasurement& m);

    /// Where a temperature and a force fall on the plot of the last `Draw`, in pixels.
    QPointF At(double temperature, double force) const;
    /// The axes' ends after the last `Draw`: kelvin and units at the far corner.
    double TopTemperature() const { return m_topT; }
    double TopForce() const { return m_topF; }

private:
    double m_topT = 1, m_topF = 1;
    float m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
};

/*
 * Plots the points of a ForceMeasurement with their error bars, fitted lines and a key. Draw first
 * fixes the axis ends and the plot's edges in the members, then places grid, lines and dots
 * through At, which reads those members. At therefore answers for the latest Draw, and nothing may
 * be placed before the scale is set. Forces are shown by size, without their sign.
 */
#include "core/microview/MeasurementPlot.h"

#include "core/microview/ForceFormat.h"
#include "core/microview/ForceMeasurement.h"
#include "core/microview/NiceScale.h"
#include "core/surface/GraphTicks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Color White = RGB(255, 255, 255);
constexpr Color Axis = RGB(60, 60, 60);
constexpr Color Grid = RGB(225, 225, 225);

} // namespace

Color MeasurementPlot::WallColour(int wall)
{
    switch (wall) {
    case 0: return RGB(0, 60, 210);
    case 1: return RGB(0, 150, 0);
    default: return RGB(210, 0, 0);
    }
}

QPointF MeasurementPlot::At(double temperature, double force) const
{
    // Pixel y grows downwards, so force is taken off the bottom edge. With edges 40 and 440 and
    // 400 K at the far end, 300 K falls at x = 340.
    return QPointF(m_left + temperature / m_topT * (m_right - m_left),
                   m_bottom - std::fabs(force) / m_topF * (m_bottom - m_top));
}

void MeasurementPlot::Draw(DrawingSurface& s, const ForceMeasurement& m)
{
    const float W = s.ScaleWidth(), H = s.ScaleHeight();
    s.setDrawMode(DrawModeCopy);
    s.setBackColor(White);
    s.Cls();
    s.setDrawWidth(1);
    s.setFontSize(8);
    const float line = s.TextHeight(QStringLiteral("0"));

    // Room for every temperature asked for and every point with its bar.
    double hottest = 0, strongest = 0;
    for (int16_t t : m.Temperatures())
        hottest = std::max(hottest, double(t));
    for (const ForceMeasurement::Point& p : m.Points())
        for (int w = 0; w < 3; ++w)
            strongest = std::max(strongest, std::fabs(p.Mean[size_t(w)]) + p.Error[size_t(w)].value_or(0));
    // The floor of 1 here and for the force gives the scale a positive range even with no
    // temperatures or points, as At divides by both ends.
    m_topT = NiceScale::Ceiling(std::max(hottest, 1.0));
    m_topF = NiceScale::Ceiling(std::max(strongest * 1.05, 1.0));
    // Room on the left for the widest of the force axis's numbers.
    m_left = 0;
    // Numbers at every other line of the grid, each axis's with the decimals of its step.
    const auto forceLabel = [&](int i) { return GraphTicks::Label(m_topF * i / 10, m_topF / 5, 0); };
    const auto temperatureLabel = [&](int i) { return GraphTicks::Label(m_topT * i / 10, m_topT / 5, 0); };
    // Starts from the zero set above, so wide numbers of an earlier Draw don't keep the margin
    // wide.
    for (int i = 0; i <= 10; i += 2)
        m_left = std::max(m_left, s.TextWidth(forceLabel(i)));
    // The numbers end 4 pixels left of the axis, which leaves the widest one 4 pixels from the
    // picture's edge.
    m_left += 8;
    m_right = W - 10;
    m_top = 2 * line;
    m_bottom = H - 2 * line - 4;
    // On a picture too small for a plot only the cleared background remains, though the scale
    // members are already updated.
    if (m_right <= m_left + 10 || m_bottom <= m_top + 10)
        return;

    // A light grid at tenths of each axis, with the axes' ends and names.
    for (int i = 1; i <= 10; ++i) {
        const QPointF g = At(m_topT * i / 10, m_topF * i / 10);
        s.Line(float(g.x()), m_top, float(g.x()), m_bottom, Grid);
        s.Line(m_left, float(g.y()), m_right, float(g.y()), Grid);
    }
    s.Line(m_left, m_top, m_left, m_bottom, Axis);
    s.Line(m_left, m_bottom, m_right, m_bottom, Axis);
    s.setForeColor(Axis);
    for (int i = 0; i <= 10; i += 2) {
        const QPointF g = At(m_topT * i / 10, m_topF * i / 10);
        const QString f = forceLabel(i), t = temperatureLabel(i);
        s.Print(m_left - 4 - s.TextWidth(f), float(g.y()) - line / 2, f);
        // The last number is centred 10 pixels from the right edge, so a wide one is moved left to
        // stay inside the picture.
        s.Print(std::min(float(g.x()) - s.TextWidth(t) / 2, W - 1 - s.TextWidth(t)), m_bottom + 2, t);
    }
    s.Print(m_left + 4, m_top - 1.5f * line, tr("size of the mean force (%1)").arg(ForceFormat::Unit()));
    const QString axisT = tr("temperature (K)");
    s.Print((m_left + m_right - s.TextWidth(axisT)) / 2, m_bottom + 2 + line, axisT);

    for (int w = 0; w < 3; ++w) {
        const Color c = WallColour(w);
        // The best line through the origin, up to the far side.
        const ForceMeasurement::Line fit = m.Fit(w);
        if (fit.Slope) {
            const double k = std::fabs(*fit.Slope);
            // A steep line stops where it meets the top: with ends of 400 K and 10 units, k = 0.05
            // ends at 200 K. A zero slope skips the division and runs along the axis.
            const double tEnd = k > 0 ? std::min(m_topT, m_topF / k) : m_topT;
            const QPointF a = At(0, 0), b = At(tEnd, k * tEnd);
            s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), c);
        }
        // Each point as a dot with its error bar.
        s.setFillStyle(0);
        s.setFillColor(c);
        for (const ForceMeasurement::Point& p : m.Points()) {
            const double f = std::fabs(p.Mean[size_t(w)]);
            const QPointF at = At(p.Temperature, f);
            if (const auto e = p.Error[size_t(w)]) {
                // The lower end is held at 0 because At takes the size of a force: a mean of 1
                // with error 3 would otherwise put -2 at the height of 2.
                const QPointF lo = At(p.Temperature, std::max(0.0, f - *e)), hi = At(p.Temperature, f + *e);
                s.Line(float(at.x()), float(lo.y()), float(at.x()), float(hi.y()), c);
                s.Line(float(at.x() - 3), float(lo.y()), float(at.x() + 3), float(lo.y()), c);
                s.Line(float(at.x() - 3), float(hi.y()), float(at.x() + 3), float(hi.y()), c);
            }
            s.Circle(float(at.x()), float(at.y()), 2.5f, c);
        }
        s.setFillStyle(1);
    }

    // The key: each wall's name in its colour, with its slope.
    const char* const names[3] = {QT_TR_NOOP("left wall"), QT_TR_NOOP("right wall"), QT_TR_NOOP("top wall")};
    float x = m_left + 4;
    const float keyTop = m_top + 2;
    for (int w = 0; w < 3; ++w) {
        const ForceMeasurement::Line fit = m.Fit(w);
        // The slope is shown by size to match the line drawn. A wall without a fit, as before the
        // first finished temperature, shows its name alone.
        const QString text =
            fit.Slope ? tr("%1: k = %2 per K").arg(tr(names[w]), ForceFormat::Mean(std::fabs(*fit.Slope), fit.Error))
                      : tr(names[w]);
        s.setForeColor(WallColour(w));
        s.Print(x, keyTop + w * line, text);
    }
}

#include "microview/ForceChart.h"

#include "microview/ForceFormat.h"
#include "microview/ForceHistory.h"
#include "microview/NiceScale.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr Color White = RGB(255, 255, 255);
constexpr Color Axis = RGB(90, 90, 90);
constexpr Color Spike = RGB(235, 120, 120);
constexpr Color Band = RGB(200, 215, 255);
constexpr Color MeanLine = RGB(0, 40, 200);
constexpr Color Prediction = RGB(0, 160, 0);
constexpr Color NowBar = RGB(210, 0, 0);

// Pixels of the bar of the current force at the right edge, and of the gap before it.
constexpr float BarWidth = 8, BarGap = 4;

} // namespace

float ForceChart::YOf(double force) const
{
    const double f = std::clamp(std::fabs(force) / (m_fullScale > 0 ? m_fullScale : 1), 0.0, 1.0);
    return float(m_bottom - f * (m_bottom - m_plotTop));
}

float ForceChart::XOf(double t) const
{
    return float(m_right - (m_clock - t) / Span * (m_right - m_left));
}

void ForceChart::DashedLine(DrawingSurface& s, float x1, float x2, float y, Color c) const
{
    for (float x = x1; x < x2; x += 9)
        s.Line(x, y, std::min(x + 5, x2), y, c);
}

void ForceChart::Draw(DrawingSurface& s, const ForceHistory& h, const Reading& r)
{
    m_clock = r.clock;
    const float W = s.ScaleWidth(), H = s.ScaleHeight();
    s.setDrawMode(DrawModeCopy);
    s.setBackColor(White);
    s.Cls();
    s.setDrawWidth(1);
    s.setFontSize(7);
    const float textHeight = s.TextHeight(QStringLiteral("0"));

    m_left = 0;
    m_right = W;
    // The spikes: in each column of pixels the highest current force of its time (the columns
    // are those of the plot below, whose edges depend on the scale's text only by a few pixels).
    const float plotLeft = s.TextWidth(QStringLiteral("0000")) + 4, plotRight = W - BarWidth - BarGap - 1;
    const int columns = std::max(0, int(plotRight - plotLeft));
    std::vector<float> highest(size_t(columns), 0.0f);
    m_left = plotLeft;
    m_right = plotRight;
    for (size_t i = 0; i < h.Count(); ++i) {
        const ForceHistory::Point& p = h.At(i);
        const int c = int(std::floor(XOf(p.t) - m_left));
        if (c >= 0 && c < columns)
            highest[size_t(c)] = std::max(highest[size_t(c)], std::fabs(p.force));
    }
    // What must fit: the peaks of nine spikes in ten (a rare double strike may reach over the
    // top rather than squeeze the mean to the floor), the mean with its band, the prediction.
    std::vector<float> peaks;
    for (size_t i = 1; i < h.Count(); ++i)
        if (h.At(i).t >= r.clock - Span && std::fabs(h.At(i).force) > std::fabs(h.At(i - 1).force))
            peaks.push_back(std::fabs(h.At(i).force));
    double needed = 0;
    if (!peaks.empty()) {
        const auto at = peaks.begin() + std::ptrdiff_t(peaks.size() * 9 / 10);
        std::nth_element(peaks.begin(), at, peaks.end());
        needed = *at;
    }
    if (r.mean)
        needed = std::max(needed, std::fabs(*r.mean) + (r.error ? *r.error : 0));
    if (r.prediction)
        needed = std::max(needed, std::fabs(*r.prediction));
    m_fullScale = m_scale.Fit(needed);

    const QString topText = ForceFormat::Number(m_fullScale);
    m_plotTop = textHeight / 2 + 1;
    m_bottom = H - textHeight - 2;
    if (columns < 2 || m_bottom <= m_plotTop + 2)
        return;
    for (int c = 0; c < columns; ++c)
        if (highest[size_t(c)] > 0) {
            const float x = m_left + float(c) + 0.5f;
            const float y = YOf(highest[size_t(c)]);
            if (m_bottom - y >= 1)
                s.Line(x, m_bottom, x, y, Spike);
        }

    // The running mean in its band, each stretch since the mean last started on its own; the
    // band only where the error is known.
    s.setFillStyle(0);
    s.setFillColor(Band);
    s.setForeColor(Band);
    std::vector<QPoint> upper, lower;
    std::vector<QPointF> line;
    const auto flushBand = [&] {
        if (upper.size() >= 2) {
            std::vector<QPoint> band(upper);
            band.insert(band.end(), lower.rbegin(), lower.rend());
            s.Polygon(band.data(), int(band.size()));
        }
        upper.clear();
        lower.clear();
    };
    std::vector<std::vector<QPointF>> lines;
    for (size_t i = 0; i < h.MeanCount(); ++i) {
        const ForceHistory::MeanPoint& m = h.MeanAt(i);
        if (h.BreakBefore(i)) {
            flushBand();
            lines.push_back(std::move(line));
            line.clear();
        }
        if (m.t < r.clock - Span)
            continue;
        const float x = std::max(XOf(m.t), m_left);
        line.emplace_back(x, YOf(m.mean));
        if (m.error >= 0) {
            const double size = std::fabs(double(m.mean));
            upper.emplace_back(qRound(x), qRound(YOf(size + m.error)));
            lower.emplace_back(qRound(x), qRound(YOf(std::max(0.0, size - m.error))));
        } else {
            flushBand();
        }
    }
    flushBand();
    lines.push_back(std::move(line));
    s.setDrawWidth(3);
    for (const std::vector<QPointF>& stretch : lines)
        for (size_t i = 1; i < stretch.size(); ++i)
            s.Line(float(stretch[i - 1].x()), float(stretch[i - 1].y()), float(stretch[i].x()), float(stretch[i].y()),
                   MeanLine);
    s.setDrawWidth(1);

    // Over the mean, so that where the two agree both are seen.
    if (r.prediction) {
        s.setDrawWidth(2);
        DashedLine(s, m_left, m_right, YOf(*r.prediction), Prediction);
        s.setDrawWidth(1);
    }

    // The axes, the full scale and the unit, in the margin left of the plot.
    s.Line(m_left, m_plotTop, m_left, m_bottom, Axis);
    s.Line(m_left, m_bottom, m_right, m_bottom, Axis);
    s.setForeColor(Axis);
    s.Print(std::max(0.0f, m_left - 2 - s.TextWidth(topText)), m_plotTop - textHeight / 2, topText);
    s.Print(m_left - 2 - s.TextWidth(QStringLiteral("0")), m_bottom - textHeight / 2, QStringLiteral("0"));
    s.Print(m_left + 3, m_plotTop - textHeight / 2, ForceFormat::Unit());
    const QString span = tr("the last %1 s").arg(int(Span));
    s.Print(m_left + 2, m_bottom + 1, span);
    const QString now = tr("now");
    s.Print(W - s.TextWidth(now) - 1, m_bottom + 1, now);

    // The current force, as a bar that jumps at each strike and decays.
    const float barLeft = W - BarWidth - 1;
    const float barTop = YOf(r.current);
    s.Line(barLeft, m_bottom, barLeft + BarWidth, std::min(barTop, m_bottom - 1), NowBar, LineBox::BoxFilled);
}

#include "core/microview/ForceChart.h"

#include "core/microview/ForceFormat.h"
#include "core/microview/ForceHistory.h"
#include "core/microview/NiceScale.h"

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

float ForceChart::XOf(double t) const { return float(m_right - (m_clock - t) / Span * (m_right - m_left)); }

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

    // The plot's columns of pixels; everything in it is drawn a column at a time, in straight
    // lines one pixel wide, which the surface sets without a painter.
    m_left = s.TextWidth(QStringLiteral("0000")) + 4;
    m_right = W - BarWidth - BarGap - 1;
    const int columns = std::max(0, int(m_right - m_left));
    const auto columnTime = [&](int c) { return m_clock - Span * (1 - (c + 0.5) / std::max(columns, 1)); };
    // The points of the last Span seconds: the history is in the order of time.
    size_t first = 0;
    for (size_t step = h.Count(); step > 0; step /= 2)
        while (first + step <= h.Count() && h.At(first + step - 1).t < r.clock - Span)
            first += step;

    // The spikes: in each column the highest current force of its time.
    std::vector<float> highest(size_t(columns), 0.0f);
    // What must fit: the peaks of nine spikes in ten (a rare double strike may reach over the
    // top rather than squeeze the mean to the floor), the mean with its band, the prediction.
    std::vector<float> peaks;
    for (size_t i = first; i < h.Count(); ++i) {
        const ForceHistory::Point& p = h.At(i);
        const float f = std::fabs(p.force);
        const int c = int(std::floor(XOf(p.t) - m_left));
        if (c >= 0 && c < columns)
            highest[size_t(c)] = std::max(highest[size_t(c)], f);
        if (i > 0 && f > std::fabs(h.At(i - 1).force))
            peaks.push_back(f);
    }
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

    // The running mean in its band (where the error is known), each column showing the mean
    // as it stood then (a restart of the mean steps the line); columns that show the same make
    // one run, drawn at once.
    struct Run {
        int from = 0, to = -1;
        int y = 0, bandTop = 0, bandBottom = -1;
    };
    const auto drawRun = [&](const Run& run) {
        if (run.to < run.from)
            return;
        const float x1 = m_left + float(run.from), x2 = m_left + float(run.to) + 1;
        if (run.bandBottom >= run.bandTop)
            s.Line(x1, float(run.bandTop), x2 - 1, float(run.bandBottom), Band, LineBox::BoxFilled);
        for (int dy = -1; dy <= 1; ++dy)
            s.Line(x1, float(run.y + dy) + 0.5f, x2, float(run.y + dy) + 0.5f, MeanLine);
    };
    Run run;
    size_t m = 0;
    for (int c = 0; c < columns; ++c) {
        const double t = columnTime(c);
        while (m < h.MeanCount() && h.MeanAt(m).t <= t)
            ++m;
        if (m == 0)
            continue;
        const ForceHistory::MeanPoint& p = h.MeanAt(m - 1);
        const double size = std::fabs(double(p.mean));
        Run here{c, c, int(std::floor(YOf(size))), 0, -1};
        if (p.error >= 0) {
            here.bandTop = int(std::floor(YOf(size + p.error)));
            here.bandBottom = int(std::floor(YOf(std::max(0.0, size - p.error))));
        }
        if (run.to == c - 1 && here.y == run.y && here.bandTop == run.bandTop && here.bandBottom == run.bandBottom) {
            run.to = c;
        } else {
            drawRun(run);
            run = here;
        }
    }
    drawRun(run);

    // Over the mean, two pixels high and broken, so that where the two agree both are seen.
    if (r.prediction) {
        const float y = std::round(YOf(*r.prediction));
        for (float x = m_left; x < m_right; x += 9)
            for (float dy : {-0.5f, 0.5f})
                s.Line(x, y + dy, std::min(x + 5, m_right), y + dy, Prediction);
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

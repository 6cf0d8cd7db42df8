#include "core/introduction/GraphLabels.h"

#include "core/introduction/CollisionLab.h"
#include "core/shell/Numeric.h"
#include "core/surface/GraphTicks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
const QString TimeName = QStringLiteral("t (s)");
} // namespace

float GraphLabels::Value(const CollisionGraph& g, int16_t Body, float T) const
{
    return m_lab.EvaluateSampled(CollisionLab::AlongX, g.Kind, Body, T, g.Step);
}

float GraphLabels::LabelLine() const
{
    return float(m_pen.LabelSize(QStringLiteral("0")).height()) + m_pen.PixelTwips();
}

float GraphLabels::SetTicks(CollisionGraph& g) const
{
    const float pixel = m_pen.PixelTwips(), gap = 2 * pixel;
    const double line = m_pen.LabelSize(QStringLiteral("0")).height();
    const double top = std::max(std::fabs(double(g.ShownValueMin)), std::fabs(double(g.ShownValueMax)));
    // Values one above the other, a line and a half apart: the highest may be pushed down
    // that far to stay below the graph above.
    g.ValueStep = GraphTicks::Step(g.ScaleV, [&](double) { return 1.5 * line + gap; });
    g.ValuePower = GraphTicks::PowerOfTen(top, g.ValueStep);
    g.ValueTicks = GraphTicks::Values(g.ShownValueMin, g.ShownValueMax, g.ValueStep);
    // Times side by side, as far apart as the widest of them needs.
    const double latest = std::max(std::fabs(double(g.ShownTimeMin)), std::fabs(double(g.ShownTimeMax)));
    const double span = double(g.ShownTimeMax) - g.ShownTimeMin;
    double widestTime = 0;
    g.TimeStep = GraphTicks::Step(g.ScaleT, [&](double step) {
        if (span / step > 1000)
            return 1e30;
        const int power = GraphTicks::PowerOfTen(latest, step);
        double widest = 0;
        for (const double t : GraphTicks::Values(g.ShownTimeMin, g.ShownTimeMax, step))
            widest = std::max(widest, m_pen.LabelSize(GraphTicks::Label(t, step, power)).width());
        widestTime = widest;
        return widest + 3 * double(gap);
    });
    g.TimePower = GraphTicks::PowerOfTen(latest, g.TimeStep);
    g.TimeTicks = GraphTicks::Values(g.ShownTimeMin, g.ShownTimeMax, g.TimeStep);
    double widestValue = 0;
    for (const double v : g.ValueTicks)
        widestValue = std::max(widestValue, m_pen.LabelSize(GraphTicks::Label(v, g.ValueStep, g.ValuePower)).width());
    // The time's name stands under the column, left of the first time, whose label may reach
    // half its width left of the box.
    const double name = m_pen.LabelSize(GraphPen::WithPower(TimeName, g.TimePower)).width();
    return float(std::max(widestValue + 2 * gap, name + widestTime / 2 + 4 * gap));
}

QString GraphLabels::QuantityLabel(int16_t Kind)
{
    switch (Kind) {
    case CollisionLab::Position: return QStringLiteral("x (m)");
    case CollisionLab::Velocity: return tr("υ (m/s)");
    case CollisionLab::Force: return QStringLiteral("F (N)");
    default: return QString();
    }
}

bool GraphLabels::CurveCrosses(const CollisionGraph& g, const QRectF& label) const
{
    if (g.ScaleT == 0 || !(g.Step > 0))
        return false;
    // A curve rising or falling just beside the label is as much in the way.
    const double near = 2 * double(m_pen.PixelTwips());
    const QRectF box = label.adjusted(-near, 0, near, 0);
    // The plotted points of the box's times and one either side; the curve runs straight
    // between them.
    const double t0 = (box.left() - g.OriginX) / g.ScaleT, t1 = (box.right() - g.OriginX) / g.ScaleT;
    const double k0 = std::max(0.0, std::floor((std::min(t0, t1) - g.TimeMin) / g.Step));
    const double k1 = std::min(100.0, std::ceil((std::max(t0, t1) - g.TimeMin) / g.Step));
    for (int16_t b = 1; b <= 2; ++b) {
        double previous = 0;
        for (double k = k0; k <= k1; ++k) {
            const float t = float(g.TimeMin + k * g.Step);
            const double y = double(Value(g, b, t)) * g.ScaleV + g.OriginY;
            const double from = k == k0 ? y : previous;
            if (std::max(from, y) >= box.top() && std::min(from, y) <= box.bottom())
                return true;
            previous = y;
        }
    }
    return false;
}

std::vector<GraphLabel> GraphLabels::Labels(const CollisionGraph& g, float margin) const
{
    DrawingSurface& pic = m_canvas;
    std::vector<GraphLabel> labels;
    const float line = float(m_pen.LabelSize(QStringLiteral("0")).height());
    if (!(line > 0))
        return labels;
    const Color text = RGB(220, 220, 220) ^ pic.BackColor();
    const float pixel = m_pen.PixelTwips(), gap = 2 * pixel;
    const float ox = g.OriginX, oy = g.OriginY;
    auto boxAt = [&](float x, float y, const QString& s) {
        const QSizeF size = m_pen.LabelSize(s);
        return QRectF(x - pixel, y, size.width() + 2 * pixel, size.height());
    };

    // Every value tick's label in the column left of the box, right-aligned, standing on its
    // tick's line: the lowest one then keeps clear of the times' row; the highest stays below
    // the graph above and on the picture.
    const float highest = std::max(pic.ScaleTop(), g.Top - margin + pixel);
    for (const double v : g.ValueTicks) {
        const QString s = GraphTicks::Label(v, g.ValueStep, g.ValuePower);
        const float y = std::max(float(v * g.ScaleV + oy) - line, highest);
        const float width = float(m_pen.LabelSize(s).width());
        labels.push_back({boxAt(g.Left - gap - width, y, s), s, text});
    }

    // Every time tick's label in the row under the box, centred under its tick and kept on the
    // picture; the time's name at the row's start, under the column.
    const float row = g.Bottom + pixel;
    const float rightmost = pic.ScaleLeft() + pic.ScaleWidth() - pixel;
    const QString name = GraphPen::WithPower(TimeName, g.TimePower);
    labels.push_back({boxAt(g.SlotLeft + pixel, row, name), name, text});
    for (const double t : g.TimeTicks) {
        const QString s = GraphTicks::Label(t, g.TimeStep, g.TimePower);
        const float width = float(m_pen.LabelSize(s).width());
        const float x = std::min(float(t * g.ScaleT + ox) - width / 2, rightmost - width - 2 * pixel);
        labels.push_back({boxAt(x, row, s), s, text});
    }

    // Inside the box, clear of every label placed and of the axes, which are not cleared.
    auto fits = [&](const QRectF& box) {
        if (box.left() < g.Left + pixel || box.right() > g.Right - pixel || box.top() < g.Top
            || box.bottom() > g.Bottom - pixel)
            return false;
        if ((box.left() <= ox && ox <= box.right()) || (box.top() <= oy && oy <= box.bottom()))
            return false;
        const QRectF around = box.adjusted(-gap, -gap, gap, gap);
        return std::none_of(labels.begin(), labels.end(),
                            [&](const GraphLabel& l) { return l.Box.intersects(around); });
    };

    // The quantity and the bodies' colours in one row, in a corner of the box where no curve
    // runs if there is one.
    const QString quantity = GraphPen::WithPower(QuantityLabel(g.Kind), g.ValuePower);
    const QString names[2] = {tr("body 1"), tr("body 2")};
    auto titleRow = [&](float x, float y) {
        std::vector<GraphLabel> titles;
        titles.push_back({boxAt(x, y, quantity), quantity, text});
        for (int b = 0; b < 2; ++b) {
            x = float(titles.back().Box.right() + 2 * gap + pixel);
            titles.push_back({boxAt(x, y, names[b]), names[b], g.LineColor[b]});
        }
        return titles;
    };
    const std::vector<GraphLabel> probe = titleRow(0, 0);
    const float rowWidth = float(probe.back().Box.right()), rowHeight = float(probe.front().Box.height());
    const float leftX = g.Left + 2 * pixel, rightX = g.Right - rowWidth - 2 * pixel;
    const float topY = g.Top + pixel, bottomY = g.Bottom - rowHeight - 2 * gap;
    // Along the top from the left, then along the bottom.
    std::vector<std::vector<GraphLabel>> candidates;
    for (const float y : {topY, bottomY}) {
        for (float x = leftX; x < rightX; x += 10 * pixel)
            candidates.push_back(titleRow(x, y));
        candidates.push_back(titleRow(rightX, y));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& titles : candidates) {
            const bool free = std::all_of(titles.begin(), titles.end(), [&](const GraphLabel& l) {
                return fits(l.Box) && (pass == 1 || !CurveCrosses(g, l.Box));
            });
            if (free) {
                labels.insert(labels.end(), titles.begin(), titles.end());
                return labels;
            }
        }
    return labels;
}

void GraphLabels::Draw(const CollisionGraph& g, float margin, Color gridColor) const
{
    DrawingSurface& pic = m_canvas;
    std::vector<GraphLabel> labels = Labels(g, margin);
    const float pixel = m_pen.PixelTwips();
    // The grid lines under the labels inside the box drawn once more go away (XOR): the text
    // stands on the bare background, and drawing the frame again brings the whole grid back.
    // Across a row of labels the line goes from its first label to its last, so that no stub of
    // it reads as a minus sign; each piece is drawn once.
    std::vector<GraphLabel> inside;
    std::copy_if(labels.begin(), labels.end(), std::back_inserter(inside), [&](const GraphLabel& l) {
        return l.Box.left() >= g.Left && l.Box.right() <= g.Right && l.Box.top() >= g.Top && l.Box.bottom() <= g.Bottom;
    });
    std::vector<QRectF> rows;
    for (const GraphLabel& l : inside) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const QRectF& r) { return r.top() == l.Box.top(); });
        if (row == rows.end())
            rows.push_back(l.Box);
        else
            *row = row->united(l.Box);
    }
    // A line within a pixel of a label's edge may be drawn on the label's own pixels.
    ForEachGridLine(g, [&](bool vertical, float at) {
        if (vertical) {
            for (const GraphLabel& l : inside)
                if (l.Box.left() - pixel <= at && at <= l.Box.right() + pixel)
                    pic.Line(at, float(l.Box.top()), at, float(l.Box.bottom()), gridColor);
            return;
        }
        std::vector<std::pair<double, double>> pieces;
        for (const QRectF& r : rows)
            if (r.top() - pixel <= at && at <= r.bottom() + pixel)
                pieces.emplace_back(r.left(), r.right());
        // Nor do the few pixels between two labels or between a label and the box's edge.
        const double stub = 12 * double(pixel);
        std::sort(pieces.begin(), pieces.end());
        for (size_t i = 0; i < pieces.size();) {
            double right = pieces[i].second;
            size_t j = i + 1;
            for (; j < pieces.size() && pieces[j].first <= right + stub; ++j)
                right = std::max(right, pieces[j].second);
            const double left = pieces[i].first <= g.Left + stub ? g.Left : pieces[i].first;
            right = right >= g.Right - stub ? g.Right : right;
            pic.Line(Max(float(left), g.Left), at, Min(float(right), g.Right), at, gridColor);
            i = j;
        }
    });
    for (const GraphLabel& l : labels)
        m_pen.PrintLabel(float(l.Box.left()) + pixel, float(l.Box.top()), l.Text, l.Colour);
}

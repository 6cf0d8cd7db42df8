#include "core/introduction/CollisionGraphs.h"

#include "core/introduction/CollisionLab.h"
#include "core/surface/GraphTicks.h"
#include "core/shell/Numeric.h"
#include "core/surface/ImageSurface.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

void CollisionGraphs::SelectGraphs(const CollisionDisplay& display, int16_t page)
{
    m_display = display;
    m_count = 0;
    const bool wanted[3] = {display.GraphDistance, display.GraphVelocity, display.GraphForce};
    for (int16_t kind = 1; kind <= 3; ++kind)
        if (wanted[kind - 1])
            m_graphs[m_count++].Kind = kind;
    if (m_count > 0)
        LayoutGraphs(m_count);
    // The view from above has no graphs.
    if (page == 1)
        m_count = 0;
}

void CollisionGraphs::Layout(Graph& g, float top, double height)
{
    const DrawingSurface& pic = m_canvas;
    g.SlotLeft = pic.ScaleLeft() + m_margin;
    g.Left = g.SlotLeft;
    g.Right = pic.ScaleWidth() + pic.ScaleLeft() - m_margin;
    g.Top = top;
    g.SlotBottom = float(g.Top + height - m_margin);
    // The times' labels take a row of their own under the box.
    g.Bottom = g.SlotBottom - LabelLine();
    g.LineColor[0] = m_display.Body1Color;
    g.LineColor[1] = m_display.Body2Color;
}

void CollisionGraphs::LayoutGraphs(int16_t Count)
{
    const DrawingSurface& pic = m_canvas;
    const Color back = pic.BackColor();
    m_axisColor = RGB(0, 0, 255) ^ back;
    m_gridColor = RGB(120, 120, 120) ^ back;
    m_margin = float(0.02 * pic.ScaleWidth());
    // The graphs share the upper three quarters of the picture.
    const double H = 3 * (double(pic.ScaleTop()) + pic.ScaleHeight()) / int16_t(4 * Count);
    for (int g = 1; g <= Count && g <= 3; ++g)
        Layout(m_graphs[g - 1], float((g - 1) * H + pic.ScaleTop() + m_margin), H);
}

void CollisionGraphs::SetGraphRange(Graph& g, float T0, float T1)
{
    g.TimeMin = Min(T0, T1);
    g.TimeMax = Max(T0, T1);
    SetValueRange(g);
    // The values' labels take a column at the box's left, as wide as they are, which in turn
    // narrows the box: a few rounds settle it.
    g.Left = g.SlotLeft;
    for (int round = 0; round < 4; ++round) {
        MapGraph(g);
        const float left = g.SlotLeft + SetTicks(g);
        if (std::fabs(left - g.Left) < 1)
            break;
        g.Left = std::min(left, g.Right - 1);
    }
    MapGraph(g);
    SetTicks(g);
}

void CollisionGraphs::MapGraph(Graph& g) const
{
    const double w = double(g.Right) - g.Left;
    const double h = double(g.Bottom) - g.Top;
    const double T = double(g.TimeMax) - g.TimeMin;
    const double V = double(g.ValueMax) - g.ValueMin;
    g.ShownTimeMin = g.TimeMin;
    g.ShownTimeMax = g.TimeMax;
    g.ShownValueMin = g.ValueMin;
    g.ShownValueMax = g.ValueMax;
    if (m_display.ProportionalGraphs && w > 0 && h > 0) {
        if (std::fabs(float(V)) < std::fabs(float(T * h / w))) {
            const double middle = (double(g.ValueMin) + g.ValueMax) / 2;
            g.ShownValueMin = float(middle - T * h / (2 * w));
            g.ShownValueMax = float(middle + T * h / (2 * w));
        } else {
            const double middle = (double(g.TimeMin) + g.TimeMax) / 2;
            g.ShownTimeMin = float(middle - w * V / (2 * h));
            g.ShownTimeMax = float(middle + w * V / (2 * h));
        }
    }
    // A graph over no time or of a constant value still gets a box-filling scale.
    if (!(g.ShownTimeMax > g.ShownTimeMin)) {
        g.ShownTimeMin -= 1;
        g.ShownTimeMax += 1;
    }
    if (!(g.ShownValueMax > g.ShownValueMin)) {
        g.ShownValueMin -= 1;
        g.ShownValueMax += 1;
    }
    g.ScaleT = float(w / (double(g.ShownTimeMax) - g.ShownTimeMin));
    g.OriginX = float(g.Left - double(g.ShownTimeMin) * g.ScaleT);
    g.ScaleV = float(-h / (double(g.ShownValueMax) - g.ShownValueMin));
    g.OriginY = float(g.Bottom - double(g.ShownValueMin) * g.ScaleV);
}

float CollisionGraphs::Value(const Graph& g, int16_t Body, float T) const
{
    return m_lab.EvaluateSampled(CollisionLab::AlongX, g.Kind, Body, T, g.Step);
}

void CollisionGraphs::SetValueRange(Graph& g)
{
    g.Step = float((double(g.TimeMax) - g.TimeMin) / 100);
    float low = Value(g, 1, g.TimeMin);
    float high = low;
    for (int16_t b = 1; b <= 2; ++b) {
        // Both bodies from the first point on, so that every plotted point lies in the box.
        for (int k = 0; k <= 100; ++k) {
            const float t = float(g.TimeMin + double(k) * g.Step);
            const float v = Value(g, b, t);
            low = Min(low, v);
            high = Max(high, v);
        }
    }
    // The range always holds 0.
    if (low < 0 && high < 0)
        high = 0;
    if (low > 0 && high > 0)
        low = 0;
    g.ValueMin = low;
    g.ValueMax = high;
}

namespace {
// Calls line(vertical, position) for each grid line of the box, at the ticks; the axes are not
// grid lines.
template <class F> void ForEachGridLine(const CollisionGraphs::Graph& g, F line)
{
    for (const double t : g.TimeTicks) {
        const double x = t * g.ScaleT + g.OriginX;
        if (t != 0 && x >= g.Left && x <= g.Right)
            line(true, float(x));
    }
    for (const double v : g.ValueTicks) {
        const double y = v * g.ScaleV + g.OriginY;
        if (v != 0 && y >= g.Top && y <= g.Bottom)
            line(false, float(y));
    }
}

// One pixel of the picture in twips.
float PixelTwips(const DrawingSurface& surface)
{
    const auto* image = dynamic_cast<const ImageSurface*>(&surface);
    return image ? float(image->fromLogical(QPointF(1, 0)).x() - image->fromLogical(QPointF(0, 0)).x()) : 15.0f;
}

// Labels of graphs are small, so that they stay out of the curves' way.
constexpr float LabelPoints = 7;
// A power of ten's digits stand this part of a line above the others, at their full size.
constexpr float Raise = 0.35f;

bool HasRaised(const QString& text) { return std::any_of(text.begin(), text.end(), GraphTicks::IsRaised); }

// The text with its raised characters written plainly, as they are printed.
QString Plain(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain)
        c = GraphTicks::Lowered(c);
    return plain;
}

QSizeF LabelSize(DrawingSurface& pic, const QString& text)
{
    const float size = pic.FontSize();
    pic.setFontSize(LabelPoints);
    const float line = pic.TextHeight(text);
    const QSizeF s(pic.TextWidth(Plain(text)), HasRaised(text) ? line * (1 + Raise) : line);
    pic.setFontSize(size);
    return s;
}

// Writes `text` with its top at y; a power of ten's digits at the same size as the rest, raised,
// so that they read at every size.
void PrintLabel(DrawingSurface& pic, float x, float y, const QString& text, Color color)
{
    const float size = pic.FontSize();
    const Color fore = pic.ForeColor();
    pic.setFontSize(LabelPoints);
    pic.setForeColor(color);
    const float line = pic.TextHeight(text);
    const float base = HasRaised(text) ? y + Raise * line : y;
    for (int i = 0; i < text.size();) {
        const bool raised = GraphTicks::IsRaised(text[i]);
        int j = i;
        while (j < text.size() && GraphTicks::IsRaised(text[j]) == raised)
            ++j;
        const QString piece = Plain(text.mid(i, j - i));
        pic.Print(x, raised ? base - Raise * line : base, piece);
        x += pic.TextWidth(piece);
        i = j;
    }
    pic.setForeColor(fore);
    pic.setFontSize(size);
}

QString WithPower(QString label, int power)
{
    return power ? label.replace(QStringLiteral("("), QStringLiteral("(") + GraphTicks::TenToThe(power) + QLatin1Char(' '))
                 : label;
}

const QString TimeName = QStringLiteral("t (s)");
} // namespace

float CollisionGraphs::LabelLine() const
{
    return float(LabelSize(m_canvas, QStringLiteral("0")).height()) + PixelTwips(m_canvas);
}

float CollisionGraphs::SetTicks(Graph& g) const
{
    DrawingSurface& pic = m_canvas;
    const float pixel = PixelTwips(pic), gap = 2 * pixel;
    const double line = LabelSize(pic, QStringLiteral("0")).height();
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
            widest = std::max(widest, LabelSize(pic, GraphTicks::Label(t, step, power)).width());
        widestTime = widest;
        return widest + 3 * double(gap);
    });
    g.TimePower = GraphTicks::PowerOfTen(latest, g.TimeStep);
    g.TimeTicks = GraphTicks::Values(g.ShownTimeMin, g.ShownTimeMax, g.TimeStep);
    double widestValue = 0;
    for (const double v : g.ValueTicks)
        widestValue = std::max(widestValue, LabelSize(pic, GraphTicks::Label(v, g.ValueStep, g.ValuePower)).width());
    // The time's name stands under the column, left of the first time, whose label may reach
    // half its width left of the box.
    const double name = LabelSize(pic, WithPower(TimeName, g.TimePower)).width();
    return float(std::max(widestValue + 2 * gap, name + widestTime / 2 + 4 * gap));
}

void CollisionGraphs::DrawGraphFrame(const Graph& g)
{
    DrawingSurface& pic = m_canvas;
    const float left = g.Left, right = g.Right, top = g.Top, bottom = g.Bottom;
    const float ox = g.OriginX, oy = g.OriginY;
    // A grid at the ticks, inside the box only.
    ForEachGridLine(g, [&](bool vertical, float at) {
        if (vertical)
            pic.Line(at, top, at, bottom, m_gridColor);
        else
            pic.Line(left, at, right, at, m_gridColor);
    });
    if (top <= oy && oy <= bottom)
        pic.Line(left, oy, right, oy, m_axisColor);
    if (left <= ox && ox <= right)
        pic.Line(ox, top, ox, bottom, m_axisColor);
    DrawGraphLabels(g);
}

QString CollisionGraphs::QuantityLabel(int16_t Kind)
{
    switch (Kind) {
    case CollisionLab::Position: return QStringLiteral("x (m)");
    case CollisionLab::Velocity: return tr("υ (m/s)");
    case CollisionLab::Force: return QStringLiteral("F (N)");
    default: return QString();
    }
}

bool CollisionGraphs::CurveCrosses(const Graph& g, const QRectF& label) const
{
    if (g.ScaleT == 0 || !(g.Step > 0))
        return false;
    // A curve rising or falling just beside the label is as much in the way.
    const double near = 2 * double(PixelTwips(m_canvas));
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

std::vector<CollisionGraphs::Label> CollisionGraphs::GraphLabels(const Graph& g) const
{
    DrawingSurface& pic = m_canvas;
    std::vector<Label> labels;
    const float line = float(LabelSize(pic, QStringLiteral("0")).height());
    if (!(line > 0))
        return labels;
    const Color text = RGB(220, 220, 220) ^ pic.BackColor();
    const float pixel = PixelTwips(pic), gap = 2 * pixel;
    const float ox = g.OriginX, oy = g.OriginY;
    auto boxAt = [&](float x, float y, const QString& s) {
        const QSizeF size = LabelSize(pic, s);
        return QRectF(x - pixel, y, size.width() + 2 * pixel, size.height());
    };

    // Every value tick's label in the column left of the box, right-aligned, standing on its
    // tick's line: the lowest one then keeps clear of the times' row; the highest stays below
    // the graph above and on the picture.
    const float highest = std::max(pic.ScaleTop(), g.Top - m_margin + pixel);
    for (const double v : g.ValueTicks) {
        const QString s = GraphTicks::Label(v, g.ValueStep, g.ValuePower);
        const float y = std::max(float(v * g.ScaleV + oy) - line, highest);
        const float width = float(LabelSize(pic, s).width());
        labels.push_back({boxAt(g.Left - gap - width, y, s), s, text});
    }

    // Every time tick's label in the row under the box, centred under its tick and kept on the
    // picture; the time's name at the row's start, under the column.
    const float row = g.Bottom + pixel;
    const float rightmost = pic.ScaleLeft() + pic.ScaleWidth() - pixel;
    const QString name = WithPower(TimeName, g.TimePower);
    labels.push_back({boxAt(g.SlotLeft + pixel, row, name), name, text});
    for (const double t : g.TimeTicks) {
        const QString s = GraphTicks::Label(t, g.TimeStep, g.TimePower);
        const float width = float(LabelSize(pic, s).width());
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
        return std::none_of(labels.begin(), labels.end(), [&](const Label& l) { return l.Box.intersects(around); });
    };

    // The quantity and the bodies' colours in one row, in a corner of the box where no curve
    // runs if there is one.
    const QString quantity = WithPower(QuantityLabel(g.Kind), g.ValuePower);
    const QString names[2] = {tr("body 1"), tr("body 2")};
    auto titleRow = [&](float x, float y) {
        std::vector<Label> titles;
        titles.push_back({boxAt(x, y, quantity), quantity, text});
        for (int b = 0; b < 2; ++b) {
            x = float(titles.back().Box.right() + 2 * gap + pixel);
            titles.push_back({boxAt(x, y, names[b]), names[b], g.LineColor[b]});
        }
        return titles;
    };
    const std::vector<Label> probe = titleRow(0, 0);
    const float rowWidth = float(probe.back().Box.right()), rowHeight = float(probe.front().Box.height());
    const float leftX = g.Left + 2 * pixel, rightX = g.Right - rowWidth - 2 * pixel;
    const float topY = g.Top + pixel, bottomY = g.Bottom - rowHeight - 2 * gap;
    // Along the top from the left, then along the bottom.
    std::vector<std::vector<Label>> candidates;
    for (const float y : {topY, bottomY}) {
        for (float x = leftX; x < rightX; x += 10 * pixel)
            candidates.push_back(titleRow(x, y));
        candidates.push_back(titleRow(rightX, y));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& titles : candidates) {
            const bool free = std::all_of(titles.begin(), titles.end(), [&](const Label& l) {
                return fits(l.Box) && (pass == 1 || !CurveCrosses(g, l.Box));
            });
            if (free) {
                labels.insert(labels.end(), titles.begin(), titles.end());
                return labels;
            }
        }
    return labels;
}

void CollisionGraphs::DrawGraphLabels(const Graph& g)
{
    DrawingSurface& pic = m_canvas;
    std::vector<Label> labels = GraphLabels(g);
    const float pixel = PixelTwips(pic);
    // The grid lines under the labels inside the box drawn once more go away (XOR): the text
    // stands on the bare background, and drawing the frame again brings the whole grid back.
    // Across a row of labels the line goes from its first label to its last, so that no stub of
    // it reads as a minus sign; each piece is drawn once.
    std::vector<Label> inside;
    std::copy_if(labels.begin(), labels.end(), std::back_inserter(inside), [&](const Label& l) {
        return l.Box.left() >= g.Left && l.Box.right() <= g.Right && l.Box.top() >= g.Top && l.Box.bottom() <= g.Bottom;
    });
    std::vector<QRectF> rows;
    for (const Label& l : inside) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const QRectF& r) { return r.top() == l.Box.top(); });
        if (row == rows.end())
            rows.push_back(l.Box);
        else
            *row = row->united(l.Box);
    }
    // A line within a pixel of a label's edge may be drawn on the label's own pixels.
    ForEachGridLine(g, [&](bool vertical, float at) {
        if (vertical) {
            for (const Label& l : inside)
                if (l.Box.left() - pixel <= at && at <= l.Box.right() + pixel)
                    pic.Line(at, float(l.Box.top()), at, float(l.Box.bottom()), m_gridColor);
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
            pic.Line(Max(float(left), g.Left), at, Min(float(right), g.Right), at, m_gridColor);
            i = j;
        }
    });
    for (const Label& l : labels)
        PrintLabel(pic, float(l.Box.left()) + pixel, float(l.Box.top()), l.Text, l.Colour);
}

QString CollisionGraphs::ImpulseText(int16_t Body) const
{
    using L = CollisionLab;
    const double impulse = m_lab.Impulse(L::AlongX, Body);
    const double dp = double(m_lab.Mass(Body)) * (double(m_lab.FinalVx(Body)) - m_lab.SetUp().Body(Body).Ux);
    auto n = [](double v) { return QString::number(std::fabs(v) < 1e-9 ? 0.0 : v, 'f', 1); };
    return tr("∫F%1 dt = %2 N·s   Δp%1 = %3 kg·m/s").arg(Body).arg(n(impulse), n(dp));
}

void CollisionGraphs::ShadeImpulse(Graph& g)
{
    DrawingSurface& pic = m_canvas;
    g.Shaded = true;
    const float line = float(LabelSize(pic, QStringLiteral("0")).height());
    const bool contactModel = m_lab.SetUp().Model == ConstantForce || m_lab.SetUp().Model == TriangularForce;
    if (contactModel) {
        // Hatched every third pixel, each hatch stopping a pixel short of the curve so that the
        // XOR pen leaves the curve whole.
        const auto* image = dynamic_cast<const ImageSurface*>(&m_canvas);
        const double pixel = image ? double(image->fromLogical(QPointF(1, 0)).x() - image->fromLogical(QPointF(0, 0)).x())
                                   : 15.0;
        const double tc = m_lab.ContactTime(), te = m_lab.ContactEnd();
        const float py0 = SnapY(g.OriginY);
        // The hatches stop short of the labels, as they do of the curves.
        const std::vector<Label> labels = GraphLabels(g);
        auto clipped = [&](float x, float from, float to) {
            for (const Label& l : labels) {
                const QRectF& box = l.Box;
                if (x < box.left() - pixel || x > box.right() + pixel || std::max(from, to) < box.top() - pixel
                    || std::min(from, to) > box.bottom() + pixel)
                    continue;
                if (box.top() - pixel <= from && from <= box.bottom() + pixel)
                    return from;
                to = to > from ? float(box.top() - 2 * pixel) : float(box.bottom() + 2 * pixel);
            }
            return to;
        };
        for (double x = tc * g.ScaleT + g.OriginX + pixel; x < te * g.ScaleT + g.OriginX; x += 3 * pixel) {
            const float t = float((x - g.OriginX) / g.ScaleT);
            if (t < g.ShownTimeMin || t > g.ShownTimeMax)
                continue;
            for (int16_t b = 1; b <= 2; ++b) {
                const float f = m_lab.EvaluateMotion(CollisionLab::AlongX, CollisionLab::Force, b, t);
                const float py = SnapY(float(double(f) * g.ScaleV + g.OriginY));
                const float inset = float(py > py0 ? -pixel : pixel);
                const float end = clipped(float(x), py0, py + inset);
                if (std::fabs(py - py0) > 2 * pixel && (end - py0) * (py - py0) > 0)
                    pic.Line(SnapX(float(x)), py0, SnapX(float(x)), end, g.LineColor[b - 1]);
            }
        }
    }
    if (!(line > 0))
        return;
    // Below the box, where no curve runs: the force graph is the last of the list, and the
    // bodies stand lower down on the ground.
    for (int16_t b = 1; b <= 2; ++b)
        PrintLabel(pic, g.SlotLeft, g.SlotBottom + m_margin / 2 + (b - 1) * line, ImpulseText(b), g.LineColor[b - 1]);
}

void CollisionGraphs::DrawTimeCursor(float T)
{
    DrawingSurface& pic = m_canvas;
    const Color colour = RGB(255, 255, 255) ^ pic.BackColor();
    auto cursor = [&](const Graph& g) {
        if (T < g.ShownTimeMin || T > g.ShownTimeMax)
            return;
        const float x = SnapX(float(double(T) * g.ScaleT + g.OriginX));
        pic.Line(x, g.Top, x, g.Bottom, colour);
    };
    if (m_zoom == Zoom::None) {
        for (int g = 0; g < m_count; ++g)
            cursor(m_graphs[g]);
    } else {
        cursor(m_enlarged);
    }
}

void CollisionGraphs::DrawAsShown(const CollisionGraphs& shown, bool runFinished)
{
    m_display = shown.m_display;
    m_count = shown.m_count;
    for (int g = 0; g < 3; ++g)
        m_graphs[g].Kind = shown.m_graphs[g].Kind;
    m_selected = shown.m_selected;
    m_zoom = shown.m_zoom;
    const float tc = m_lab.ContactTime(), dt = m_lab.CollisionTimeStep();
    if (m_zoom == Zoom::OneGraph) {
        DrawEnlargedGraph(0, 2 * tc);
    } else if (m_zoom == Zoom::Contact) {
        DrawEnlargedGraph(float(tc - 12 * double(dt) / 2), float(tc + 36 * double(dt) / 2));
    } else if (runFinished && m_count > 0) {
        LayoutGraphs(m_count);
        for (int g = 0; g < m_count; ++g)
            SetGraphRange(m_graphs[g], 0, 2 * tc);
        RedrawGraphs();
    }
}

void CollisionGraphs::StartGraph(Graph& g)
{
    g.Time = g.TimeMin;
    for (int16_t b = 1; b <= 2; ++b) {
        g.LastValue[b - 1] = Value(g, b, g.Time);
        g.ForceJump[b - 1] = false;
    }
    g.Shaded = false;
}

void CollisionGraphs::ExtendGraph(Graph& g, bool jumps)
{
    DrawingSurface& pic = m_canvas;
    const float t = g.Time;
    const float next = t + g.Step;
    const float px = SnapX(float(double(t) * g.ScaleT + g.OriginX));
    const float pxNext = SnapX(float(double(next) * g.ScaleT + g.OriginX));
    const float py0 = SnapY(g.OriginY);
    for (int16_t b = 1; b <= 2; ++b) {
        const int i = b - 1;
        const Color colour = g.LineColor[i];
        const float py = SnapY(float(double(g.LastValue[i]) * g.ScaleV + g.OriginY));
        pic.PSet(px, py, colour);
        const float v = Value(g, b, next);
        g.LastValue[i] = v;
        const float pyNext = SnapY(float(double(v) * g.ScaleV + g.OriginY));
        if (!jumps) {
            pic.Line(px, py, pxNext, pyNext, colour);
            continue;
        }
        // The force of the linear and constant models jumps between 0 and its contact value:
        // rises and falls are drawn upright.
        if (v != 0) {
            if (g.ForceJump[i]) {
                pic.Line(px, py, pxNext, pyNext, colour);
            } else {
                pic.Line(px, py, px, pyNext, colour);
                g.ForceJump[i] = true;
            }
        } else if (g.ForceJump[i]) {
            if (m_lab.SetUp().Model == LinearModel)
                pic.PSet(px, py0, colour);
            else
                pic.Line(px, py, px, py0, colour);
            g.ForceJump[i] = false;
        } else {
            pic.Line(px, py, pxNext, pyNext, colour);
        }
    }
    g.Time = next;
    // Once the curve has passed the contact, its impulse is shaded.
    const bool contactModel = m_lab.SetUp().Model == ConstantForce || m_lab.SetUp().Model == TriangularForce;
    const float contactOver = contactModel ? m_lab.ContactEnd() : m_lab.ContactTime();
    if (g.Kind == CollisionLab::Force && !g.Shaded && g.Time > contactOver)
        ShadeImpulse(g);
}

bool CollisionGraphs::Jumps(const Graph& g, bool listed, int slot) const
{
    if (m_lab.SetUp().Model == TriangularForce)
        return false;
    // In the list the rule belongs to the third graph, which is the force graph when all three
    // are shown; the enlarged graph uses it whenever it shows the force.
    return listed ? slot == 3 : g.Kind == CollisionLab::Force;
}

void CollisionGraphs::ExtendGraphs()
{
    for (int g = 1; g <= m_count; ++g)
        ExtendGraph(m_graphs[g - 1], Jumps(m_graphs[g - 1], true, g));
}

void CollisionGraphs::StartRun(float runEnd)
{
    // A run lays out the graphs it shows, whatever was enlarged before.
    m_zoom = Zoom::None;
    if (m_count > 0)
        LayoutGraphs(m_count);
    for (int g = 0; g < m_count; ++g)
        SetGraphRange(m_graphs[g], 0, runEnd);
    for (int g = 0; g < m_count; ++g)
        StartGraph(m_graphs[g]);
    for (int g = 0; g < m_count; ++g)
        DrawGraphFrame(m_graphs[g]);
}

void CollisionGraphs::RedrawGraphs()
{
    for (int g = 0; g < m_count; ++g)
        StartGraph(m_graphs[g]);
    for (int g = 0; g < m_count; ++g)
        DrawGraphFrame(m_graphs[g]);
    for (int i = 0; i < CollisionLab::RunSteps; ++i)
        ExtendGraphs();
}

CollisionGraphs::Click CollisionGraphs::MouseUp(int Button, float Y, bool canEnlarge)
{
    const float tc = m_lab.ContactTime(), dt = m_lab.CollisionTimeStep();
    if (Button == 2) {
        if (m_zoom == Zoom::None)
            return Click::Ignored;
        if (m_zoom == Zoom::OneGraph) {
            // From 6 steps before the contact to 18 after it.
            m_zoom = Zoom::Contact;
            DrawEnlargedGraph(float(tc - 12 * double(dt) / 2), float(tc + 36 * double(dt) / 2));
            return Click::Drawn;
        }
        // Back from the contact to the whole run of the same graph.
        m_zoom = Zoom::OneGraph;
        DrawEnlargedGraph(0, 2 * tc);
        return Click::Drawn;
    }
    if (Button != 1)
        return Click::Ignored;
    if (m_zoom != Zoom::None) {
        m_zoom = Zoom::None;
        return Click::RepaintPicture;
    }
    if (!canEnlarge || m_count <= 1)
        return Click::Ignored;
    int16_t found = 0;
    for (int16_t g = 1; g <= m_count && !found; ++g)
        if (Listed(g).Top <= Y && Y <= Listed(g).SlotBottom)
            found = g;
    if (!found)
        return Click::Ignored;
    m_selected = found;
    m_zoom = Zoom::OneGraph;
    DrawEnlargedGraph(0, 2 * tc);
    return Click::Drawn;
}

void CollisionGraphs::DrawEnlargedGraph(float T0, float T1)
{
    const DrawingSurface& pic = m_canvas;
    m_canvas.Cls();
    Graph& g = m_enlarged;
    g.Kind = Listed(m_selected).Kind;
    // The whole graph area, as one graph of the list would have it.
    const double H = 3 * (double(pic.ScaleTop()) + pic.ScaleHeight()) / int16_t(4);
    Layout(g, pic.ScaleTop() + m_margin, H);
    SetGraphRange(g, T0, T1);
    DrawGraphFrame(g);
    StartGraph(g);
    const bool jumps = Jumps(g, false, 0);
    for (int i = 0; i < CollisionLab::RunSteps; ++i)
        ExtendGraph(g, jumps);
}

// The points of a curve are set on whole pixels, so that the point set at the end of one segment
// and the start of the next meet on the same pixel and the XOR pen leaves the curve unbroken.
float CollisionGraphs::SnapX(float x) const
{
    const auto* pic = dynamic_cast<const ImageSurface*>(&m_canvas);
    if (!pic)
        return x;
    const double dpr = pic->devicePixelRatio();
    const double device = std::floor(pic->toDevice(x, 0).x()) + 0.25;
    return float(pic->fromLogical(QPointF(device / dpr, 0)).x());
}

float CollisionGraphs::SnapY(float y) const
{
    const auto* pic = dynamic_cast<const ImageSurface*>(&m_canvas);
    if (!pic)
        return y;
    const double dpr = pic->devicePixelRatio();
    const double device = std::floor(pic->toDevice(0, y).y()) + 0.25;
    return float(pic->fromLogical(QPointF(0, device / dpr)).y());
}

#include "introduction/CollisionGraphs.h"

#include "introduction/CollisionLab.h"
#include "shell/Numeric.h"
#include "surface/ImageSurface.h"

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
    g.Left = pic.ScaleLeft() + m_margin;
    g.Right = pic.ScaleWidth() + pic.ScaleLeft() - m_margin;
    g.Top = top;
    g.Bottom = float(g.Top + height - m_margin);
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
// The side of the grid's squares: five to the farther edge from the zero line.
float GridStep(const CollisionGraphs::Graph& g)
{
    return Max(std::fabs(g.Top - g.OriginY) / 5, std::fabs(g.Bottom - g.OriginY) / 5);
}

// Calls line(vertical, position) for each grid line of the box; the axes are not grid lines.
template <class F> void ForEachGridLine(const CollisionGraphs::Graph& g, float G, F line)
{
    if (!(G > 0) || !std::isfinite(G))
        return;
    const float ox = g.OriginX, oy = g.OriginY;
    const double first = std::ceil((g.Left - ox) / G), last = std::floor((g.Right - ox) / G);
    for (double n = std::max(first, -1000.0); n <= std::min(last, 1000.0); ++n)
        if (n != 0)
            line(true, float(ox + n * G));
    const double high = std::ceil((g.Top - oy) / G), low = std::floor((g.Bottom - oy) / G);
    for (double n = std::max(high, -1000.0); n <= std::min(low, 1000.0); ++n)
        if (n != 0)
            line(false, float(oy + n * G));
}

// One pixel of the picture in twips.
float PixelTwips(const DrawingSurface& surface)
{
    const auto* image = dynamic_cast<const ImageSurface*>(&surface);
    return image ? float(image->fromLogical(QPointF(1, 0)).x() - image->fromLogical(QPointF(0, 0)).x()) : 15.0f;
}
} // namespace

void CollisionGraphs::DrawGraphFrame(const Graph& g)
{
    DrawingSurface& pic = m_canvas;
    const float left = g.Left, right = g.Right, top = g.Top, bottom = g.Bottom;
    const float ox = g.OriginX, oy = g.OriginY;
    // A square grid through the origin, inside the box only.
    ForEachGridLine(g, GridStep(g), [&](bool vertical, float at) {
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

namespace {
// Labels of graphs are small, so that they stay out of the curves' way.
constexpr float LabelPoints = 7;

QSizeF LabelSize(DrawingSurface& pic, const QString& text)
{
    const float size = pic.FontSize();
    pic.setFontSize(LabelPoints);
    const QSizeF s(pic.TextWidth(text), pic.TextHeight(text));
    pic.setFontSize(size);
    return s;
}

void PrintLabel(DrawingSurface& pic, float x, float y, const QString& text, Color color)
{
    const float size = pic.FontSize();
    const Color fore = pic.ForeColor();
    pic.setFontSize(LabelPoints);
    pic.setForeColor(color);
    pic.Print(x, y, text);
    pic.setForeColor(fore);
    pic.setFontSize(size);
}

// The power of ten written into the quantity's label, so that values need no exponent: 0
// unless the largest value is ten thousand or more, or below a hundredth; else the grid
// step's, so that the values read in steps of 1 to 10.
int PowerOfTen(double largest, double step)
{
    if (!(largest > 0) || !std::isfinite(largest) || (largest >= 1e-2 && largest < 1e4) || !(step > 0))
        return 0;
    return int(std::floor(std::log10(step)));
}

QString TenToThe(int power)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = QStringLiteral("10");
    if (power < 0)
        text += QStringLiteral("⁻");
    for (const QChar c : QString::number(std::abs(power)))
        text += digits[c.digitValue()];
    return text;
}

// A value at a grid line to two significant digits of the grid's step, so that neighbouring
// lines read apart; plain decimals, trailing zeros dropped.
QString GridValue(double v, double step)
{
    const int decimals = std::clamp(1 - int(std::floor(std::log10(step))), -3, 6);
    const double unit = std::pow(10.0, decimals);
    double r = std::round(v * unit) / unit;
    if (std::fabs(r) < 0.5 / unit)
        r = 0;
    QString text = QString::number(r, 'f', std::max(decimals, 0));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}
} // namespace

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
    const float G = GridStep(g);
    const bool grid = G > 0 && std::isfinite(G) && g.ScaleV != 0 && g.ScaleT != 0;
    const float ox = g.OriginX, oy = g.OriginY;
    auto boxAt = [&](float x, float y, const QString& s) {
        return QRectF(x - pixel, y, LabelSize(pic, s).width() + 2 * pixel, line);
    };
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

    // The values of the lines across and the times of the lines up, with their powers of ten.
    std::vector<std::pair<float, double>> values, times;
    if (grid) {
        ForEachGridLine(g, G, [&](bool vertical, float at) {
            if (vertical)
                times.emplace_back(at, (double(at) - ox) / g.ScaleT);
            else
                values.emplace_back(at, (double(at) - oy) / g.ScaleV);
        });
        if (g.Top <= oy && oy <= g.Bottom)
            values.emplace_back(oy, 0.0);
        std::sort(values.begin(), values.end());
    }
    auto largest = [](const std::vector<std::pair<float, double>>& list) {
        double m = 0;
        for (const auto& item : list)
            m = std::max(m, std::fabs(item.second));
        return m;
    };
    const double valueGrid = grid ? G / std::fabs(g.ScaleV) : 1, timeGrid = grid ? G / std::fabs(g.ScaleT) : 1;
    const int valuePower = PowerOfTen(largest(values), valueGrid), timePower = PowerOfTen(largest(times), timeGrid);
    // Every how many lines a label goes so that neighbours keep apart.
    auto stride = [&](float size) { return grid ? std::max(1.0, std::ceil(double(size + gap) / G)) : 1.0; };
    auto withPower = [](QString label, int power) {
        return power ? label.replace(QStringLiteral("("), QStringLiteral("(") + TenToThe(power) + QLatin1Char(' '))
                     : label;
    };

    // The time's name at the lower right.
    const QString timeLabel = withPower(QStringLiteral("t (s)"), timePower);
    const QRectF timeBox = boxAt(g.Right - float(LabelSize(pic, timeLabel).width()) - 2 * pixel, g.Bottom - line - pixel, timeLabel);
    if (fits(timeBox))
        labels.push_back({timeBox, timeLabel, text});

    // The values, down the left edge: each across its line, the zero line's beside it.
    const double valueEvery = stride(line);
    const double valueStep = valueGrid / std::pow(10.0, valuePower);
    std::vector<Label> column;
    float columnWidth = 0;
    for (const auto& [at, value] : values) {
        if (std::fmod(std::round((double(at) - oy) / G), valueEvery) != 0)
            continue;
        const QString s = GridValue(value / std::pow(10.0, valuePower), valueStep);
        float y = at - line / 2;
        if (value == 0)
            y = at - line - pixel >= g.Top ? at - line - pixel : at + pixel;
        y = std::max(y, g.Top);
        const QRectF box = boxAt(g.Left + 2 * pixel, y, s);
        column.push_back({box, s, text});
        columnWidth = std::max(columnWidth, float(box.width()));
    }

    // The quantity and the bodies' colours in one row, in a corner of the box where no curve
    // runs if there is one.
    const QString quantity = withPower(QuantityLabel(g.Kind), valuePower);
    const QString names[2] = {tr("body 1"), tr("body 2")};
    auto titleRow = [&](float x, float y) {
        std::vector<Label> row;
        row.push_back({boxAt(x, y, quantity), quantity, text});
        for (int b = 0; b < 2; ++b) {
            x = float(row.back().Box.right() + 2 * gap + pixel);
            row.push_back({boxAt(x, y, names[b]), names[b], g.LineColor[b]});
        }
        return row;
    };
    const float rowWidth = float(titleRow(0, 0).back().Box.right());
    const float leftX = g.Left + 2 * pixel + columnWidth + 2 * gap, rightX = g.Right - rowWidth - 2 * pixel;
    const float topY = g.Top + pixel, bottomY = g.Bottom - 2 * line - 2 * gap;
    // Along the top from the left, then along the bottom.
    std::vector<std::vector<Label>> candidates;
    for (const float y : {topY, bottomY}) {
        for (float x = leftX; x < rightX; x += 10 * pixel)
            candidates.push_back(titleRow(x, y));
        candidates.push_back(titleRow(rightX, y));
    }
    const std::vector<Label>* chosen = nullptr;
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const auto& row : candidates) {
            const bool free = std::all_of(row.begin(), row.end(), [&](const Label& l) {
                return fits(l.Box) && (pass == 1 || !CurveCrosses(g, l.Box));
            });
            if (free) {
                chosen = &row;
                break;
            }
        }
    if (chosen)
        labels.insert(labels.end(), chosen->begin(), chosen->end());

    for (const Label& l : column)
        if (fits(l.Box))
            labels.push_back(l);

    // The times along the bottom, each centred under its line, as many as fit side by side.
    float timeWidth = 0;
    for (const auto& item : times)
        timeWidth = std::max(timeWidth, float(LabelSize(pic, GridValue(item.second / std::pow(10.0, timePower),
                                                                          timeGrid / std::pow(10.0, timePower)))
                                                 .width()));
    const double timeEvery = stride(timeWidth + 2 * pixel);
    const double timeStep = timeEvery * timeGrid / std::pow(10.0, timePower);
    for (const auto& [at, time] : times) {
        if (std::fmod(std::round((double(at) - ox) / G), timeEvery) != 0)
            continue;
        const QString s = GridValue(time / std::pow(10.0, timePower), timeStep);
        const QRectF box = boxAt(at - float(LabelSize(pic, s).width()) / 2, g.Bottom - line - pixel, s);
        // A time is left out where a curve would run through it.
        if (fits(box) && !CurveCrosses(g, box))
            labels.push_back({box, s, text});
    }
    return labels;
}

void CollisionGraphs::DrawGraphLabels(const Graph& g)
{
    DrawingSurface& pic = m_canvas;
    const float G = GridStep(g);
    const std::vector<Label> labels = GraphLabels(g);
    const float pixel = PixelTwips(pic);
    // The grid lines under the labels drawn once more go away (XOR): the text stands on the
    // bare background, and drawing the frame again brings the whole grid back. Across a row of
    // labels (the times, the quantity with the bodies) the line goes from its first label to
    // its last, so that no stub of it reads as a minus sign; each piece is drawn once.
    std::vector<QRectF> rows;
    for (const Label& l : labels) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const QRectF& r) { return r.top() == l.Box.top(); });
        if (row == rows.end())
            rows.push_back(l.Box);
        else
            *row = row->united(l.Box);
    }
    ForEachGridLine(g, G, [&](bool vertical, float at) {
        if (vertical) {
            for (const Label& l : labels)
                if (l.Box.left() <= at && at <= l.Box.right())
                    pic.Line(at, Max(float(l.Box.top()), g.Top), at, Min(float(l.Box.bottom()), g.Bottom), m_gridColor);
            return;
        }
        std::vector<std::pair<double, double>> pieces;
        for (const QRectF& r : rows)
            if (r.top() <= at && at <= r.bottom())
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
        PrintLabel(pic, g.Left, g.Bottom + m_margin / 2 + (b - 1) * line, ImpulseText(b), g.LineColor[b - 1]);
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
        if (Listed(g).Top <= Y && Y <= Listed(g).Bottom)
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

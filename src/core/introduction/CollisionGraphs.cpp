/*
 * Lays out, scales and draws curves against time, and switches between the list and one enlarged
 * graph. A graph passes through fixed stages: Layout gives it a box, SetGraphRange its ranges,
 * mapping and ticks, StartGraph its first point, and each ExtendGraph call one more segment. A
 * live run spreads those calls over its ticks, while RedrawGraphs and DrawEnlargedGraph make them
 * in one loop. The listed graphs and the enlarged one are kept apart, and `m_zoom` tells which the
 * picture shows. Values come from CollisionLab, so its prediction has to stand before a range is
 * set.
 */
#include "core/introduction/CollisionGraphs.h"

#include "core/introduction/CollisionLab.h"
#include "core/shell/Numeric.h"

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
    g.Bottom = g.SlotBottom - m_labels.LabelLine();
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
    // With ScaleTop 0, ScaleHeight 6000 and two graphs, H is 2250, and the second slot starts one
    // margin below 2250. Layout ends the first slot at 2250, so neighbours stay one margin apart.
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
    // Each round builds on the one before: the ticks need a mapping, the labels need the ticks,
    // and the new Left changes the mapping. A change of less than one twip ends it early.
    for (int round = 0; round < 4; ++round) {
        MapGraph(g);
        const float left = g.SlotLeft + m_labels.SetTicks(g);
        if (std::fabs(left - g.Left) < 1)
            break;
        g.Left = std::min(left, g.Right - 1);
    }
    // The last round may have moved Left after mapping, so the mapping and the ticks are made once
    // more for the final box.
    MapGraph(g);
    m_labels.SetTicks(g);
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
        // One second must take as many twips as one unit of value, so the range that is too short
        // is widened about its middle. In a box of 2000 by 1000 twips with 4 s and a value range
        // of 1, the values need 4 * 1000 / 2000 = 2 units, and both scales come to 500 twips.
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
    // The scale is negative because picture y grows downwards: the lowest shown value falls on
    // Bottom and the highest on Top.
    g.ScaleV = float(-h / (double(g.ShownValueMax) - g.ShownValueMin));
    g.OriginY = float(g.Bottom - double(g.ShownValueMin) * g.ScaleV);
}

float CollisionGraphs::Value(const Graph& g, int16_t Body, float T) const
{
    // The graph's own step goes along, so that a contact without duration shows at one plotted
    // point, however far apart the points are.
    return m_lab.EvaluateSampled(CollisionLab::AlongX, g.Kind, Body, T, g.Step);
}

void CollisionGraphs::SetValueRange(Graph& g)
{
    // Step has to be set first, since Value passes it on to the laboratory.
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
    m_labels.Draw(g, m_margin, m_gridColor);
}

void CollisionGraphs::DrawTimeCursor(float T)
{
    DrawingSurface& pic = m_canvas;
    const Color colour = RGB(255, 255, 255) ^ pic.BackColor();
    auto cursor = [&](const Graph& g) {
        if (T < g.ShownTimeMin || T > g.ShownTimeMax)
            return;
        const float x = m_pen.SnapX(float(double(T) * g.ScaleT + g.OriginX));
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
    // Kind is copied for all three because the enlarged graph takes its own from the list. Boxes
    // and mappings are worked out anew for this canvas, which may differ in size.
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
    // Relies on TimeMin and Step from SetGraphRange. ForceJump starts false because the curve is
    // taken to begin at zero force.
    g.Time = g.TimeMin;
    for (int16_t b = 1; b <= 2; ++b) {
        g.LastValue[b - 1] = Value(g, b, g.Time);
        g.ForceJump[b - 1] = false;
    }
    g.Shaded = false;
}

// Draws from the last point to the next for both bodies, then leaves the next point in Time and
// LastValue for the following call. Time moves on after the loop, as both bodies need the same
// start.
void CollisionGraphs::ExtendGraph(Graph& g, bool jumps)
{
    DrawingSurface& pic = m_canvas;
    const float t = g.Time;
    const float next = t + g.Step;
    const float px = m_pen.SnapX(float(double(t) * g.ScaleT + g.OriginX));
    const float pxNext = m_pen.SnapX(float(double(next) * g.ScaleT + g.OriginX));
    const float py0 = m_pen.SnapY(g.OriginY);
    for (int16_t b = 1; b <= 2; ++b) {
        const int i = b - 1;
        const Color colour = g.LineColor[i];
        const float py = m_pen.SnapY(float(double(g.LastValue[i]) * g.ScaleV + g.OriginY));
        pic.PSet(px, py, colour);
        const float v = Value(g, b, next);
        g.LastValue[i] = v;
        const float pyNext = m_pen.SnapY(float(double(v) * g.ScaleV + g.OriginY));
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
                // The rise stands at the last point that was still 0. For forces 0, 5, 5, 0 the
                // calls draw an upright stroke at the first point, a level line from the second to
                // the third, and a fall at the third.
                pic.Line(px, py, px, pyNext, colour);
                g.ForceJump[i] = true;
            }
        } else if (g.ForceJump[i]) {
            // The linear model's force is non-zero at a single plotted point, so the rise already
            // makes the whole spike and no fall is drawn.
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
    // The linear model has no contact phase, so for it the contact time itself counts. StartGraph
    // clears Shaded, so a curve drawn anew gets its shading again.
    const float contactOver = contactModel ? m_lab.ContactEnd() : m_lab.ContactTime();
    if (g.Kind == CollisionLab::Force && !g.Shaded && g.Time > contactOver)
        m_impulse.Shade(g, m_margin);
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
    // Ranges come before StartGraph, which needs the step, and before the frames, which need ticks
    // and mapping. No curve is drawn yet; ExtendGraphs adds it tick by tick.
    for (int g = 0; g < m_count; ++g)
        SetGraphRange(m_graphs[g], 0, runEnd);
    for (int g = 0; g < m_count; ++g)
        StartGraph(m_graphs[g]);
    for (int g = 0; g < m_count; ++g)
        DrawGraphFrame(m_graphs[g]);
}

// Uses the boxes and ranges as they stand and clears nothing. On a canvas in XOR mode, drawing
// over the same graphs would wipe them out, so the picture must be blank there.
void CollisionGraphs::RedrawGraphs()
{
    for (int g = 0; g < m_count; ++g)
        StartGraph(m_graphs[g]);
    for (int g = 0; g < m_count; ++g)
        DrawGraphFrame(m_graphs[g]);
    for (int i = 0; i < CollisionLab::RunSteps; ++i)
        ExtendGraphs();
}

// The buttons move between three states. Right switches an enlarged graph between the whole run
// and the contact; left enlarges the graph under the pointer or, from either enlarged state,
// returns to the list.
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
        // Enlarging cleared the whole canvas, the bodies included, so the window has to paint
        // everything again.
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
    // Must be set before DrawEnlargedGraph, which looks up the kind through it.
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
    // The same number of segments covers either range, so the contact phase is plotted on finer
    // points than the whole run.
    for (int i = 0; i < CollisionLab::RunSteps; ++i)
        ExtendGraph(g, jumps);
}

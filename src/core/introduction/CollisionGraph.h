#pragma once
#include "core/surface/DrawingSurface.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

/// One graph: its box, its ranges, its mapping and the curve drawn so far.
struct CollisionGraph {
    /// 1 distance, 2 velocity, 3 force (the laboratory's `Quantity`).
    int16_t Kind = 0;
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    Color LineColor[2]{};
    float TimeMin = 0, TimeMax = 0, ValueMin = 0, ValueMax = 0;
    float ShownTimeMin = 0, ShownTimeMax = 0, ShownValueMin = 0, ShownValueMax = 0;
    /// Picture x = t ScaleT + OriginX; picture y = v ScaleV + OriginY.
    float ScaleT = 0, OriginX = 0, ScaleV = 0, OriginY = 0;
    /// Time between two plotted points, the last point's time and both bodies' values there.
    float Step = 0, Time = 0, LastValue[2]{};
    /// Per body: the force curve is away from 0 in the jump drawing.
    bool ForceJump[2]{};
    /// The impulse of the contact is shaded on this force graph.
    bool Shaded = false;
    /// The graph's room: the box above (Left..Right, Top..Bottom, where the curves run)
    /// with the column of the values' labels at its left and the row of the times' labels
    /// under it.
    float SlotLeft = 0, SlotBottom = 0;
    /// Each axis's ticks, the step between them and the power of ten their labels are
    /// written in: values in the graph's unit, times in seconds.
    double ValueStep = 0, TimeStep = 0;
    int ValuePower = 0, TimePower = 0;
    std::vector<double> ValueTicks, TimeTicks;
};

/// One text written on a graph: its box in twips (grid lines are cleared under it), its
/// text and colour.
struct GraphLabel {
    QRectF Box;
    QString Text;
    Color Colour = 0;
};

/// Calls line(vertical, position) for each grid line of the graph's box, at its ticks, in twips
/// of the picture; the axes are not grid lines.
template <class F> void ForEachGridLine(const CollisionGraph& g, F line)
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

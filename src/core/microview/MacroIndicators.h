#pragma once
#include "core/surface/DrawingSurface.h"

#include <QPoint>
#include <array>
#include <cstdint>

/// The two force bars and the grid behind the balloon of the Microscopic View, drawn on their
/// pictures from the values the statistics keep.
class MacroIndicators {
public:
    /// Clears `s` (its scale in pixels) and draws the bar of `value` (-0.5 to 0.5 of the box)
    /// from the middle of the box, crossed by a thick black line there: indicator 0 the
    /// vertical box, 1 the horizontal one. Answers the bar's corners, in the box's pixels.
    static std::array<QPoint, 4> DrawSquare(DrawingSurface& s, int16_t Indicator, float value);
    /// Clears `s` (its scale in twips) and draws the grid, lines every 200 twips, shifted left by
    /// `offsetX` and up by `offsetY`.
    static void DrawMacroGrid(DrawingSurface& s, float offsetX, float offsetY);
};

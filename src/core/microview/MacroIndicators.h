#pragma once
#include "core/surface/DrawingSurface.h"

class ImageSurface;
class WallForceStats;

#include <QPoint>
#include <array>
#include <cstdint>

/// The two force bars and the grid behind the balloon of the Microscopic View, drawn on their
/// pictures from the values the statistics keep, each as the latest tick left them.
class MacroIndicators {
public:
    /// Clears `s` (its scale in pixels) and draws the bar of `value` (-0.5 to 0.5 of the box)
    /// from the middle of the box, crossed by a thick black line there: indicator 0 the
    /// vertical box, 1 the horizontal one. Answers the bar's corners, in the box's pixels.
    static std::array<QPoint, 4> DrawSquare(DrawingSurface& s, int16_t Indicator, float value);
    /// Clears `s` (its scale in twips) and draws the grid, lines every 200 twips, shifted left by
    /// `offsetX` and up by `offsetY`.
    static void DrawMacroGrid(DrawingSurface& s, float offsetX, float offsetY);

    /// Draws the bar as `DrawSquare` does and keeps its corners.
    void DrawBar(DrawingSurface& s, int16_t Indicator, float value)
    {
        m_SquarePoints = DrawSquare(s, Indicator, value);
    }
    /// Corner `i` (0 to 3) of the bar drawn last, in the indicator's pixels.
    QPoint SquarePoints(int i) const { return m_SquarePoints[size_t(i & 3)]; }

    /// Draws each of the two bars and the grid on its picture from scratch, as the latest tick
    /// left `stats`: the bars where the statistics hold a value for them. A picture that would
    /// come out as it stands, nothing else having drawn on it since, is left alone (a growing
    /// total keeps its bar at a quarter).
    void Show(const WallForceStats& stats, ImageSurface& barX, ImageSurface& barY, ImageSurface& grid);

private:
    // What a picture shows: drawn from these values when its figure count was this.
    struct Drawn {
        long figures = -1;
        float a = 0, b = 0;
        std::array<QPoint, 4> corners{};
    };
    Drawn m_drawnBarX, m_drawnBarY, m_drawnGrid;
    std::array<QPoint, 4> m_SquarePoints{};
};

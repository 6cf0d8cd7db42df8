/*
 * Draws two force bars and a shifted grid, redrawing a picture only when needed. Show compares
 * each picture's figure count and values with those noted at its last drawing, and calls DrawBar
 * or DrawMacroGrid on a difference. Both bars share m_SquarePoints, so the bar handled last
 * decides the corners it holds.
 */
#include "core/microview/MacroIndicators.h"

#include "core/microview/WallForceStats.h"
#include "core/shell/Numeric.h"
#include "core/surface/ImageSurface.h"

std::array<QPoint, 4> MacroIndicators::DrawSquare(DrawingSurface& s, int16_t Indicator, float value)
{
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    std::array<QPoint, 4> corners;
    QPoint zeroFrom, zeroTo;
    if (Indicator == 0) {
        // The bar runs from the middle to value + 0.5 of the height: at height 100, a value of
        // 0.25 spans 50 to 75.
        const int32_t mid = CLng(H / 2), end = CLng((value + 0.5) * H), w = CLng(W);
        corners = {QPoint(0, mid), QPoint(w, mid), QPoint(w, end), QPoint(0, end)};
        zeroFrom = QPoint(0, mid);
        zeroTo = QPoint(w, mid);
    } else {
        const int32_t mid = CLng(W / 2), end = CLng((value + 0.5) * W), h = CLng(H);
        corners = {QPoint(mid, 0), QPoint(mid, h), QPoint(end, h), QPoint(end, 0)};
        zeroFrom = QPoint(mid, 0);
        zeroTo = QPoint(mid, h);
    }
    s.Cls();
    s.setDrawWidth(1);
    s.setPolyFillMode(2);
    s.Polygon(corners.data(), 4);
    s.setDrawWidth(3);
    s.Line(float(zeroFrom.x()), float(zeroFrom.y()), float(zeroTo.x()), float(zeroTo.y()), RGB(0, 0, 0));
    return corners;
}

void MacroIndicators::DrawMacroGrid(DrawingSurface& s, float offsetX, float offsetY)
{
    s.Cls();
    const float L = s.ScaleLeft(), T = s.ScaleTop(), W = s.ScaleWidth(), H = s.ScaleHeight();
    // One spacing extra on both sides keeps the box covered for shifts of up to 200 either way.
    const int xEnd = CInt(double(W) + 200), yEnd = CInt(double(H) + 200);
    for (int x = -200; x <= xEnd; x += 200)
        s.LineStep(x - offsetX, T, 0, H, s.ForeColor());
    for (int y = -200; y <= yEnd; y += 200)
        s.LineStep(L, y - offsetY, W, 0, s.ForeColor());
}

void MacroIndicators::Show(const WallForceStats& stats, ImageSurface& barX, ImageSurface& barY, ImageSurface& grid)
{
    const auto unchanged = [](const Drawn& d, const ImageSurface& s, float a, float b) {
        return d.figures == s.figureCount() && d.a == a && d.b == b;
    };
    const auto bar = [&](int16_t Indicator, ImageSurface& s, Drawn& d, std::optional<float> value) {
        if (!value)
            return;
        if (unchanged(d, s, *value, 0)) {
            // A skipped bar still puts its corners back, so SquarePoints answers as if it had been
            // drawn.
            m_SquarePoints = d.corners;
            return;
        }
        DrawBar(s, Indicator, *value);
        // The count is read after drawing, so the bar's own figures don't look like a later
        // change.
        d = {s.figureCount(), *value, 0, m_SquarePoints};
    };
    bar(1, barX, m_drawnBarX, stats.BarX());
    bar(0, barY, m_drawnBarY, stats.BarY());
    if (!unchanged(m_drawnGrid, grid, stats.GridOffsetX(), stats.GridOffsetY())) {
        DrawMacroGrid(grid, stats.GridOffsetX(), stats.GridOffsetY());
        m_drawnGrid = {grid.figureCount(), stats.GridOffsetX(), stats.GridOffsetY(), {}};
    }
}

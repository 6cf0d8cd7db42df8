#include "core/model/GasBackdrop.h"

namespace {

constexpr Color Grey = RGB(200, 200, 200);
constexpr Color Black = RGB(0, 0, 0);

// The filled box of the wall side, outline and interior in `pen`.
void drawBox(DrawingSurface& cv, float x1, float y1, float x2, float y2, Color pen)
{
    cv.setFillStyle(0);
    cv.setFillColor(pen);
    cv.setForeColor(pen);
    cv.Line(x1, y1, x2, y2, cv.ForeColor(), LineBox::BoxFilled);
    cv.setFillStyle(1);
}

} // namespace

void GasBackdrop::DrawWall(DrawingSurface& cv, int16_t wall, float wallCoord)
{
    const float W = cv.ScaleWidth(), H = cv.ScaleHeight(), L = cv.ScaleLeft(), T = cv.ScaleTop();
    const float wc = wallCoord;
    // An XOR pen of c ^ b shows as c on the background.
    const Color grey = Grey ^ cv.BackColor();
    cv.setDrawWidth(2);
    // The grey box first, then the wall line over its edge in copy mode: drawn in XOR, the
    // line and the box's outline would mix where they overlap and the wall would show dark
    // grey instead of black.
    const int16_t mode = cv.DrawMode();
    switch (wall) {
    case 2:
        drawBox(cv, L, T, L + W, wc, grey);
        cv.setDrawMode(DrawModeCopy);
        cv.LineStep(L, wc, W, 0, Black);
        break;
    case 1:
        drawBox(cv, wc, T, L + W, T + H, grey);
        cv.setDrawMode(DrawModeCopy);
        cv.LineStep(wc, T, 0, H, Black);
        break;
    case 0:
        drawBox(cv, L, T, wc, T + H, grey);
        cv.setDrawMode(DrawModeCopy);
        cv.LineStep(wc, T, 0, H, Black);
        break;
    default: break;
    }
    cv.setDrawMode(mode);
    cv.setDrawWidth(1);
}

GasBackdrop::GridReach GasBackdrop::GridReachOf(const SurfaceScale& box, int16_t wall, float wallCoord)
{
    const float W = box.ScaleWidth(), L = box.ScaleLeft(), T = box.ScaleTop();
    switch (wall) {
    case 0: return {wallCoord, L + W, T};
    case 1: return {L, wallCoord, T};
    case 2: return {L, L + W, wallCoord};
    default: return {};
    }
}

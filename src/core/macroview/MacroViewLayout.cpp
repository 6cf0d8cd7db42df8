/*
 * Turns a window size into rectangles for the frame and its controls. Place takes the scale from
 * MovieScale, sets the frame, then hangs both rows from its left and right edges, so each box
 * depends on the ones placed before it.
 */
#include "core/macroview/MacroViewLayout.h"

#include <algorithm>

namespace MacroViewLayout {

namespace {
// A third of a button's height above each row.
constexpr double RowGap = ButtonHeight / 3;
constexpr double Rows = 2 * (RowGap + ButtonHeight);
static_assert(ClientHeight - MovieHeight - Rows >= 2 * Margin, "the rows fit under the frame");
static_assert(ClientWidth - MovieWidth >= 2 * Margin, "the frame fits across");
} // namespace

double MovieScale(QSizeF client)
{
    // What the window has beyond its designed size goes to the frame; the room round it stays.
    const double across = (client.width() - (ClientWidth - MovieWidth)) / MovieWidth;
    // A client area of 10920 by 8430 gives 9630 / 4815 = 2 across and 6750 / 3375 = 2 down; the
    // smaller ratio wins, so the frame overruns neither way.
    const double down = (client.height() - (ClientHeight - MovieHeight)) / MovieHeight;
    return std::max(1.0, std::min(across, down));
}

Boxes Place(QSizeF outer, QSizeF client)
{
    const double scale = MovieScale(client);
    const double width = MovieWidth * scale, height = MovieHeight * scale;
    Boxes b;
    const double left = (outer.width() - width) / 2;
    const double top = (outer.height() - (height + Rows)) / 3;
    b.movie = QRectF(left, top, width, height);

    const double barTop = top + height + RowGap;
    b.stepBack = QRectF(left, barTop, StepWidth, ButtonHeight);
    b.time = QRectF(left + width - TimeWidth, barTop, TimeWidth, ButtonHeight);
    b.stepForward = QRectF(b.time.left() - Spacing - StepWidth, barTop, StepWidth, ButtonHeight);
    // The bar takes what its neighbours leave: 4815 - 435 - 2145 = 2235 at scale 1. The clamp
    // keeps a width from going negative.
    b.position = QRectF(b.stepBack.right() + Spacing, barTop,
                        std::max(0.0, b.stepForward.left() - Spacing - (b.stepBack.right() + Spacing)), ButtonHeight);

    const double buttonTop = barTop + ButtonHeight + RowGap;
    b.exit = QRectF(left + width - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    b.play = QRectF(b.exit.left() - ButtonGap - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    b.pause = QRectF(left, buttonTop, ButtonWidth, ButtonHeight);
    // Loop fills the gap between Pause and Play, so both must be placed first.
    b.loop = QRectF(b.pause.right() + Spacing, buttonTop,
                    std::max(0.0, b.play.left() - Spacing - (b.pause.right() + Spacing)), ButtonHeight);
    return b;
}

} // namespace MacroViewLayout

#pragma once
#include <QRectF>
#include <QSizeF>

/// Where the Macroscopic View puts the clip's frame and its controls, in twips. Under the frame
/// runs the position bar (one frame back, the position, one frame forward and the time), and
/// under that the buttons: Pause or Continue and Loop at the frame's left end, Play and Exit at
/// its right end. The frame, with the rows under it, is centred across the window and lies a
/// third of the free height from its top, the outer size (frame and caption included) counted.
/// An enlarged window shows a larger frame of the same proportions; the controls keep their size
/// and the bar its frame's width.
namespace MacroViewLayout {

/// The client area the window opens with, and the least it keeps.
constexpr double ClientWidth = 6105, ClientHeight = 5055;
/// The clip's frame at that size: the clip's own proportions.
constexpr double MovieWidth = 4815, MovieHeight = 3375;
/// The buttons with words on them, the square ones that step a frame and the gap from Play to Exit.
constexpr double ButtonWidth = 1095, ButtonHeight = 375, StepWidth = 375, ButtonGap = 250;
/// Room for the time ("00:00.0 / 00:15.0") and the space between controls in a row.
constexpr double TimeWidth = 1650, Spacing = 60;
/// The least room the designed client area leaves round the frame and its rows.
constexpr double Margin = 120;

/// Where each part goes; every box in the client area's twips.
struct Boxes {
    QRectF movie;
    QRectF stepBack, position, stepForward, time;
    QRectF pause, loop, play, exit;
};

/// How much larger than designed the frame is in a client area of `client` twips: what the area
/// has beyond its designed size, across and down, goes to the frame. Never less than 1.
double MovieScale(QSizeF client);
/// Lays out a window whose client area is `client` twips and whose outer size is `outer`.
Boxes Place(QSizeF outer, QSizeF client);

} // namespace MacroViewLayout

#pragma once
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>
#include <Qt>
#include <cstdint>

class QWidget;
class QRect;

/// What the windows rely on from the windowing system: twips, the screen, the program's
/// folder, the memory status and the shared look.
namespace Toolkit {

/// Twips per logical pixel at the screen's logical DPI (1440 twips to the inch), divided by the
/// display size's factor: at Projector a twip covers twice the pixels.
double TwipsPerPixelX();
double TwipsPerPixelY();
/// Twips to the nearest logical pixel.
int PixelsX(double twips);
int PixelsY(double twips);
double TwipsX(int pixels);
double TwipsY(int pixels);
/// A widget's geometry given in twips; kept with the widget, so a change of display size can
/// lay it out again.
void SetGeometryTwips(QWidget* w, double left, double top, double width, double height);
/// A widget's fixed size given in twips, kept the same way.
void SetFixedSizeTwips(QWidget* w, double width, double height);
/// A widget's fixed height given in twips (its fixed width, if given in twips, stays).
void SetFixedHeightTwips(QWidget* w, double height);
/// A widget's least size given in twips, kept the same way; it may grow beyond it.
void SetMinimumSizeTwips(QWidget* w, double width, double height);
/// `font` at `points` times the display size's factor, kept the same way.
void SetFontPoints(QWidget* w, QFont font, double points);
/// Shows every open window at the display size now chosen: the program's font, the geometry
/// and fonts kept by the calls above, and every picture drawn again at the new scale.
void ApplyDisplaySize();
/// The events `ApplyDisplaySize` sends every widget: before any is laid out again at the new
/// size (a picture takes its new scale), and once all are (a picture draws what it lost).
QEvent::Type DisplaySizeChanging();
QEvent::Type DisplaySizeChanged();

/// Brings a top-level window to the front and gives it the keyboard: raised above the windows
/// the window manager keeps above it, where the windowing system has an order to raise in
/// (not the off-screen and minimal platforms of tests and scripts).
void BringToFront(QWidget* window);

/// Height of the main window's status line, in twips.
constexpr double StatusLineHeight = 255;
/// Tells `DisplaySize` how much room the screen's `available` pixels leave the largest windows
/// once their frames, the main window's menu bar and status line are round them.
void FitDisplaySize(QSize available);

/// The primary screen's size in twips.
float ScreenWidth();
float ScreenHeight();

/// Folder of the running program, as the system gives it (no trailing separator added).
QString AppPath();

struct MemoryStatus {
    uint64_t TotalPhys = 0;
    uint64_t AvailPhys = 0;
};
/// Total and available physical memory, in bytes.
MemoryStatus GlobalMemoryStatus();

/// "name(index)": the object name of an element of a control array.
QString IndexedName(const char* name, int index);

/// Makes `ProgramFont()` the font of every window.
void ApplyProgramFont();
/// The program's own icon: a small balloon.
QIcon ProgramIcon();

/// The button of a press or release as the mouse handlers take it: 1 left, 2 right, 4 middle,
/// 0 any other.
int ButtonOf(Qt::MouseButton b);
/// The buttons held during a move: the sum of 1 left, 2 right and 4 middle.
int ButtonsOf(Qt::MouseButtons b);
/// The keys held: the sum of 1 Shift, 2 Ctrl and 4 Alt.
int ShiftOf(Qt::KeyboardModifiers m);

} // namespace Toolkit

#pragma once
#include <QSize>
#include <QSizeF>
#include <cstdint>
#include <initializer_list>

/// How large the program shows everything: every window's layout in twips, its fonts and the
/// pictures' pixels grow by `Factor()`; what is drawn keeps its twip coordinates.
class DisplaySize {
public:
    enum Size : int16_t { Normal = 0, Large = 1, Projector = 2 };
    static constexpr int SizeCount = 3;

    /// The client areas of the largest windows, in twips at Normal: the Introduction and the
    /// Microscopic View. Every other window is smaller both ways.
    static constexpr QSizeF LargestWindows[] = {{9540, 9240}, {18920, 9630}};

    /// The size every window is shown at; Normal at start-up.
    static Size Current();
    /// Sets the size; the windows follow once they are laid out again.
    static void setCurrent(Size size);
    /// Pixels of the screen per pixel of the Normal size: the chosen size's `FactorOf`, lowered
    /// to what lets the largest windows fit the screen, never below 1.
    static double Factor();
    /// The chosen size's own factor: Normal 1, Large 1.5, Projector 2.
    static double FactorOf(Size size);
    /// A size from a stored number; anything out of range is Normal.
    static Size FromIndex(int index);

    /// The room the windows have: the screen's `available` pixels, the pixels around a window's
    /// client area at Normal (`chrome`: frames, title bars, menu bar, status line) and the twips
    /// per pixel at Normal. An empty `available` (no screen) lifts the limit.
    static void setScreenRoom(QSize available, QSize chrome, double twipsPerPixel);
    /// The largest factor, rounded down to a hundredth, at which each of `designs` (twips at Normal),
    /// with `chrome` grown by the same factor, fits `available`.
    static double FitFactor(QSize available, QSize chrome, double twipsPerPixel, std::initializer_list<QSizeF> designs);
    /// The same for the program's `LargestWindows`.
    static double FitFactor(QSize available, QSize chrome, double twipsPerPixel);
};

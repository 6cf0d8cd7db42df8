#pragma once
#include <cstdint>

/// How large the program shows everything: every window's layout in twips, its fonts and the
/// pictures' pixels grow by `Factor()`; what is drawn keeps its twip coordinates.
class DisplaySize {
public:
    enum Size : int16_t { Normal = 0, Large = 1, Projector = 2 };
    static constexpr int SizeCount = 3;

    /// The size every window is shown at; Normal at start-up.
    static Size Current();
    /// Sets the size; the windows follow once they are laid out again.
    static void setCurrent(Size size);
    /// Pixels of the screen per pixel of the Normal size: Normal 1, Large 1.5, Projector 2.
    static double Factor();
    static double FactorOf(Size size);
    /// A size from a stored number; anything out of range is Normal.
    static Size FromIndex(int index);
};

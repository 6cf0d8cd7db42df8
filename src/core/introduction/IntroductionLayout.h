#pragma once

/// Where the Introduction's window puts its picture and its text box, in twips: the window
/// builds its controls there, and the book's pages are measured against the same boxes.
namespace IntroductionLayout {

struct TwipsBox {
    double Left, Top, Width, Height;
};

/// The window's client area: the book above, the results of a run below it.
constexpr double FormWidth = 9540, FormHeight = 9240;
/// Where the results of a run begin.
constexpr double ResultsTop = 5520;
/// The frame around the picture, whose caption names the page.
constexpr TwipsBox Frame{120, 60, 4755, 4845};
/// The page's picture, inside the frame.
constexpr TwipsBox Picture{120, 270, 4515, 4515};
/// The box of the page's text.
constexpr TwipsBox Text{5000, 135, 4420, 3330};

} // namespace IntroductionLayout

#include "core/surface/DisplaySize.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

DisplaySize::Size current = DisplaySize::Normal;
// The largest factor the screen has room for; no screen, no limit.
double fit = std::numeric_limits<double>::infinity();

} // namespace

DisplaySize::Size DisplaySize::Current() { return current; }

void DisplaySize::setCurrent(Size size) { current = FromIndex(size); }

double DisplaySize::Factor() { return std::max(1.0, std::min(FactorOf(current), fit)); }

double DisplaySize::FactorOf(Size size)
{
    switch (size) {
    case Large: return 1.5;
    case Projector: return 2.0;
    case Normal:
    default: return 1.0;
    }
}

DisplaySize::Size DisplaySize::FromIndex(int index)
{
    return index >= Normal && index <= Projector ? Size(index) : Normal;
}

void DisplaySize::setScreenRoom(QSize available, QSize chrome, double twipsPerPixel)
{
    fit = available.isEmpty() ? std::numeric_limits<double>::infinity() : FitFactor(available, chrome, twipsPerPixel);
}

double DisplaySize::FitFactor(QSize available, QSize chrome, double twipsPerPixel,
                              std::initializer_list<QSizeF> designs)
{
    double factor = std::numeric_limits<double>::infinity();
    if (!(twipsPerPixel > 0))
        return factor;
    for (const QSizeF& d : designs) {
        // The frames grow with the font but some of their edges stay: grown alike with the
        // window, they are given a little more room than they take.
        const double width = d.width() / twipsPerPixel + std::max(0, chrome.width());
        const double height = d.height() / twipsPerPixel + std::max(0, chrome.height());
        if (width > 0)
            factor = std::min(factor, available.width() / width);
        if (height > 0)
            factor = std::min(factor, available.height() / height);
    }
    // Rounded down to a hundredth: never above the fit, and a figure that reads well.
    return std::isfinite(factor) ? std::floor(factor * 100) / 100 : factor;
}

double DisplaySize::FitFactor(QSize available, QSize chrome, double twipsPerPixel)
{
    return FitFactor(available, chrome, twipsPerPixel, {LargestWindows[0], LargestWindows[1]});
}

/*
 * Keeps one display size for the whole process. setCurrent() passes it through FromIndex(), so an
 * index of 7, outside 0 to 2, is stored as Normal with factor 1.0.
 */
#include "surface/DisplaySize.h"

namespace {

DisplaySize::Size current = DisplaySize::Normal;

} // namespace

DisplaySize::Size DisplaySize::Current() { return current; }

void DisplaySize::setCurrent(Size size) { current = FromIndex(size); }

double DisplaySize::Factor() { return FactorOf(current); }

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

#pragma once
#include "core/surface/WideLineSpans.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <array>

/// Lines and points of a pen wider than a pixel, laid on a picture span by span with exactly the
/// pixels the toolkit's painter gives them (see `WideLineSpans`). An XOR figure is drawn again to
/// be erased, so the outlines of the XOR figures drawn lately are kept by what they were asked
/// with: the second drawing fills the kept outline without tracing it again.
class WideFigures {
public:
    /// XORs the figure from `a` to `b` (a point at `a` when `point`), `width` device pixels wide,
    /// with `pen` onto `picture`, as the painter draws it in a black box `box` of the picture's
    /// device pixels (the figure's bounds, cut to the picture) that is then XOR-ed on. Returns
    /// `box`, which holds every pixel laid.
    QRect xorFigure(QImage& picture, QPointF a, QPointF b, bool point, double width, QRgb pen, QRect box);
    /// Sets the pixels of the figure to `pen`, as the painter draws it on the picture itself with
    /// `reach` as its clip. Returns `reach`, which holds every pixel set.
    QRect copyFigure(QImage& picture, QPointF a, QPointF b, bool point, double width, QRgb pen, QRect reach);
    /// Forgets the kept figures: the picture changed its size, so their boxes would differ.
    void clear();

private:
    struct Kept {
        double ax = 0, ay = 0, bx = 0, by = 0, width = 0;
        bool point = false, used = false;
        QPoint origin; // of the painter's box, where the outline was moved to
        WideLineSpans::Outline outline;
    };
    Kept& slotFor(QPointF a, QPointF b, bool point, double width);
    void trace(QPointF a, QPointF b, bool point, double width, QPoint shift, QRect clip);

    WideLineSpans m_tracer;
    // A few samples' molecules each draw a line a tick, erased at the next.
    std::array<Kept, 256> m_kept;
};

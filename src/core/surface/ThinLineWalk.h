#pragma once
#include <QPoint>
#include <QRgb>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

/// The pixels of a one-pixel line from `from` to `to`, as Bresenham's walk from `from` sets them,
/// in device pixels. That walk steps along the longer axis every time, and its pixel i of L steps
/// there lies floor(i M / L + 1/2) of M steps along the shorter one. The position is kept as a
/// 32.32 fixed-point sum grown by M / L rounded up: the sum runs ahead of the exact value by less
/// than L / 2^32, and the exact value sits at least 1 / 2L below the next whole number, so while
/// L stays under 2^15 both floor to the same pixel. No step then waits for the last one's error
/// test; longer lines must be walked the old way.
struct ThinLineWalk {
    static constexpr int LongestLength = (1 << 15) - 1;

    ThinLineWalk() = default;
    ThinLineWalk(QPoint a, QPoint b) : from(a)
    {
        const int dx = std::abs(b.x() - a.x()), dy = std::abs(b.y() - a.y());
        alongX = dx >= dy;
        length = alongX ? dx : dy;
        const int shorter = alongX ? dy : dx;
        growth = length == 0 ? 0 : ((quint64(shorter) << 32) + quint64(length) - 1) / quint64(length);
        majorStep = (alongX ? a.x() < b.x() : a.y() < b.y()) ? 1 : -1;
        minorStep = (alongX ? a.y() < b.y() : a.x() < b.x()) ? 1 : -1;
    }

    /// Whether the walk is exact: the line is shorter than 2^15 pixels along its longer axis.
    bool exact() const { return length <= LongestLength; }
    /// The fixed-point sum at pixel i; its upper half is the steps along the shorter axis.
    quint64 sumAt(int i) const { return (quint64(1) << 31) + growth * quint64(i); }

    QPoint from;
    bool alongX = true;
    int length = 0; // steps along the longer axis; the line has length + 1 pixels
    int majorStep = 1, minorStep = 1;
    quint64 growth = 0;
};

namespace ThinLineXor {

// Bresenham's walk from a to b, XOR-ing `bits` into each pixel once, skipping the pixels
// outside the picture.
static inline void walkXorLineChecked(uchar* base, qsizetype bytesPerLine, int w, int h, QPoint a, QPoint b, QRgb bits)
{
    int x = a.x(), y = a.y();
    const int endX = b.x(), endY = b.y();
    const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            reinterpret_cast<QRgb*>(base + qsizetype(y) * bytesPerLine)[x] ^= bits;
        if (x == endX && y == endY)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// The fixed-point walk between two ends inside the picture, which it never leaves. The sum's
// upper half only ever grows by its growth's upper half (1 on a diagonal, else 0) plus the carry
// out of the lower half, so the pointer moves by a step and, on a carry, one more along the
// shorter axis: fewer instructions a pixel than working out each pixel's place afresh.
static inline void walkXorLineInside(uchar* base, qsizetype bytesPerLine, const ThinLineWalk& walk, QRgb bits)
{
    const qsizetype stride = bytesPerLine / qsizetype(sizeof(QRgb));
    const qsizetype major = walk.alongX ? walk.majorStep : walk.majorStep * stride;
    const qsizetype minor = walk.alongX ? walk.minorStep * stride : walk.minorStep;
    const qsizetype step = major + qsizetype(walk.growth >> 32) * minor;
    const quint32 growth = quint32(walk.growth);
    QRgb* pixel = reinterpret_cast<QRgb*>(base + qsizetype(walk.from.y()) * bytesPerLine) + walk.from.x();
    quint32 fraction = quint32(walk.sumAt(0));
    for (int n = walk.length; n >= 0; --n) {
        *pixel ^= bits;
        const quint32 next = fraction + growth;
        pixel += step + (minor & -qsizetype(next < fraction));
        fraction = next;
    }
}

// The same walk for a line that leaves the picture: the steps along the longer axis are cut to
// the picture first, and each pixel then tests only its place along the shorter one.
static inline void walkXorLineClipped(uchar* base, qsizetype bytesPerLine, int w, int h, const ThinLineWalk& walk,
                                      QRgb bits)
{
    const int majorFrom = walk.alongX ? walk.from.x() : walk.from.y();
    const int minorFrom = walk.alongX ? walk.from.y() : walk.from.x();
    const int majorLimit = walk.alongX ? w : h, minorLimit = walk.alongX ? h : w;
    // Pixel i lies at majorFrom + i * majorStep along the longer axis.
    const int first = std::max(walk.majorStep > 0 ? -majorFrom : majorFrom - (majorLimit - 1), 0);
    const int last = std::min(walk.majorStep > 0 ? majorLimit - 1 - majorFrom : majorFrom, walk.length);
    const qsizetype stride = bytesPerLine / qsizetype(sizeof(QRgb));
    QRgb* const pixels = reinterpret_cast<QRgb*>(base);
    quint64 sum = walk.sumAt(first);
    for (int i = first; i <= last; ++i, sum += walk.growth) {
        const int minor = minorFrom + int(sum >> 32) * walk.minorStep;
        if (unsigned(minor) >= unsigned(minorLimit))
            continue;
        const int major = majorFrom + i * walk.majorStep;
        const int x = walk.alongX ? major : minor, y = walk.alongX ? minor : major;
        pixels[qsizetype(y) * stride + x] ^= bits;
    }
}

} // namespace ThinLineXor

/// XORs `bits` into each pixel of the one-pixel line from `a` to `b`, once, as Bresenham's walk
/// from `a` sets them, on a picture of `w` x `h` device pixels of 32 bits at `base`; the pixels
/// outside the picture are skipped.
static inline void XorThinLine(uchar* base, qsizetype bytesPerLine, int w, int h, QPoint a, QPoint b, QRgb bits)
{
    const auto inside = [w, h](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h; };
    const ThinLineWalk walk(a, b);
    // Longer lines than any picture holds would need more bits for the walk's sums.
    if (!walk.exact())
        ThinLineXor::walkXorLineChecked(base, bytesPerLine, w, h, a, b, bits);
    else if (inside(a) && inside(b))
        ThinLineXor::walkXorLineInside(base, bytesPerLine, walk, bits);
    else
        ThinLineXor::walkXorLineClipped(base, bytesPerLine, w, h, walk, bits);
}

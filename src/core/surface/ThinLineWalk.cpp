#include "core/surface/ThinLineWalk.h"

#include <algorithm>

namespace {

// Bresenham's walk from a to b, XOR-ing `bits` into each pixel once, skipping the pixels
// outside the picture.
void walkXorLineChecked(uchar* base, qsizetype bytesPerLine, int w, int h, QPoint a, QPoint b, QRgb bits)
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
void walkXorLineInside(uchar* base, qsizetype bytesPerLine, const ThinLineWalk& walk, QRgb bits)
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
void walkXorLineClipped(uchar* base, qsizetype bytesPerLine, int w, int h, const ThinLineWalk& walk, QRgb bits)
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

} // namespace

void XorThinLine(uchar* base, qsizetype bytesPerLine, int w, int h, QPoint a, QPoint b, QRgb bits)
{
    const auto inside = [w, h](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h; };
    const ThinLineWalk walk(a, b);
    // Longer lines than any picture holds would need more bits for the walk's sums.
    if (!walk.exact())
        walkXorLineChecked(base, bytesPerLine, w, h, a, b, bits);
    else if (inside(a) && inside(b))
        walkXorLineInside(base, bytesPerLine, walk, bits);
    else
        walkXorLineClipped(base, bytesPerLine, w, h, walk, bits);
}

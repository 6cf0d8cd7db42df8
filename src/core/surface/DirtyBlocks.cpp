#include "core/surface/DirtyBlocks.h"

#include <cmath>

QRegion DirtyBlocks::region(QSize logical, double devicePixelRatio) const
{
    const double dpr = devicePixelRatio;
    // Sixteen blocks a row make at most eight runs; kept off the heap, as every frame asks for it.
    std::array<QRect, Rows * 8> parts;
    int count = 0;
    const int block = 1 << m_shift;
    const QRect bounds(QPoint(0, 0), logical);
    for (int row = 0; row < Rows; ++row) {
        unsigned bits = m_bits[size_t(row)];
        for (int column = 0; bits;) {
            // A run of changed blocks along the row is one rectangle.
            const int skip = __builtin_ctz(bits);
            const int run = __builtin_ctz(~(bits >> skip));
            column += skip;
            const QRect device(column * block, row * block, run * block, block);
            // The logical pixels holding any part of those device pixels, at any pixel ratio.
            const int left = int(std::floor(device.left() / dpr)), top = int(std::floor(device.top() / dpr));
            const int right = int(std::ceil((device.right() + 1) / dpr)),
                      bottom = int(std::ceil((device.bottom() + 1) / dpr));
            if (const QRect part = QRect(left, top, right - left, bottom - top) & bounds; !part.isEmpty())
                parts[size_t(count++)] = part;
            bits >>= skip + run;
            column += run;
        }
    }
    QRegion region;
    if (dpr == 1.0) {
        // Rows of runs, each row's from left to right, apart: already the region's own form.
        region.setRects(parts.data(), count);
    } else {
        // At other ratios neighbouring rows may share a line of logical pixels.
        for (int k = 0; k < count; ++k)
            region += parts[size_t(k)];
    }
    return region;
}

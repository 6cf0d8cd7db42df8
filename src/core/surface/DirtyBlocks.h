#pragma once
#include <QRegion>
#include <QtGlobal>

#include <algorithm>
#include <array>

/// Which parts of a picture were drawn on: the picture is cut into square blocks of 2^shift
/// device pixels, at most 16 across and down, and each block that a figure reaches is marked,
/// so that a frame copies to the screen only what changed.
class DirtyBlocks {
public:
    static constexpr int Rows = 16;

    /// Blocks for a picture of `width` x `height` device pixels; the marks are kept.
    void setPictureSize(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_shift = 0;
        while (((width - 1) >> m_shift) >= Rows || ((height - 1) >> m_shift) >= Rows)
            ++m_shift;
    }
    void markAll() { m_bits.fill(quint16(0xFFFF)); }
    void clear() { m_bits.fill(0); }
    /// Marks the blocks a box of device pixels (right and bottom included) reaches.
    void mark(int left, int top, int right, int bottom)
    {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, m_width - 1);
        bottom = std::min(bottom, m_height - 1);
        if (left <= right && top <= bottom)
            markInside(left, top, right, bottom);
    }
    /// The same for a box known to lie on the picture, as every molecule's does at its blit.
    void markInside(int left, int top, int right, int bottom)
    {
        const int s = m_shift;
        const auto bits = quint16((2u << (right >> s)) - (1u << (left >> s)));
        // Most figures reach one or two rows of blocks.
        const int first = top >> s, last = bottom >> s;
        m_bits[size_t(first)] |= bits;
        m_bits[size_t(last)] |= bits;
        for (int row = first + 1; row < last; ++row)
            m_bits[size_t(row)] |= bits;
    }
    /// The logical pixels of a picture `logical` pixels large, at `devicePixelRatio` device pixels
    /// to one, that hold any part of a marked block.
    QRegion region(QSize logical, double devicePixelRatio) const;

private:
    // A bit per block, a row of blocks per element.
    std::array<quint16, Rows> m_bits{};
    int m_shift = 0;
    int m_width = 0, m_height = 0; // device pixels
};

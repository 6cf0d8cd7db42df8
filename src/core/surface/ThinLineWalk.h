#pragma once
#include <QPoint>
#include <QRgb>
#include <QtGlobal>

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

/// XORs `bits` into each pixel of the one-pixel line from `a` to `b`, once, as Bresenham's walk
/// from `a` sets them, on a picture of `w` x `h` device pixels of 32 bits at `base`; the pixels
/// outside the picture are skipped.
void XorThinLine(uchar* base, qsizetype bytesPerLine, int w, int h, QPoint a, QPoint b, QRgb bits);

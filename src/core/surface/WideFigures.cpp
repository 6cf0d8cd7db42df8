#include "core/surface/WideFigures.h"

#include <algorithm>
#include <cstring>

namespace {

quint64 bitsOf(double v)
{
    quint64 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

} // namespace

void WideFigures::clear()
{
    for (Kept& k : m_kept)
        k.used = false;
}

WideFigures::Kept& WideFigures::slotFor(QPointF a, QPointF b, bool point, double width)
{
    quint64 h = bitsOf(a.x()) * 0x9E3779B97F4A7C15ull;
    h = (h ^ bitsOf(a.y())) * 0xC2B2AE3D27D4EB4Full;
    h = (h ^ bitsOf(b.x())) * 0x9E3779B97F4A7C15ull;
    h = (h ^ bitsOf(b.y()) ^ bitsOf(width) ^ quint64(point)) * 0xC2B2AE3D27D4EB4Full;
    return m_kept[size_t(h >> 56) % m_kept.size()];
}

void WideFigures::trace(QPointF a, QPointF b, bool point, double width, QPoint shift, QRect clip)
{
    if (point)
        m_tracer.tracePoint(a, width, shift, clip);
    else
        m_tracer.trace(a, b, width, shift, clip);
}

namespace {

using Block = quint32 __attribute__((vector_size(16)));
constexpr int Ahead = 8;
// The first n pixels of a block of four.
const Block FirstOfFour[5] = {{0, 0, 0, 0}, {~0u, 0, 0, 0}, {~0u, ~0u, 0, 0}, {~0u, ~0u, ~0u, 0}, {~0u, ~0u, ~0u, ~0u}};

// XORs spans of a picture with one colour, moved by `origin`.
class SpanXor {
public:
    SpanXor(QImage& picture, QPoint origin, QRgb bits)
        : m_base(reinterpret_cast<QRgb*>(picture.bits())), m_stride(picture.bytesPerLine() / qsizetype(sizeof(QRgb))),
          m_width(picture.width()), m_origin(origin), m_bits(bits)
    {}
    void operator()(int x, int y, int length) const
    {
        QRgb* const row = m_base + qsizetype(y + m_origin.y()) * m_stride;
        lay(row, x + m_origin.x(), length, m_width, m_stride, m_bits);
    }
    // The rows between two edges, as a line's sides give them; kept in registers, as the pixels
    // written might otherwise be this object for all the compiler knows.
    void operator()(int y, int count, qint64 p, qint64 pStep, qint64 q, qint64 qStep) const
    {
        const qsizetype stride = m_stride;
        const int width = m_width, shift = m_origin.x();
        const QRgb bits = m_bits;
        QRgb* row = m_base + qsizetype(y + m_origin.y()) * stride;
        // The edges move evenly: in the same order at both ends of the rows, they keep it, and
        // what holds of the spans at both ends holds between.
        if (p > q) {
            std::swap(p, q);
            std::swap(pStep, qStep);
        }
        const qint64 pLast = p + pStep * (count - 1), qLast = q + qStep * (count - 1);
        if (pLast <= qLast && std::max(q - p, qLast - pLast) < (qint64(4) << 16)
            && int(std::max(p, pLast) >> 16) + shift + 4 <= width) {
            // A steep line's sides: each row a block of four, of which the first few are its span.
            const Block colour = {bits, bits, bits, bits};
            for (; count > 0; --count, row += stride, p += pStep, q += qStep) {
                const int from = int(p >> 16);
                QRgb* const t = row + from + shift;
                __builtin_prefetch(t + Ahead * stride, 1);
                Block pixels;
                std::memcpy(&pixels, t, sizeof pixels);
                pixels ^= colour & FirstOfFour[int(q >> 16) - from];
                std::memcpy(t, &pixels, sizeof pixels);
            }
            return;
        }
        for (; count > 0; --count, row += stride, p += pStep, q += qStep) {
            const int from = int(std::min(p, q) >> 16), to = int(std::max(p, q) >> 16);
            lay(row, from + shift, to - from, width, stride, bits);
        }
    }

private:
    // XORs `length` pixels of `row` from `x` on.
    static void lay(QRgb* row, int x, int length, int width, qsizetype stride, QRgb bits)
    {
        if (length <= 0)
            return;
        QRgb* t = row + x;
        // A line walks down the rows of a picture too large for the nearer caches: the row a
        // few spans on is asked for now.
        __builtin_prefetch(t + Ahead * stride, 1);
        const Block colour = {bits, bits, bits, bits};
        // Whole blocks of four, read and written at once; a wide line's rows are a few pixels.
        for (; length > 4; length -= 4, t += 4) {
            Block pixels;
            std::memcpy(&pixels, t, sizeof pixels);
            pixels ^= colour;
            std::memcpy(t, &pixels, sizeof pixels);
        }
        if (t + 4 <= row + width) {
            Block pixels;
            std::memcpy(&pixels, t, sizeof pixels);
            pixels ^= colour & FirstOfFour[length];
            std::memcpy(t, &pixels, sizeof pixels);
            return;
        }
        for (; length > 0; --length, ++t)
            *t ^= bits;
    }

    QRgb* m_base;
    qsizetype m_stride; // pixels from a row to the next
    int m_width;
    QPoint m_origin;
    QRgb m_bits;
};

} // namespace

QRect WideFigures::xorFigure(QImage& picture, QPointF a, QPointF b, bool point, double width, QRgb pen, QRect box)
{
    if (box.isEmpty())
        return {};
    SpanXor laid(picture, box.topLeft(), pen & 0x00FFFFFFu);
    Kept& kept = slotFor(a, b, point, width);
    if (kept.used && kept.ax == a.x() && kept.ay == a.y() && kept.bx == b.x() && kept.by == b.y() && kept.width == width
        && kept.point == point && kept.origin == box.topLeft()) {
        m_tracer.fill(kept.outline, laid, laid);
        return box;
    }
    // The painter's box starts at the picture's corner: the outline is moved there and cut to it.
    trace(a, b, point, width, -box.topLeft(), QRect(QPoint(0, 0), box.size()));
    m_tracer.fill(m_tracer.outline(), laid, laid);
    kept.ax = a.x();
    kept.ay = a.y();
    kept.bx = b.x();
    kept.by = b.y();
    kept.width = width;
    kept.point = point;
    kept.used = true;
    kept.origin = box.topLeft();
    kept.outline = m_tracer.outline();
    return box;
}

QRect WideFigures::copyFigure(QImage& picture, QPointF a, QPointF b, bool point, double width, QRgb pen, QRect reach)
{
    if (reach.isEmpty())
        return {};
    trace(a, b, point, width, QPoint(0, 0), reach);
    const QRgb value = pen | 0xFF000000u;
    uchar* const base = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    m_tracer.fill(m_tracer.outline(), [&](int x, int y, int length) {
        std::fill_n(reinterpret_cast<QRgb*>(base + qsizetype(y) * bytesPerLine) + x, length, value);
    });
    return reach;
}

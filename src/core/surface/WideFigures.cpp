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

// XORs spans of a picture with one colour.
class SpanXor {
public:
    SpanXor(QImage& picture, QPoint origin, QRgb bits)
        : m_base(picture.bits()), m_bytesPerLine(picture.bytesPerLine()), m_width(picture.width()), m_origin(origin),
          m_bits(bits), m_colour(Block{bits, bits, bits, bits})
    {}
    void operator()(int x, int y, int length)
    {
        x += m_origin.x();
        y += m_origin.y();
        QRgb* t = reinterpret_cast<QRgb*>(m_base + qsizetype(y) * m_bytesPerLine) + x;
        // A line walks down the rows of a picture too large for the nearer caches: the row a
        // few spans on is asked for now.
        __builtin_prefetch(reinterpret_cast<const char*>(t) + Ahead * m_bytesPerLine, 1);
        // A wide line's rows are a few pixels each: one block of four, read and written whole
        // where the row holds it.
        if (length <= 4 && x + 4 <= m_width) {
            // The first n pixels of a block of four.
            static const Block first[5] = {
                {0, 0, 0, 0}, {~0u, 0, 0, 0}, {~0u, ~0u, 0, 0}, {~0u, ~0u, ~0u, 0}, {~0u, ~0u, ~0u, ~0u}};
            Block pixels;
            std::memcpy(&pixels, t, sizeof pixels);
            pixels ^= m_colour & first[length];
            std::memcpy(t, &pixels, sizeof pixels);
            return;
        }
        for (; length > 0; --length, ++t)
            *t ^= m_bits;
    }

private:
    uchar* m_base;
    qsizetype m_bytesPerLine;
    int m_width;
    QPoint m_origin;
    QRgb m_bits;
    Block m_colour;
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
        m_tracer.fill(kept.outline, laid);
        return box;
    }
    // The painter's box starts at the picture's corner: the outline is moved there and cut to it.
    trace(a, b, point, width, -box.topLeft(), QRect(QPoint(0, 0), box.size()));
    m_tracer.fill(m_tracer.outline(), laid);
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

#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <vector>

/// The pixels a round pen more than a pixel wide covers along a segment, exactly as the toolkit's
/// aliased painter fills them, as spans along the rows: each pixel once, no painter, no scratch
/// picture. The painter strokes the segment into an outline (two sides and a half circle of two
/// cubic curves at each end), flattens the curves, rounds the outline to 1/64 pixel and fills it
/// at the pixel centres by the winding rule; this class repeats that arithmetic step for step, in
/// the same order, so that the same numbers come out. A point is what the painter makes of one:
/// a segment 1/63 pixel long to the right.
class WideLineSpans {
public:
    /// `length` pixels from (`x`, `y`) rightwards.
    struct Span {
        int x, y, length;
    };
    /// An edge of an outline as the fill walks it.
    struct Edge {
        qint64 x;        // 16.16 fixed point, where the edge crosses its top row's centre line
        qint64 delta;    // the same per row
        int top, bottom; // rows, both included
        int winding;
    };
    /// An outline ready to be filled: its edges that cross a row's centre line, by their top row.
    using Outline = std::vector<Edge>;

    /// The outline of a segment from `a` to `b` in device pixels, `width` pixels wide, cut to
    /// `clip`. The painter draws some figures moved: `shift` (whole pixels) moves the outline
    /// after it is made and before it is rounded, as the painter's translation does; `clip` and
    /// the spans are where the outline was moved to. Ends the painter takes for one point give
    /// nothing: a point is drawn with `tracePoint`.
    void trace(QPointF a, QPointF b, double width, QPoint shift, QRect clip);
    /// A point at `p`, as the painter draws it with a round pen.
    void tracePoint(QPointF p, double width, QPoint shift, QRect clip)
    {
        trace(p, QPointF(p.x() + 1 / 63., p.y()), width, shift, clip);
    }
    /// What the last trace made; it may be kept and filled again.
    const Outline& outline() const { return m_edges; }

    /// Calls `span(x, y, length)` for each span `outline` fills: rows from the top, each row's
    /// spans from left to right, none overlapping.
    template <class SpanFunction> void fill(const Outline& outline, SpanFunction&& span)
    {
        fill(outline, span, [&span](int y, int count, qint64 p, qint64 pStep, qint64 q, qint64 qStep) {
            for (; count > 0; --count, ++y, p += pStep, q += qStep) {
                const int from = int(std::min(p, q) >> 16), to = int(std::max(p, q) >> 16);
                if (from != to)
                    span(from, y, to - from);
            }
        });
    }
    /// The same, but where only two edges run on for a number of rows, as along a line's sides,
    /// calls `rows(y, count, p, pStep, q, qStep)` instead: the spans of rows y to y + count - 1
    /// run between the two edges, from the pixel where the one lies (x >> 16 in 16.16 fixed point,
    /// at p in row y) to the one where the other does (at q), each edge moving by its step a row.
    template <class SpanFunction, class RowsFunction>
    void fill(const Outline& outline, SpanFunction&& span, RowsFunction&& rows);
    /// The spans of the last trace, gathered.
    std::vector<Span> spans()
    {
        std::vector<Span> all;
        fill(m_edges, [&all](int x, int y, int length) { all.push_back({x, y, length}); });
        return all;
    }

private:
    // A point's x and y, worked on together: each of the two is rounded as it would be alone.
    using Pair = double __attribute__((vector_size(16)));

    void outline(double ax, double ay, double bx, double by, double width);
    void flatten(const double* x, const double* y);
    void addPoint(double x, double y);
    int rowOf(double y) const;
    static bool flatEnough(const Pair* c);
    // Whether the painter's points within a curve would change nothing: when its control points'
    // rows, `first` to `last`, give none; when they lie in one column.
    bool fillsNoRow(int first, int last) const;
    bool staysInOneColumn(const Pair* c, int rows) const;
    void addEdge(qint64 ax, qint64 ay, qint64 bx, qint64 by);
    bool clipEdge(qint64& x, int& top, int& bottom, qint64 slope, qint64 edge, int winding);

    // The outline moved and rounded to 1/64 pixel: its first point and the last one given.
    qint64 m_firstX = 0, m_firstY = 0, m_lastX = 0, m_lastY = 0;
    int m_points = 0;
    double m_shiftX = 0, m_shiftY = 0;
    int m_clipTop = 0, m_clipBottom = 0;
    qint64 m_leftFP = 0, m_rightFP = 0; // the clip's sides, 16.16
    Outline m_edges;
    Outline m_walked; // a copy that the fill moves along
    std::vector<Edge*> m_active;
};

template <class SpanFunction, class RowsFunction>
void WideLineSpans::fill(const Outline& outline, SpanFunction&& span, RowsFunction&& rows)
{
    if (outline.empty())
        return;
    m_walked = outline;
    std::vector<Edge>& edges = m_walked;
    m_active.clear();
    size_t next = 0;
    for (int y = edges.front().top; next < edges.size() || !m_active.empty(); ++y) {
        for (; next < edges.size() && edges[next].top == y; ++next)
            m_active.push_back(&edges[next]);
        if (m_active.size() == 2) {
            // Along a line's sides two edges run on for many rows: the span lies between them,
            // whichever is left, up to the row before one ends or another begins.
            Edge* p = m_active[0];
            Edge* q = m_active[1];
            int last = std::min(p->bottom, q->bottom);
            if (next < edges.size())
                last = std::min(last, edges[next].top - 1);
            if (last > y) {
                rows(y, last - y, p->x, p->delta, q->x, q->delta);
                p->x += p->delta * (last - y);
                q->x += q->delta * (last - y);
                y = last;
            }
        }
        // Mostly in order from the row before.
        for (size_t i = 1; i < m_active.size(); ++i) {
            Edge* e = m_active[i];
            size_t j = i;
            for (; j > 0 && e->x < m_active[j - 1]->x; --j)
                m_active[j] = m_active[j - 1];
            m_active[j] = e;
        }
        int x = 0, winding = 0;
        size_t kept = 0;
        for (Edge* e : m_active) {
            const int current = int(e->x >> 16);
            if (winding && current != x)
                span(x, y, current - x);
            x = current;
            winding += e->winding;
            if (e->bottom != y) {
                e->x += e->delta;
                m_active[kept++] = e;
            }
        }
        m_active.resize(kept);
    }
}

#include "core/surface/WideLineSpans.h"

#include <algorithm>
#include <cmath>

// Every operation below stands where the painter has it and in its order: a sum worked out in
// another order, or a product fused into a sum, may round the last bit differently, and at 1/64
// pixel a last bit can move a pixel. The build keeps this file free of fused multiply-adds.

namespace {

// The length the painter gives a cap's control lines, as a share of the pen's half width.
constexpr double Kappa = 0.5522847498;
// Curves are flattened until their control points lie this close to the chord (device pixels).
constexpr double FlatEnough = 0.25;

double magnitude(double v) { return v >= 0 ? v : -v; }
// The same without a branch, where only comparisons read the result: they take -0 for 0.
inline double absolute(double v) { return std::fabs(v); }

// The library's, which a zero makes exact and cheap: the outline of a point has no slant.
double hypotenuse(double x, double y)
{
    if (x == 0)
        return magnitude(y);
    if (y == 0)
        return magnitude(x);
    return std::hypot(x, y);
}

struct Point {
    double x, y;
};

// A segment from p1 to p2, with its direction worked out afresh from the two ends at each use.
struct Segment {
    Point p1, p2;
    double dx() const { return p2.x - p1.x; }
    double dy() const { return p2.y - p1.y; }
    void translate(double x, double y)
    {
        p1 = {p1.x + x, p1.y + y};
        p2 = {p2.x + x, p2.y + y};
    }
    // Keeps p1 and the direction.
    void setLength(double length)
    {
        const double old = hypotenuse(dx(), dy());
        if (old > 0)
            p2 = {p1.x + length * (dx() / old), p1.y + length * (dy() / old)};
    }
};

// The painter's loose comparisons of coordinates: equal to twelve digits, or both next to zero.
bool fuzzyEqual(double a, double b)
{
    return magnitude(a - b) * 1000000000000. <= std::min(magnitude(a), magnitude(b));
}
bool fuzzyZero(double d) { return magnitude(d) <= 0.000000000001; }
bool fuzzySamePoint(Point a, Point b)
{
    return ((!a.x || !b.x) ? fuzzyZero(a.x - b.x) : fuzzyEqual(a.x, b.x))
           && ((!a.y || !b.y) ? fuzzyZero(a.y - b.y) : fuzzyEqual(a.y, b.y));
}

// The side of a segment a half width to its left, as the painter offsets it.
Segment offsetSide(Point from, Point to, double halfWidth)
{
    Segment normal{from, {from.x + (to.y - from.y), from.y + -(to.x - from.x)}};
    normal.setLength(halfWidth);
    Segment side{from, to};
    side.translate(normal.dx(), normal.dy());
    return side;
}

// Rounding to whole 1/64 pixels, halves away from zero.
inline qint64 toFixed26(double v)
{
    const double scaled = v * 64;
    return int(scaled + std::copysign(0.5, scaled));
}

} // namespace

// The painter's test of whether a curve (its four points) is flat enough to be drawn as its chord.
inline bool WideLineSpans::flatEnough(const Pair* c)
{
    const Pair chord = c[3] - c[0]; // x4 - x1, y4 - y1
    const Pair v1 = c[0] - c[1], v2 = c[0] - c[2];
    double l = absolute(chord[0]) + absolute(chord[1]);
    double d;
    if (l > 1.) {
        // (x4 - x1) * (y1 - y2) and (y4 - y1) * (x1 - x2), then the same with the third point.
        const Pair p1 = chord * Pair{v1[1], v1[0]}, p2 = chord * Pair{v2[1], v2[0]};
        d = absolute(p1[0] - p1[1]) + absolute(p2[0] - p2[1]);
    } else {
        d = absolute(v1[0]) + absolute(v1[1]) + absolute(v2[0]) + absolute(v2[1]);
        l = 1.;
    }
    return d < FlatEnough * l;
}

// Where an edge leaves the clip on one side, that part runs down the side instead, so that what
// lies beyond still counts for the winding. True when nothing of the edge is left to add.
inline bool WideLineSpans::clipEdge(qint64& x, int& top, int& bottom, qint64 slope, qint64 edge, int winding)
{
    const bool right = edge == m_rightFP;
    if (x == edge) {
        if ((slope > 0) ^ right)
            return false;
        m_edges.push_back({edge, 0, top, bottom, winding});
        return true;
    }
    const qint64 last = x + slope * (bottom - top);
    if (last == edge) {
        if ((slope < 0) ^ right)
            return false;
        m_edges.push_back({edge, 0, top, bottom, winding});
        return true;
    }
    if ((last < edge) ^ (x < edge)) {
        const qint64 rows = qint64(double(edge - x) / (double(slope) * (1. / 65536.)));
        if ((x < edge) ^ right) {
            // The top part lies beyond.
            const int height = int((rows + 1) >> 16);
            const int middle = top + height;
            m_edges.push_back({edge, 0, top, middle, winding});
            if (middle == bottom)
                return true;
            x += slope * (height + 1);
            top = middle + 1;
        } else {
            // The bottom part lies beyond.
            const int height = int(rows >> 16);
            const int middle = top + height;
            if (middle != bottom) {
                m_edges.push_back({edge, 0, middle + 1, bottom, winding});
                bottom = middle;
            }
        }
        return false;
    }
    if ((x < edge) ^ right) {
        m_edges.push_back({edge, 0, top, bottom, winding});
        return true;
    }
    return false;
}

inline void WideLineSpans::addEdge(qint64 ax, qint64 ay, qint64 bx, qint64 by)
{
    int winding = 1;
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
        winding = -1;
    }
    int top = std::max(m_clipTop, int((ay + 32) >> 6));
    int bottom = std::min(m_clipBottom, int((by - 32) >> 6));
    if (top > bottom)
        return;
    const qint64 aFP = 32768 + ax * 1024;
    if (bx == ax) {
        m_edges.push_back({std::clamp(aFP, m_leftFP, m_rightFP), 0, top, bottom, winding});
        return;
    }
    const double slope = double(bx - ax) / double(by - ay);
    const qint64 slopeFP = qint64(slope * 65536.);
    qint64 x = aFP + ((slopeFP * ((qint64(top) << 16) + 32768 - ay * 1024)) >> 16);
    // An edge whose first and last rows lie inside the clip needs no cutting.
    const qint64 last = x + slopeFP * (bottom - top);
    if (std::min(x, last) <= m_leftFP || std::max(x, last) >= m_rightFP) {
        if (clipEdge(x, top, bottom, slopeFP, m_leftFP, winding))
            return;
        if (clipEdge(x, top, bottom, slopeFP, m_rightFP, winding))
            return;
    }
    m_edges.push_back({x, slopeFP, top, bottom, winding});
}

inline void WideLineSpans::addPoint(double x, double y)
{
    const qint64 fx = toFixed26(x + m_shiftX), fy = toFixed26(y + m_shiftY);
    if (m_points++ == 0) {
        m_firstX = fx;
        m_firstY = fy;
    } else {
        addEdge(m_lastX, m_lastY, fx, fy);
    }
    m_lastX = fx;
    m_lastY = fy;
}

// Row r is filled where the outline holds the point (r + 1/2) of its centre line: an edge from
// y = a to y = b (1/64 pixels, a above b) fills rows (a + 32) / 64 to (b + 32) / 64 - 1, rounded
// down, and none when both ends give the same row.
inline int WideLineSpans::rowOf(double y) const { return int((toFixed26(y + m_shiftY) + 32) >> 6); }

// The points of a curve and of every half it is split into lie within the box of its control
// points, as each split takes midpoints (rounded, a midpoint still lies between its two ends).
// Where the painter's further points within a curve would change no pixel, its end is given at
// once. Where the box's rows, `first` to `last`, give one row (or only rows outside the clip),
// none of the curve's edges fills a row.
inline bool WideLineSpans::fillsNoRow(int first, int last) const
{
    return first == last || last <= m_clipTop || first > m_clipBottom;
}

// Where the box's columns give one column, every outline within it crosses each row's centre line
// in the same pixel as its chord does, and the fill sees only that pixel and the crossings' sum.
// Once rounded to 1/64 pixel a point may lie up to 1/128 outside the box; the fill's fixed point
// may stray by a 65536th of a pixel a row, plus two; nothing may be near the clip's sides, which
// move what crosses them.
inline bool WideLineSpans::staysInOneColumn(const Pair* c, int rows) const
{
    const double slack = 1. / 128 + (rows + 4) / 65536.;
    const double left = std::min(std::min(c[0][0], c[1][0]), std::min(c[2][0], c[3][0])) + m_shiftX + 0.5 - slack;
    const double right = std::max(std::max(c[0][0], c[1][0]), std::max(c[2][0], c[3][0])) + m_shiftX + 0.5 + slack;
    // Rounded down without the library's call: the box lies near the picture.
    const int column = int(left) - (left < int(left)), last = int(right) - (right < int(right));
    return column == last && column > int(m_leftFP >> 16) && column + 1 < int(m_rightFP >> 16);
}

void WideLineSpans::trace(QPointF a, QPointF b, double width, QPoint shift, QRect clip)
{
    m_edges.clear();
    m_points = 0;
    m_shiftX = shift.x();
    m_shiftY = shift.y();
    m_clipTop = clip.top();
    m_clipBottom = clip.bottom();
    m_leftFP = qint64(clip.left()) << 16;
    m_rightFP = qint64(clip.right() + 1) << 16;
    if (clip.isEmpty())
        return;
    outline(a.x(), a.y(), b.x(), b.y(), width);
    // An outline of fewer than three points fills nothing.
    if (m_points < 3)
        m_edges.clear();
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& p, const Edge& q) { return p.top < q.top; });
}

void WideLineSpans::outline(double ax, double ay, double bx, double by, double width)
{
    const Point a{ax, ay}, b{bx, by};
    if (fuzzySamePoint(a, b))
        return;
    const double offset = width / 2;
    // The stroker keeps the last two points it gave out; a cap is built from them.
    Point back1{0, 0}, back2{0, 0};
    Point first{0, 0};
    const auto emitPoint = [&](Point p) {
        back2 = back1;
        back1 = p;
        addPoint(p.x, p.y);
    };
    const auto emitCubic = [&](Point c1, Point c2, Point end) {
        const double x[4] = {back1.x, c1.x, c2.x, end.x}, y[4] = {back1.y, c1.y, c2.y, end.y};
        if (c2.x == end.x && c2.y == end.y)
            back2 = (c1.x == end.x && c1.y == end.y) ? back1 : c1;
        else
            back2 = c2;
        back1 = end;
        flatten(x, y);
    };
    // A half circle around `focal` from the side just given out to the start of `next`.
    const auto cap = [&](Point focal, const Segment& next) {
        if (fuzzyEqual(back1.x, next.p1.x) && fuzzyEqual(back1.y, next.p1.y))
            return;
        const Segment previous{back2, back1};
        Segment l1 = previous;
        const double dp = previous.dx() * next.dx() + previous.dy() * next.dy();
        if (dp > 0)
            l1 = Segment{previous.p2, previous.p1};
        else
            l1.translate(l1.dx(), l1.dy());
        l1.setLength(Kappa * offset);
        Segment l2{focal, previous.p2};
        l2.translate(-l2.dy(), l2.dx());
        l2.setLength(Kappa * offset);
        emitCubic(l1.p2, l2.p2, l2.p1);
        l2 = Segment{l2.p1, {l2.p1.x - l2.dx(), l2.p1.y - l2.dy()}};
        l1.translate(next.p1.x - l1.p1.x, next.p1.y - l1.p1.y);
        emitCubic(l2.p2, l1.p2, l1.p1);
    };

    const Segment forward = offsetSide(a, b, offset);
    first = forward.p1;
    emitPoint(forward.p1);
    emitPoint(forward.p2);
    const Segment backward = offsetSide(b, a, offset);
    cap(b, backward);
    emitPoint(backward.p2);
    cap(a, forward);
    // The outline is closed back to its start unless it already ends there.
    if (!fuzzySamePoint(back1, first))
        addPoint(first.x, first.y);
}

void WideLineSpans::flatten(const double* x, const double* y)
{
    // Split in halves, the first half on top, down to nine levels at most.
    Pair curves[10][4];
    int levels[10];
    for (int k = 0; k < 4; ++k)
        curves[0][k] = Pair{x[k], y[k]};
    levels[0] = 9;
    int top = 0;
    const Pair half = {.5, .5};
    while (top >= 0) {
        Pair* c = curves[top];
        const int topRow = rowOf(std::min(std::min(c[0][1], c[1][1]), std::min(c[2][1], c[3][1])));
        const int bottomRow = rowOf(std::max(std::max(c[0][1], c[1][1]), std::max(c[2][1], c[3][1])));
        if (levels[top] == 0 || fillsNoRow(topRow, bottomRow) || flatEnough(c)
            || staysInOneColumn(c, bottomRow - topRow)) {
            addPoint(c[3][0], c[3][1]);
            --top;
            continue;
        }
        const Pair m12 = (c[0] + c[1]) * half, m23 = (c[1] + c[2]) * half, m34 = (c[2] + c[3]) * half;
        const Pair m123 = (m12 + m23) * half, m234 = (m23 + m34) * half;
        const Pair m = (m123 + m234) * half;
        Pair* first = curves[top + 1];
        first[0] = c[0];
        first[1] = m12;
        first[2] = m123;
        first[3] = m;
        c[0] = m;
        c[1] = m234;
        c[2] = m34;
        levels[top + 1] = --levels[top];
        ++top;
    }
}

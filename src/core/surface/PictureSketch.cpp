/*
 * Turns drawing calls given on a fixed design square into figures on a drawing surface. Simple
 * figures map their corners through X and Y, while radii and font sizes take the smaller stretch;
 * arrows, balloons and skies are composed of those simple figures. Pen width, fill style, font
 * size and text colour live on the surface and stay changed after a call, so a figure sets what it
 * relies on first. Later figures cover earlier ones, which makes drawing order matter.
 */
#include "core/surface/PictureSketch.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

using namespace SketchColour;

namespace {

constexpr float D = PictureSketch::DesignSize;

// Looks the words up in the "Book" context by their UTF-8 bytes; words with no translation come
// back as they are.
QString inCurrentLanguage(const QString& words)
{
    return QCoreApplication::translate("Book", words.toUtf8().constData());
}

} // namespace

// The stretches are worked out once, here, so a surface whose scale changes later needs a new
// sketch. On a 9000 x 4500 scale they are 2 and 1, and circles and text use 1.
PictureSketch::PictureSketch(DrawingSurface& s)
    : m_s(s), m_sx(s.ScaleWidth() / D), m_sy(s.ScaleHeight() / D), m_scale(std::min(std::fabs(m_sx), std::fabs(m_sy)))
{}

void PictureSketch::background(Color c) { box(0, 0, D, D, c); }

void PictureSketch::box(float x1, float y1, float x2, float y2, Color c)
{
    m_s.setDrawWidth(1);
    m_s.Line(X(x1), Y(y1), X(x2), Y(y2), c, LineBox::BoxFilled);
}

void PictureSketch::frame(float x1, float y1, float x2, float y2, Color c, int width)
{
    m_s.setDrawWidth(int16_t(width));
    m_s.setFillStyle(1);
    m_s.Line(X(x1), Y(y1), X(x2), Y(y2), c, LineBox::Box);
}

void PictureSketch::line(float x1, float y1, float x2, float y2, Color c, int width)
{
    m_s.setDrawWidth(int16_t(width));
    m_s.Line(X(x1), Y(y1), X(x2), Y(y2), c);
}

// Splits the line into equal pieces and draws the even ones: 600 long with dashes of 120 gives
// five pieces, of which 0, 2 and 4 are drawn. A line shorter than a dash is drawn whole.
void PictureSketch::dashed(float x1, float y1, float x2, float y2, Color c, float dash)
{
    const float len = std::hypot(x2 - x1, y2 - y1);
    const int n = std::max(1, int(len / dash));
    for (int i = 0; i < n; i += 2) {
        const float a = float(i) / float(n), b = float(i + 1) / float(n);
        line(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b, c, 2);
    }
}

void PictureSketch::disc(float x, float y, float r, Color fill, Color outline)
{
    m_s.setDrawWidth(1);
    m_s.setFillStyle(0);
    m_s.setFillColor(fill);
    m_s.Circle(X(x), Y(y), r * m_scale, outline);
    // Style 0 must not linger on the surface for whatever is drawn next.
    m_s.setFillStyle(1);
}

void PictureSketch::ring(float x, float y, float r, Color c, int width)
{
    m_s.setDrawWidth(int16_t(width));
    m_s.setFillStyle(1);
    m_s.Circle(X(x), Y(y), r * m_scale, c);
}

void PictureSketch::triangle(float ax, float ay, float bx, float by, float cx, float cy, Color c)
{
    const float edge = std::hypot(cx - bx, cy - by) * m_scale;
    // An edge of 60 scale units gives 10 steps and so 11 lines; a tiny edge still gets three.
    const int n = std::max(2, int(edge / 6.0f));
    m_s.setDrawWidth(2);
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / float(n);
        m_s.Line(X(ax), Y(ay), X(bx + (cx - bx) * t), Y(by + (cy - by) * t), c);
    }
}

void PictureSketch::arrow(float x1, float y1, float x2, float y2, Color c, int width, float head)
{
    const float len = std::hypot(x2 - x1, y2 - y1);
    // Without this, the division below would be by zero.
    if (len <= 0)
        return;
    const float ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    // Keeps some shaft on a short arrow: at length 100 the default head of 170 shrinks to 60,
    // leaving 40.
    const float h = std::min(head, len * 0.6f);
    const float bx = x2 - ux * h, by = y2 - uy * h;
    line(x1, y1, bx, by, c, width);
    triangle(x2, y2, bx - uy * h * 0.5f, by + ux * h * 0.5f, bx + uy * h * 0.5f, by - ux * h * 0.5f, c);
}

void PictureSketch::label(float x, float y, const QString& words, Color c, Align align, float points)
{
    const QString text = inCurrentLanguage(words);
    m_s.setFontSize(points * m_scale);
    m_s.setForeColor(c);
    // A text longer than the picture has room for (a translation) is set smaller to fit.
    const float edgeLeft = std::min(m_s.ScaleLeft(), m_s.ScaleLeft() + m_s.ScaleWidth());
    const float edgeRight = std::max(m_s.ScaleLeft(), m_s.ScaleLeft() + m_s.ScaleWidth());
    const float at = X(x);
    // Centred text grows both ways from its anchor, so the nearer edge decides: twice that
    // distance is the room.
    const float room = align == Centre ? 2 * std::min(at - edgeLeft, edgeRight - at)
                       : align == Left ? edgeRight - at
                                       : at - edgeLeft;
    if (const float wide = m_s.TextWidth(text); room > 0 && wide > room)
        m_s.setFontSize(points * m_scale * room / wide);
    // Measured afresh, since the font may just have been made smaller.
    const float w = m_s.TextWidth(text), h = m_s.TextHeight(text);
    float left = X(x);
    if (align == Centre)
        left -= w / 2;
    else if (align == Right)
        left -= w;
    m_s.Print(left, Y(y) - h / 2, text);
}

void PictureSketch::patchLabel(float x, float y, const QString& words, Color c, Color paper, float points)
{
    const QString text = inCurrentLanguage(words);
    m_s.setFontSize(points * m_scale);
    // Divided back into design units, because box stretches its corners again.
    const float w = m_s.TextWidth(text) / m_sx, h = m_s.TextHeight(text) / m_sy;
    box(x - w / 2 - 40, y - h / 2, x + w / 2 + 40, y + h / 2, paper);
    label(x, y, words, c, Centre, points);
}

// With r as the envelope's radius, the basket ends 3.4 r below the crown, which balloonHeight
// repeats; change both together.
void PictureSketch::balloon(float cx, float top, float size)
{
    const float r = 900 * size;
    const float cy = top + r;
    // The lower envelope narrows to the mouth.
    triangle(cx, cy + 1.75f * r, cx - 0.93f * r, cy + 0.35f * r, cx + 0.93f * r, cy + 0.35f * r, Envelope);
    // Covers the triangle's upper corners, which lie just inside the circle at about 0.99 r from
    // its centre.
    disc(cx, cy, r, Envelope, Envelope);
    // Gores.
    for (float k : {-0.5f, 0.0f, 0.5f})
        line(cx + k * r, cy - 0.86f * r * (1 - std::fabs(k) * 0.3f), cx + k * 0.3f * r, cy + 1.6f * r, EnvelopeStripe,
             2);
    box(cx - 0.25f * r, cy + 1.6f * r, cx + 0.25f * r, cy + 1.75f * r, Rope);
    line(cx - 0.2f * r, cy + 1.75f * r, cx - 0.15f * r, cy + 2.1f * r, Rope);
    line(cx + 0.2f * r, cy + 1.75f * r, cx + 0.15f * r, cy + 2.1f * r, Rope);
    triangle(cx, cy + 1.8f * r, cx - 0.08f * r, cy + 2.05f * r, cx + 0.08f * r, cy + 2.05f * r, Flame);
    box(cx - 0.2f * r, cy + 2.1f * r, cx + 0.2f * r, cy + 2.4f * r, Basket);
}

void PictureSketch::sky(bool ground)
{
    background(Sky);
    box(0, 0, D, 700, SkyHigh);
    if (ground)
        box(0, 4100, D, D, Grass);
}

void PictureSketch::velocityArrow(float x, float y, float a, float speed, float left, float top, float right,
                                  float bottom)
{
    // A component that would cross a side is reversed, keeping the length: from x = 4000 with dx =
    // 800 and right = 4500, the tip goes to 3200. The reversed tip is not tested again.
    float dx = speed * std::cos(a), dy = speed * std::sin(a);
    if (x + dx < left || x + dx > right)
        dx = -dx;
    if (y + dy < top || y + dy > bottom)
        dy = -dy;
    arrow(x, y, x + dx, y + dy, Velocity, 2, 90);
}

// Mixes both numbers in unsigned arithmetic, where overflow wraps predictably; the result is a
// multiple of 1/10000, at most 0.9999.
float Scatter(int i, int salt)
{
    uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h % 10000u) / 10000.0f;
}

std::vector<std::pair<float, float>> Spread(float left, float top, float right, float bottom, int cols, int rows,
                                            int salt, float keepOut)
{
    std::vector<std::pair<float, float>> places;
    const float cw = (right - left) / float(cols), ch = (bottom - top) / float(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            // With keepOut 0.3 the shift is at most 0.2 of a cell either way, so in a cell 1000
            // wide x stays between 300 and 700.
            const float jx = (Scatter(i, salt) - 0.5f) * cw * (1 - 2 * keepOut);
            // The next salt keeps the vertical shift from simply following the horizontal one.
            const float jy = (Scatter(i, salt + 1) - 0.5f) * ch * (1 - 2 * keepOut);
            places.emplace_back(left + (float(c) + 0.5f) * cw + jx, top + (float(r) + 0.5f) * ch + jy);
        }
    return places;
}

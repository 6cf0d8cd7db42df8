/*
 * Measures and writes small labels, and aligns curve points with the pixel grid. Callers lay out
 * boxes with LabelSize and then write with PrintLabel, so both must use the same font size,
 * lowered characters and raise. Each puts the surface's font settings back before it returns.
 * Pixel size and snapping need an ImageSurface; other surfaces get a fixed pixel and unsnapped
 * points.
 */
#include "core/introduction/GraphPen.h"

#include "core/surface/GraphTicks.h"
#include "core/surface/ImageSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// Labels of graphs are small, so that they stay out of the curves' way.
constexpr float LabelPoints = 7;
// A power of ten's digits stand this part of a line above the others, at their full size.
constexpr float Raise = 0.35f;

bool HasRaised(const QString& text) { return std::any_of(text.begin(), text.end(), GraphTicks::IsRaised); }

// The text with its raised characters written plainly, as they are printed.
QString Plain(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain)
        c = GraphTicks::Lowered(c);
    return plain;
}

} // namespace

float GraphPen::PixelTwips() const
{
    const auto* image = dynamic_cast<const ImageSurface*>(&m_canvas);
    // The difference of two mapped points cancels any offset of the origin. The fallback of 15
    // twips is one pixel at 96 dpi (1440 / 96).
    return image ? float(image->fromLogical(QPointF(1, 0)).x() - image->fromLogical(QPointF(0, 0)).x()) : 15.0f;
}

QSizeF GraphPen::LabelSize(const QString& text) const
{
    DrawingSurface& pic = m_canvas;
    const float size = pic.FontSize();
    pic.setFontSize(LabelPoints);
    const float line = pic.TextHeight(text);
    // The width is that of the lowered text, as printed. A raise adds 0.35 of a line: a line of
    // 200 needs 270.
    const QSizeF s(pic.TextWidth(Plain(text)), HasRaised(text) ? line * (1 + Raise) : line);
    pic.setFontSize(size);
    return s;
}

void GraphPen::PrintLabel(float x, float y, const QString& text, Color color) const
{
    DrawingSurface& pic = m_canvas;
    const float size = pic.FontSize();
    const Color fore = pic.ForeColor();
    pic.setFontSize(LabelPoints);
    pic.setForeColor(color);
    const float line = pic.TextHeight(text);
    // Ordinary text moves down by the raise, so the raised digits' top lands on y and the label
    // stays inside its measured box.
    const float base = HasRaised(text) ? y + Raise * line : y;
    for (int i = 0; i < text.size();) {
        const bool raised = GraphTicks::IsRaised(text[i]);
        int j = i;
        // Takes the longest run of one kind, so each piece is printed at one height and x advances
        // by its width.
        while (j < text.size() && GraphTicks::IsRaised(text[j]) == raised)
            ++j;
        const QString piece = Plain(text.mid(i, j - i));
        pic.Print(x, raised ? base - Raise * line : base, piece);
        x += pic.TextWidth(piece);
        i = j;
    }
    pic.setForeColor(fore);
    pic.setFontSize(size);
}

QString GraphPen::WithPower(QString label, int power)
{
    // Zero leaves the label unchanged, as does a label without an opening bracket.
    return power ? label.replace(QStringLiteral("("),
                                 QStringLiteral("(") + GraphTicks::TenToThe(power) + QLatin1Char(' '))
                 : label;
}

float GraphPen::SnapX(float x) const
{
    const auto* pic = dynamic_cast<const ImageSurface*>(&m_canvas);
    if (!pic)
        return x;
    const double dpr = pic->devicePixelRatio();
    // A quarter into the pixel rather than on its edge, so a small rounding error cannot tip it
    // into the neighbour: 10.8 becomes 10.25. Dividing by dpr turns device pixels into the logical
    // ones fromLogical takes.
    const double device = std::floor(pic->toDevice(x, 0).x()) + 0.25;
    return float(pic->fromLogical(QPointF(device / dpr, 0)).x());
}

float GraphPen::SnapY(float y) const
{
    const auto* pic = dynamic_cast<const ImageSurface*>(&m_canvas);
    if (!pic)
        return y;
    const double dpr = pic->devicePixelRatio();
    const double device = std::floor(pic->toDevice(0, y).y()) + 0.25;
    return float(pic->fromLogical(QPointF(0, device / dpr)).y());
}

/*
 * Draws a force arrow on the left half of a surface and a travelled path on the right. Record
 * gathers the path's points between clears, and Draw reads them without changing them. Draw also
 * fits the arrow's scale, which carries over from one call to the next until Clear, and leaves the
 * arrow's ends in m_base and m_tip for the accessors. Positive y is downwards in both the drift
 * and the picture, so no sign is turned between them.
 */
#include "core/microview/DriftDisplay.h"

#include "core/microview/ForceFormat.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace {

constexpr Color White = RGB(255, 255, 255);
constexpr Color Ring = RGB(170, 170, 170);
constexpr Color Arrow = RGB(200, 0, 0);
constexpr Color Path = RGB(0, 40, 200);
constexpr Color Text = RGB(0, 0, 0);

} // namespace

void DriftDisplay::Record(double driftX, double driftY)
{
    // One infinite or NaN point would spoil the bounds that Draw takes over the whole path.
    if (!std::isfinite(driftX) || !std::isfinite(driftY))
        return;
    if (!m_path.empty() && m_path.back() == QPointF(driftX, driftY))
        return;
    if (m_path.size() >= PathCapacity) {
        // Half as fine, twice as long: the whole path since the clear stays.
        size_t kept = 0;
        // Thinning works in place: the write index never passes the read index. Of 512 points the
        // 256 with even indices stay, the first among them, and the new point makes 257.
        for (size_t i = 0; i < m_path.size(); i += 2)
            m_path[kept++] = m_path[i];
        m_path.resize(kept);
    }
    m_path.emplace_back(driftX, driftY);
}

void DriftDisplay::Clear()
{
    m_path.clear();
    // The scale keeps state between calls to Fit, so it has to be reset along with the path.
    m_scale.Reset();
}

QString DriftDisplay::ForceText(std::optional<double> size)
{
    return size ? ForceFormat::WithUnit(*size) : QStringLiteral("–");
}

QString DriftDisplay::VerticalText(double driftY)
{
    // A drift of -500 reads "2.50 squares up": the sign picks the word and only the size is
    // printed. Zero counts as up, and as right in HorizontalText.
    const QString squares = ForceFormat::Number(std::fabs(driftY) / GridSpacing);
    return driftY <= 0 ? tr("%1 squares up").arg(squares) : tr("%1 squares down").arg(squares);
}

QString DriftDisplay::HorizontalText(double driftX)
{
    const QString squares = ForceFormat::Number(std::fabs(driftX) / GridSpacing);
    return driftX >= 0 ? tr("%1 to the right").arg(squares) : tr("%1 to the left").arg(squares);
}

void DriftDisplay::PrintFitting(DrawingSurface& s, float left, float width, float y, const QString& text)
{
    // Centred, in letters small enough for the half of the picture it belongs to, with a few
    // pixels to spare from its neighbour.
    left += 3;
    width -= 6;
    s.setFontSize(FontSize);
    // From 7 the size falls by halves to 5 at the lowest, so the loop ends even for text that
    // never fits; such text then starts at the left edge. The size is put back afterwards because
    // Draw's later text relies on it.
    while (s.TextWidth(text) > width && s.FontSize() > 5)
        s.setFontSize(s.FontSize() - 0.5f);
    s.Print(left + std::max(0.0f, (width - s.TextWidth(text)) / 2), y, text);
    s.setFontSize(FontSize);
}

void DriftDisplay::Draw(DrawingSurface& s, std::optional<double> Fx, std::optional<double> Fy, double driftX,
                        double driftY)
{
    const float W = s.ScaleWidth(), H = s.ScaleHeight();
    s.setDrawMode(DrawModeCopy);
    s.setBackColor(White);
    s.Cls();
    s.setFontSize(FontSize);
    const float line = s.TextHeight(QStringLiteral("0"));

    // The arrow, in the left half, over a ring of its longest length.
    const float half = W / 2;
    const float radius = std::max(2.0f, std::min(half / 2 - 4, (H - 2 * line) / 2 - 4));
    const QPointF centre(half / 2, (H - 2 * line) / 2);
    s.setDrawWidth(1);
    s.setFillStyle(1);
    s.Circle(float(centre.x()), float(centre.y()), radius, Ring);
    const double fx = Fx.value_or(0), fy = Fy.value_or(0);
    const double size = std::hypot(fx, fy);
    // The ring is a round number of units: the arrow's length against it reads as a force.
    const double full = m_scale.Fit(size);
    // With no force to draw the two ends stay equal, since only the branch below moves the tip.
    m_base = m_tip = centre;
    s.setForeColor(Ring);
    const QString ringText = ForceFormat::Number(full);
    s.Print(float(centre.x() + radius * 0.72), float(centre.y() - radius * 0.72) - line, ringText);
    // A zero size would divide by zero in the direction below.
    if (size > 0 && std::isfinite(size)) {
        // The cap holds the arrow inside the ring even if the force exceeds the full scale.
        const double length = radius * std::min(1.0, size / full);
        const QPointF along(fx / size, fy / size), across(-along.y(), along.x());
        m_tip = centre + along * length;
        s.setDrawWidth(3);
        s.Line(float(centre.x()), float(centre.y()), float(m_tip.x()), float(m_tip.y()), Arrow);
        s.setDrawWidth(1);
        // Half the arrow's length, held between 3 and 8 pixels: a length of 10 gets a head of 5.
        const double head = std::min(8.0, std::max(3.0, length / 2));
        const QPointF back = m_tip - along * head;
        const QPoint head3[3] = {m_tip.toPoint(), (back + across * head / 2).toPoint(),
                                 (back - across * head / 2).toPoint()};
        s.setFillStyle(0);
        s.setFillColor(Arrow);
        s.setForeColor(Arrow);
        s.Polygon(head3, 3);
        s.setFillStyle(1);
    }
    s.setForeColor(Text);
    PrintFitting(s, 0, half, H - 2 * line, tr("net force"));
    // One known component is enough for a number, the other counting as 0; the dash appears only
    // when both are absent.
    PrintFitting(s, 0, half, H - line, ForceText(Fx || Fy ? std::optional<double>(size) : std::nullopt));

    // The path, in the right half, as large as fits with one scale both ways.
    const float left = half + 4, right = W - 4, top = 2, bottom = H - 2 * line - 2;
    s.Line(left, top, right, bottom, Ring, LineBox::Box);
    // The bounds begin with the start and the present drift, so both marks fit even with an empty
    // path.
    double minX = std::min(0.0, driftX), maxX = std::max(0.0, driftX);
    double minY = std::min(0.0, driftY), maxY = std::max(0.0, driftY);
    for (const QPointF& p : m_path) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // At least one square each way: a balloon that has not moved gives no division by zero, and a
    // tiny drift is not blown up to fill the box.
    const double spanX = std::max(maxX - minX, GridSpacing), spanY = std::max(maxY - minY, GridSpacing);
    // Taking 12 pixels off leaves 6 at either side, room for the marks' radii of 4 and 3.
    const double scale = std::min((right - left - 12) / spanX, (bottom - top - 12) / spanY);
    const double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    const auto place = [&](double x, double y) {
        return QPointF((left + right) / 2 + (x - midX) * scale, (top + bottom) / 2 + (y - midY) * scale);
    };
    // A picture too small for its margins gives a scale of zero or less, and the path is left out.
    if (scale > 0) {
        s.setDrawWidth(2);
        // A segment six pixels long at least: a long path costs no more to draw than the
        // picture has pixels along it.
        QPointF from = place(0, 0);
        for (const QPointF& p : m_path) {
            const QPointF to = place(p.x(), p.y());
            // The distance runs from the last point drawn, not the last one read, so short steps
            // add up until they are worth a line.
            if (std::fabs(to.x() - from.x()) + std::fabs(to.y() - from.y()) < 6)
                continue;
            s.Line(float(from.x()), float(from.y()), float(to.x()), float(to.y()), Path);
            from = to;
        }
        // Closes the path to the present position, whatever the loop skipped.
        const QPointF now = place(driftX, driftY);
        s.Line(float(from.x()), float(from.y()), float(now.x()), float(now.y()), Path);
        s.setDrawWidth(1);
        const QPointF start = place(0, 0);
        s.Circle(float(start.x()), float(start.y()), 4, Path);
        s.setFillStyle(0);
        s.setFillColor(Path);
        s.Circle(float(now.x()), float(now.y()), 3, Path);
        s.setFillStyle(1);
    }
    s.setForeColor(Text);
    PrintFitting(s, half, half, H - 2 * line, VerticalText(driftY));
    PrintFitting(s, half, half, H - line, HorizontalText(driftX));
}

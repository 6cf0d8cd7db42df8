#include "core/introduction/ImpulseShading.h"

#include "core/introduction/CollisionLab.h"
#include "core/surface/ImageSurface.h"

#include <algorithm>
#include <cmath>

QString ImpulseShading::Text(int16_t Body) const
{
    using L = CollisionLab;
    const double impulse = m_lab.Impulse(L::AlongX, Body);
    const double dp = double(m_lab.Mass(Body)) * (double(m_lab.FinalVx(Body)) - m_lab.SetUp().Body(Body).Ux);
    auto n = [](double v) { return QString::number(std::fabs(v) < 1e-9 ? 0.0 : v, 'f', 1); };
    return tr("∫F%1 dt = %2 N·s   Δp%1 = %3 kg·m/s").arg(Body).arg(n(impulse), n(dp));
}

void ImpulseShading::Shade(CollisionGraph& g, float margin) const
{
    DrawingSurface& pic = m_canvas;
    g.Shaded = true;
    const float line = float(m_pen.LabelSize(QStringLiteral("0")).height());
    const bool contactModel = m_lab.SetUp().Model == ConstantForce || m_lab.SetUp().Model == TriangularForce;
    if (contactModel) {
        // Hatched every third pixel, each hatch stopping a pixel short of the curve so that the
        // XOR pen leaves the curve whole.
        const auto* image = dynamic_cast<const ImageSurface*>(&m_canvas);
        const double pixel =
            image ? double(image->fromLogical(QPointF(1, 0)).x() - image->fromLogical(QPointF(0, 0)).x()) : 15.0;
        const double tc = m_lab.ContactTime(), te = m_lab.ContactEnd();
        const float py0 = m_pen.SnapY(g.OriginY);
        // The hatches stop short of the labels, as they do of the curves.
        const std::vector<GraphLabel> labels = m_labels.Labels(g, margin);
        auto clipped = [&](float x, float from, float to) {
            for (const GraphLabel& l : labels) {
                const QRectF& box = l.Box;
                if (x < box.left() - pixel || x > box.right() + pixel || std::max(from, to) < box.top() - pixel
                    || std::min(from, to) > box.bottom() + pixel)
                    continue;
                if (box.top() - pixel <= from && from <= box.bottom() + pixel)
                    return from;
                to = to > from ? float(box.top() - 2 * pixel) : float(box.bottom() + 2 * pixel);
            }
            return to;
        };
        for (double x = tc * g.ScaleT + g.OriginX + pixel; x < te * g.ScaleT + g.OriginX; x += 3 * pixel) {
            const float t = float((x - g.OriginX) / g.ScaleT);
            if (t < g.ShownTimeMin || t > g.ShownTimeMax)
                continue;
            for (int16_t b = 1; b <= 2; ++b) {
                const float f = m_lab.EvaluateMotion(CollisionLab::AlongX, CollisionLab::Force, b, t);
                const float py = m_pen.SnapY(float(double(f) * g.ScaleV + g.OriginY));
                const float inset = float(py > py0 ? -pixel : pixel);
                const float end = clipped(float(x), py0, py + inset);
                if (std::fabs(py - py0) > 2 * pixel && (end - py0) * (py - py0) > 0)
                    pic.Line(m_pen.SnapX(float(x)), py0, m_pen.SnapX(float(x)), end, g.LineColor[b - 1]);
            }
        }
    }
    if (!(line > 0))
        return;
    // Below the box, where no curve runs: the force graph is the last of the list, and the
    // bodies stand lower down on the ground.
    for (int16_t b = 1; b <= 2; ++b)
        m_pen.PrintLabel(g.SlotLeft, g.SlotBottom + margin / 2 + (b - 1) * line, Text(b), g.LineColor[b - 1]);
}

#pragma once
#include "core/microview/NiceScale.h"
#include "core/surface/DrawingSurface.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

/// The balloon's drift made plain, on a picture in pixels beside the grid: on the left an
/// arrow for the net force on the balloon (the horizontal and vertical mean forces), its
/// length against a ring of a round number of units (written by the ring) as the force's
/// against that number, with its value under it; on the right
/// the path the balloon has taken against the grid since the last clear, from a ring at its
/// start to a dot where it is, with how many squares of the grid it has moved each way.
class DriftDisplay {
    Q_DECLARE_TR_FUNCTIONS(DriftDisplay)
public:
    /// One square of the grid behind the balloon, in twips of the macroscopic picture.
    static constexpr double GridSpacing = 200;
    /// Points of the path kept; when full, every other one is dropped.
    static constexpr size_t PathCapacity = 512;

    /// A point of the balloon's path: its drift rightwards and downwards, in twips.
    void Record(double driftX, double driftY);
    /// Forgets the path and the arrow's scale.
    void Clear();
    /// Clears `s` and draws the arrow of the net force (`Fx` rightwards, `Fy` downwards, in the
    /// view's unit; none before there is a mean) and the path to (`driftX`, `driftY`).
    void Draw(DrawingSurface& s, std::optional<double> Fx, std::optional<double> Fy, double driftX, double driftY);

    /// The arrow drawn last, from its base to its tip, in the picture's pixels (equal with no force).
    QPointF ArrowBase() const { return m_base; }
    QPointF ArrowTip() const { return m_tip; }
    size_t PathLength() const { return m_path.size(); }

    /// The net force's size under the arrow: "140 units", "–" before there is a mean.
    static QString ForceText(std::optional<double> size);
    /// How far the balloon has moved, in squares of the grid: "35.2 squares up", then
    /// "1.20 to the left".
    static QString VerticalText(double driftY);
    static QString HorizontalText(double driftX);

private:
    static constexpr float FontSize = 7;
    static void PrintFitting(DrawingSurface& s, float left, float width, float y, const QString& text);

    std::vector<QPointF> m_path;
    NiceScale m_scale{100};
    QPointF m_base, m_tip;
};

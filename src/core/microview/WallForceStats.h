#pragma once
#include "core/microview/ForceHistory.h"
#include "core/microview/ForceSeries.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

/// The wall-force statistics of the Microscopic View: the count of snapshots, the running sums
/// of the impulses on each wall, the force on each wall and on the horizontal and vertical
/// totals in time (`ForceSeries`: current force, mean with its standard error, time and strikes
/// covered), what the force–time charts show of the recent past, the normalisers of the two
/// force bars and the drift of the grid behind the balloon.
///
/// An impulse is twice a striking molecule's velocity, in twips per second of simulated time;
/// a force is impulse per second, in the view's unit (`ForceFormat`). Each tick adds one
/// snapshot and keeps what the indicators would show after it, so that the window may draw
/// them once per displayed frame and still show exactly the latest tick.
class WallForceStats {
    Q_DECLARE_TR_FUNCTIONS(WallForceStats)
public:
    /// The eight force texts, in the order the window lays out their labels.
    enum ForceText {
        CurrentLeft,
        CurrentRight,
        CurrentTop,
        MeanLeft,
        MeanRight,
        MeanTop,
        MeanX,
        MeanY,
        ForceTextCount
    };
    /// The forces followed in time: each wall's, and the horizontal (left + right) and vertical
    /// (top + bottom) totals.
    enum Series { Left, Right, Top, Horizontal, Vertical, SeriesCount };
    /// Strikes on the left, right and top wall in one snapshot.
    using Strikes = std::array<int, 3>;

    /// One tick of `dt` seconds: counts it, adds the impulses to the sums and the forces,
    /// widens the normalisers, moves the grid. Without `strikes`, each wall with an impulse
    /// counts one strike.
    void AddSnapshot(float FLeft, float FRight, float FTop, float FBottom, float dt = 1.0f,
                     std::optional<Strikes> strikes = std::nullopt);
    /// The count, the four sums and the means to 0 (the charts' mean lines start again); the
    /// normalisers, the charts' past and the grid stay.
    void InitialiseCounters();
    /// The count, the sums, the means, the normalisers, the charts and the balloon's drift to 0;
    /// the grid stays where it is.
    void ClearHistory();

    // The count is 64 bits wide: a classroom display may run for weeks.
    int64_t NoOfSnapshots() const { return m_NoOfSnapshots; }
    void setNoOfSnapshots(int64_t v) { m_NoOfSnapshots = v; }
    /// Sums of the per-tick impulses on each wall since the last reset.
    double SumFLeft() const { return m_SumFLeft; }
    double SumFRight() const { return m_SumFRight; }
    double SumFTop() const { return m_SumFTop; }
    double SumFBottom() const { return m_SumFBottom; }
    /// A force in time since the last reset.
    const ForceSeries& Force(Series s) const { return m_series[size_t(s) < m_series.size() ? size_t(s) : 0]; }
    /// The recent past of wall 0 (left), 1 (right) or 2 (top) for its chart.
    const ForceHistory& History(int wall) const { return m_history[size_t(wall >= 0 && wall < 3 ? wall : 0)]; }
    /// Seconds of simulated time since the statistics were made or last cleared.
    double Clock() const { return m_clock; }
    /// Normalisers of the horizontal and vertical bar: the largest twice absolute running total
    /// seen since the last clear.
    float MaxFx() const { return m_MaxFx; }
    void setMaxFx(float v) { m_MaxFx = v; }
    float MaxFy() const { return m_MaxFy; }
    void setMaxFy(float v) { m_MaxFy = v; }
    /// How far the grid behind the balloon has been shifted, in twips.
    float GridOffsetX() const { return m_GridOffsetX; }
    void setGridOffsetX(float v) { m_GridOffsetX = v; }
    float GridOffsetY() const { return m_GridOffsetY; }
    void setGridOffsetY(float v) { m_GridOffsetY = v; }
    /// How far the balloon has moved against the grid since the last clear, in twips of the
    /// macroscopic picture, rightwards and downwards: the grid's shifts, never wrapped.
    double DriftX() const { return m_DriftX; }
    double DriftY() const { return m_DriftY; }

    /// The bar values (-0.5 to 0.5 of the box) of the latest tick whose normaliser was not 0;
    /// none before such a tick, when the bar is not drawn at all.
    std::optional<float> BarX() const { return m_BarX; }
    std::optional<float> BarY() const { return m_BarY; }
    /// The texts of the latest tick, in the same words before the first: a current force, or a
    /// mean with its error over a second line saying what time and strikes it covers.
    const QString& Text(ForceText which) const;
    /// Makes the texts again on the next Text(), in the current language.
    void RenewTexts() { m_textsStale = true; }
    /// Whether a tick came since the last `takeChanged`; clears the mark.
    bool takeChanged();

    /// The grid offset moved by `step` twips, wrapped to the range of one grid spacing each way.
    static float MoveGrid(float offset, double step);

private:
    int64_t m_NoOfSnapshots = 0;
    double m_SumFLeft = 0, m_SumFRight = 0, m_SumFTop = 0, m_SumFBottom = 0;
    std::array<ForceSeries, SeriesCount> m_series{};
    std::array<ForceHistory, 3> m_history{};
    double m_clock = 0;
    // The mean lines of the charts start again at the next tick.
    bool m_meansRestarted = false;
    float m_MaxFx = 0, m_MaxFy = 0;
    float m_GridOffsetX = 0, m_GridOffsetY = 0;
    double m_DriftX = 0, m_DriftY = 0;
    std::optional<float> m_BarX, m_BarY;
    mutable std::array<QString, ForceTextCount> m_texts;
    mutable bool m_textsStale = true;
    bool m_changed = false;
};

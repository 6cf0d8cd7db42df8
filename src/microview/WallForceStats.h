#pragma once
#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

/// The wall-force statistics of the Microscopic View: the count of snapshots, the running sums
/// of the force on each wall, the normalisers of the two force bars and the drift of the grid
/// behind the balloon. Forces are the impulses the molecules give a wall in one snapshot (twice
/// a molecule's velocity, in twips per unit of simulated time, per strike).
///
/// Each tick adds one snapshot and keeps what the indicators would show after it, so that the
/// window may draw them once per displayed frame and still show exactly the latest tick.
class WallForceStats {
    Q_DECLARE_TR_FUNCTIONS(WallForceStats)
public:
    /// The eight force texts, in the order the window lays out their labels.
    enum ForceText { CurrentLeft, CurrentRight, CurrentTop, MeanLeft, MeanRight, MeanTop, MeanX, MeanY, ForceTextCount };

    /// One tick: counts it, adds the forces to the sums, widens the normalisers, moves the grid.
    void AddSnapshot(float FLeft, float FRight, float FTop, float FBottom);
    /// The count and the four sums to 0; the normalisers and the grid stay.
    void InitialiseCounters();
    /// The count, the sums and the normalisers to 0; the grid stays.
    void ClearHistory();

    // The count is 64 bits wide: a classroom display may run for weeks.
    int64_t NoOfSnapshots() const { return m_NoOfSnapshots; }
    void setNoOfSnapshots(int64_t v) { m_NoOfSnapshots = v; }
    /// Sums of the per-tick force on each wall since the last reset.
    double SumFLeft() const { return m_SumFLeft; }
    double SumFRight() const { return m_SumFRight; }
    double SumFTop() const { return m_SumFTop; }
    double SumFBottom() const { return m_SumFBottom; }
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

    /// The bar values (-0.5 to 0.5 of the box) of the latest tick whose normaliser was not 0;
    /// none before such a tick, when the bar is not drawn at all.
    std::optional<float> BarX() const { return m_BarX; }
    std::optional<float> BarY() const { return m_BarY; }
    /// The texts of the latest tick; empty before the first.
    const QString& Text(ForceText which) const;
    /// Makes the texts again on the next Text(), in the current language.
    void RenewTexts() { m_textsStale = true; }
    /// Whether a tick came since the last `takeChanged`; clears the mark.
    bool takeChanged();

    /// The grid offset moved by `step` twips, wrapped to the range of one grid spacing each way.
    static float MoveGrid(float offset, double step);
    /// Pattern "#0.0#": at least one digit before the point, one or two after it.
    static QString FormatForce(double v);

private:
    // The latest tick's figures, formatted only when they are shown.
    struct Reading {
        float FLeft = 0, FRight = 0, FTop = 0;
        double MeanLeft = 0, MeanRight = 0, MeanTop = 0, MeanX = 0, MeanY = 0;
    };

    int64_t m_NoOfSnapshots = 0;
    double m_SumFLeft = 0, m_SumFRight = 0, m_SumFTop = 0, m_SumFBottom = 0;
    float m_MaxFx = 0, m_MaxFy = 0;
    float m_GridOffsetX = 0, m_GridOffsetY = 0;
    std::optional<float> m_BarX, m_BarY;
    std::optional<Reading> m_latest;
    mutable std::array<QString, ForceTextCount> m_texts;
    mutable bool m_textsStale = true;
    bool m_changed = false;
};

#pragma once
#include <cstddef>
#include <vector>

/// What the force–time chart of one wall shows of the recent past: the current force at every
/// snapshot (it jumps at each strike and decays) and, every `MeanStep` seconds, the running mean
/// and its standard error. Both are kept in rings of fixed size, so old points drop out as new
/// ones come; times are seconds of simulated time, forces in the view's unit.
class ForceHistory {
public:
    /// Seconds of simulated time between two points of the running mean.
    static constexpr double MeanStep = 0.5;
    /// Snapshots kept: more than a minute at the shortest time step (0.01 s).
    static constexpr size_t Capacity = 8192;
    static constexpr size_t MeanCapacity = 1024;

    struct Point {
        double t = 0;
        float force = 0;
    };
    struct MeanPoint {
        double t = 0;
        float mean = 0;
        // Negative while the error is not known yet.
        float error = -1;
    };

    /// The current force at time `t`.
    void AddForce(double t, float force);
    /// The running mean at time `t`, kept when `MeanStep` has passed since the last one kept,
    /// or when `restart` (the mean started again: its line does not join the old one).
    void AddMean(double t, float mean, float error, bool restart = false);
    /// Whether `AddMean` at time `t` would keep its point: its figures need working out only then.
    bool KeepsMean(double t, bool restart) const
    {
        return restart || m_meanCount == 0 || t - MeanAt(m_meanCount - 1).t >= MeanStep;
    }
    void Clear();

    /// Point `i` from the oldest (0) to the newest (`Count() - 1`).
    size_t Count() const { return m_count; }
    const Point& At(size_t i) const { return m_points[(m_first + i) % Capacity]; }
    size_t MeanCount() const { return m_meanCount; }
    const MeanPoint& MeanAt(size_t i) const { return m_means[(m_meanFirst + i) % MeanCapacity]; }
    /// Whether the mean started again just before point `i` of the means.
    bool BreakBefore(size_t i) const;

private:
    std::vector<Point> m_points = std::vector<Point>(Capacity);
    size_t m_first = 0, m_count = 0;
    std::vector<MeanPoint> m_means = std::vector<MeanPoint>(MeanCapacity);
    std::vector<bool> m_breaks = std::vector<bool>(MeanCapacity);
    size_t m_meanFirst = 0, m_meanCount = 0;
};

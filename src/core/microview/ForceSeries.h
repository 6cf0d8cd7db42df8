#pragma once
#include <array>
#include <cstdint>
#include <optional>

/// The force on one wall (or a sum of walls) in time, from the impulses of each snapshot: the
/// mean over the run with the standard error of that mean, the simulated time and the strikes
/// it covers, and the current force over a short sliding window.
///
/// An impulse is 2 x a striking molecule's velocity, in twips per second of simulated time (the
/// molecules' mass, the same for all, is left out); a force, impulse per second, is then in the
/// view's own unit of force. Times are in seconds of simulated time.
///
/// Successive snapshots are far from independent (a molecule strikes again after each round
/// trip, and the molecules' speeds along the wall's normal change only slowly as they collide),
/// so the standard error comes from batch means: the run is cut into batches of consecutive
/// snapshots, each batch's mean force is one reading, and the spread of those readings gives
/// the error. A batch must be long against the time the force remembers its past, which in
/// the view's gas is about a hundred seconds: the error is given once there are `MinBatches`
/// batches of at least `MinBatchSeconds` each. The run keeps at most `MaxBatches` short
/// batches, merging neighbours when they fill up, and groups them into long ones when asked.
class ForceSeries {
public:
    /// Time constant of the current force's window, in seconds: each strike lifts the current
    /// force by its impulse / `Window`, which then decays by e every `Window` seconds, so the
    /// current force averages to the mean force.
    static constexpr double Window = 1.0;
    /// The error is given once there are this many batches of at least `MinBatchSeconds`
    /// seconds of simulated time, each holding on average `MinStrikesPerBatch` strikes.
    static constexpr int MinBatches = 10;
    static constexpr double MinBatchSeconds = 400;
    static constexpr double MinStrikesPerBatch = 4;
    static constexpr int MaxBatches = 64;

    /// One snapshot of `dt` seconds in which `strikes` strikes gave the wall `impulse` together.
    void Add(double impulse, double dt, int strikes);
    /// Forgets everything: no time, no strikes, no current force.
    void Reset();

    /// The simulated time covered, in seconds.
    double Time() const { return m_time; }
    int64_t Strikes() const { return m_strikes; }
    int64_t Snapshots() const { return m_snapshots; }
    /// The mean force over the time covered; none before any time has passed.
    std::optional<double> Mean() const;
    /// The standard error of the mean force, by batch means; none until there are enough
    /// batches long enough.
    std::optional<double> StandardError() const;
    /// The force over about the last `Window` seconds.
    double Current() const { return m_current; }

private:
    struct Batch {
        double impulse = 0, time = 0;
        int64_t strikes = 0;
    };
    void CloseBatch();

    double m_impulse = 0, m_time = 0;
    int64_t m_strikes = 0, m_snapshots = 0;
    double m_current = 0;
    // The current force's decay over a snapshot of m_stepDt, and a strike's share of it.
    double m_stepDt = 0, m_decay = 0, m_gain = 0;
    std::array<Batch, MaxBatches> m_batches{};
    int m_batchCount = 0;
    // Snapshots a batch holds, and those in the open batch so far.
    int64_t m_batchSize = 1;
    int64_t m_inBatch = 0;
    Batch m_open;
};

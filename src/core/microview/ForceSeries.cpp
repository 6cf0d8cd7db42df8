#include "core/microview/ForceSeries.h"

#include <algorithm>
#include <cmath>

void ForceSeries::Add(double impulse, double dt, int strikes)
{
    if (!(dt > 0) || !std::isfinite(impulse))
        return;
    m_impulse += impulse;
    m_time += dt;
    m_strikes += strikes;
    ++m_snapshots;
    // Each snapshot's impulse is spread over the window so that, on average, the current force
    // is the mean force whatever the time step (impulse / Window would read dt / 2 Window high).
    if (dt != m_stepDt) {
        m_stepDt = dt;
        m_decay = std::exp(-dt / Window);
        m_gain = (1 - m_decay) / dt;
    }
    m_current = m_current * m_decay + impulse * m_gain;
    m_open.impulse += impulse;
    m_open.time += dt;
    m_open.strikes += strikes;
    if (++m_inBatch >= m_batchSize)
        CloseBatch();
}

void ForceSeries::CloseBatch()
{
    m_batches[size_t(m_batchCount++)] = m_open;
    m_open = Batch();
    m_inBatch = 0;
    if (m_batchCount < MaxBatches)
        return;
    // Full: neighbours become one batch twice as long.
    for (int i = 0; i < MaxBatches / 2; ++i) {
        const Batch& a = m_batches[size_t(2 * i)];
        const Batch& b = m_batches[size_t(2 * i + 1)];
        m_batches[size_t(i)] = Batch{a.impulse + b.impulse, a.time + b.time, a.strikes + b.strikes};
    }
    m_batchCount = MaxBatches / 2;
    m_batchSize *= 2;
}

void ForceSeries::Reset() { *this = ForceSeries(); }

std::optional<double> ForceSeries::Mean() const
{
    if (!(m_time > 0))
        return std::nullopt;
    return m_impulse / m_time;
}

std::optional<double> ForceSeries::StandardError() const
{
    if (m_batchCount == 0 || !(m_time > 0))
        return std::nullopt;
    // The kept batches, grouped so that each group lasts at least MinBatchSeconds.
    double kept = 0;
    for (int i = 0; i < m_batchCount; ++i)
        kept += m_batches[size_t(i)].time;
    const int group = std::max(1, int(std::ceil(MinBatchSeconds / (kept / m_batchCount))));
    const int B = m_batchCount / group;
    if (B < MinBatches)
        return std::nullopt;
    std::array<Batch, MaxBatches> groups{};
    double impulse = 0, time = 0;
    int64_t strikes = 0;
    for (int i = 0; i < B * group; ++i) {
        const Batch& b = m_batches[size_t(i)];
        Batch& g = groups[size_t(i / group)];
        g.impulse += b.impulse;
        g.time += b.time;
        g.strikes += b.strikes;
        impulse += b.impulse;
        time += b.time;
        strikes += b.strikes;
    }
    if (!(time > 0) || double(strikes) < MinStrikesPerBatch * B)
        return std::nullopt;
    // The groups' mean forces weighted by their times (equal unless the time step changed).
    const double mean = impulse / time;
    double sum = 0;
    for (int i = 0; i < B; ++i) {
        const Batch& g = groups[size_t(i)];
        const double w = g.time / time;
        const double d = g.impulse / g.time - mean;
        sum += w * w * d * d;
    }
    return std::sqrt(sum * B / (B - 1));
}

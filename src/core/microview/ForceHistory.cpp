/*
 * Keeps forces and means in two rings, each described by its oldest index and a count. Adding to a
 * full ring first drops the oldest entry, which frees exactly the slot written next.
 */
#include "core/microview/ForceHistory.h"

void ForceHistory::AddForce(double t, float force)
{
    if (m_count == Capacity) {
        m_first = (m_first + 1) % Capacity;
        --m_count;
    }
    m_points[(m_first + m_count) % Capacity] = Point{t, force};
    ++m_count;
}

void ForceHistory::AddMean(double t, float mean, float error, bool restart)
{
    if (!KeepsMean(t, restart))
        return;
    if (m_meanCount == MeanCapacity) {
        m_meanFirst = (m_meanFirst + 1) % MeanCapacity;
        --m_meanCount;
    }
    const size_t slot = (m_meanFirst + m_meanCount) % MeanCapacity;
    m_means[slot] = MeanPoint{t, mean, error};
    // Written for every point, so a reused slot never keeps an old flag.
    m_breaks[slot] = restart;
    ++m_meanCount;
}

bool ForceHistory::BreakBefore(size_t i) const { return m_breaks[(m_meanFirst + i) % MeanCapacity]; }

void ForceHistory::Clear()
{
    m_first = m_count = 0;
    m_meanFirst = m_meanCount = 0;
}

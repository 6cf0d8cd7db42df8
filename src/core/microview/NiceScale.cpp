/*
 * Rounds sizes up to round numbers and holds the chosen full scale from one call to the next.
 */
#include "core/microview/NiceScale.h"

#include <cmath>
#include <initializer_list>

double NiceScale::Ceiling(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return 1;
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    // The tiny margin lets a value just above a step by rounding error keep that step; 230 has p =
    // 100 and gives 300.
    for (double m : {1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (m * p >= v * (1 - 1e-12))
            return m * p;
    return 10 * p;
}

double NiceScale::Fit(double needed)
{
    if (!std::isfinite(needed))
        return m_full > 0 ? m_full : m_empty;
    const double fitting = needed > 1e-9 ? Ceiling(needed) : m_empty;
    if (m_full <= 0 || needed > m_full || needed < m_full / 2)
        m_full = fitting;
    return m_full;
}

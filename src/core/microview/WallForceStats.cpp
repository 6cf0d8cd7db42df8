#include "core/microview/WallForceStats.h"

#include "core/microview/ForceFormat.h"

#include <cmath>

void WallForceStats::AddSnapshot(float FLeft, float FRight, float FTop, float FBottom, float dt,
                                 std::optional<Strikes> strikes)
{
    ++m_NoOfSnapshots;
    m_SumFLeft += FLeft;
    m_SumFRight += FRight;
    m_SumFTop += FTop;
    m_SumFBottom += FBottom;
    const Strikes hits = strikes ? *strikes : Strikes{FLeft != 0, FRight != 0, FTop != 0};
    const double step = dt;
    m_series[Left].Add(FLeft, step, hits[0]);
    m_series[Right].Add(FRight, step, hits[1]);
    m_series[Top].Add(FTop, step, hits[2]);
    m_series[Horizontal].Add(double(FLeft) + FRight, step, hits[0] + hits[1]);
    // No sample watches the bottom wall, so its strikes are never counted.
    m_series[Vertical].Add(double(FTop) + FBottom, step, hits[2]);
    if (dt > 0)
        m_clock += step;
    for (int w = 0; w < 3; ++w) {
        const ForceSeries& s = m_series[size_t(w)];
        ForceHistory& h = m_history[size_t(w)];
        h.AddForce(m_clock, float(s.Current()));
        if (!h.KeepsMean(m_clock, m_meansRestarted))
            continue;
        const std::optional<double> error = s.StandardError();
        h.AddMean(m_clock, float(s.Mean().value_or(0)), error ? float(*error) : -1.0f, m_meansRestarted);
    }
    m_meansRestarted = false;
    m_textsStale = true;

    const float Sx = float(m_SumFRight + m_SumFLeft);
    const float Sy = float(m_SumFBottom + m_SumFTop);
    const float twiceX = float(2.0 * std::fabs(Sx)), twiceY = float(2.0 * std::fabs(Sy));
    m_MaxFx = m_MaxFx > twiceX ? m_MaxFx : twiceX;
    m_MaxFy = m_MaxFy > twiceY ? m_MaxFy : twiceY;
    if (m_MaxFx != 0)
        m_BarX = float(Sx / (2.0 * m_MaxFx));
    if (m_MaxFy != 0)
        m_BarY = float(Sy / (2.0 * m_MaxFy));
    // The running totals drive the grid like a velocity that the force builds up; a jump by a
    // whole or double spacing of the grid does not show.
    m_GridOffsetX = MoveGrid(m_GridOffsetX, Sx / 10000.0);
    m_GridOffsetY = MoveGrid(m_GridOffsetY, Sy / 10000.0);
    m_DriftX += Sx / 10000.0;
    m_DriftY += Sy / 10000.0;
    m_changed = true;
}

void WallForceStats::InitialiseCounters()
{
    m_NoOfSnapshots = 0;
    m_SumFLeft = m_SumFRight = m_SumFTop = m_SumFBottom = 0;
    for (ForceSeries& s : m_series)
        s.Reset();
    m_meansRestarted = true;
}

void WallForceStats::ClearHistory()
{
    InitialiseCounters();
    m_MaxFx = 0;
    m_MaxFy = 0;
    for (ForceHistory& h : m_history)
        h.Clear();
    m_clock = 0;
    m_DriftX = m_DriftY = 0;
}

bool WallForceStats::takeChanged()
{
    const bool was = m_changed;
    m_changed = false;
    return was;
}

const QString& WallForceStats::Text(ForceText which) const
{
    if (m_textsStale) {
        m_textsStale = false;
        const auto current = [this](Series s) { return ForceFormat::WithUnit(m_series[s].Current()); };
        const auto mean = [this](Series s) {
            const ForceSeries& f = m_series[s];
            return ForceFormat::Mean(f.Mean(), f.StandardError()) + QLatin1Char('\n')
                   + ForceFormat::Coverage(f.Time(), f.Strikes());
        };
        m_texts = {tr("Fleft = %1").arg(current(Left)),
                   tr("Fright = %1").arg(current(Right)),
                   tr("Ftop = %1").arg(current(Top)),
                   tr("<Fleft> = %1").arg(mean(Left)),
                   tr("<Fright> = %1").arg(mean(Right)),
                   tr("<Ftop> = %1").arg(mean(Top)),
                   tr("<Fhorizontal> = %1").arg(mean(Horizontal)),
                   tr("<Fvertical> = %1").arg(mean(Vertical))};
    }
    return m_texts[size_t(which) < m_texts.size() ? size_t(which) : 0];
}

float WallForceStats::MoveGrid(float offset, double step)
{
    // After a long run a step can exceed the grid spacing; whole spacings do not show, so only
    // the rest is taken, else the wrap below would hold the grid still at 200 for good.
    if (std::fabs(step) > 200)
        step = std::fmod(step, 200.0);
    offset = float(offset + step);
    if (offset > 200)
        return 0;
    if (offset < -200)
        return 200;
    return offset;
}

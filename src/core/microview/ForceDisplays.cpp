/*
 * Passes force statistics on to three charts and a drift picture, and keeps the two predictions
 * that go with them. AddSnapshot feeds the predictions separately from drawing, so Draw only reads
 * their means. RestartMeans resets the predictions alone, while Clear also resets what the charts
 * and the drift have built up.
 */
#include "core/microview/ForceDisplays.h"

#include "core/microview/WallForceStats.h"
#include "core/model/Gas.h"

void ForceDisplays::AddSnapshot(const Gas* left, const Gas* right)
{
    if (left)
        m_predictions[0].Add(*left);
    if (right)
        m_predictions[1].Add(*right);
}

void ForceDisplays::RestartMeans()
{
    for (KineticPrediction& p : m_predictions)
        p.Reset();
}

void ForceDisplays::Clear()
{
    RestartMeans();
    for (ForceChart& c : m_charts)
        c.Reset();
    m_drift.Clear();
}

std::optional<double> ForceDisplays::Prediction(int wall) const
{
    // Only walls 0 and 1 have a predictor; any other index yields none instead of reading past the
    // array.
    return wall == 0 || wall == 1 ? m_predictions[size_t(wall)].Mean() : std::nullopt;
}

void ForceDisplays::Draw(const WallForceStats& stats, const std::array<DrawingSurface*, 3>& charts,
                         DrawingSurface& drift)
{
    for (int w = 0; w < 3; ++w) {
        // A null surface skips its chart, but the drift is still recorded and drawn.
        if (!charts[size_t(w)])
            continue;
        const ForceSeries& f = stats.Force(WallForceStats::Series(w));
        ForceChart::Reading r;
        r.clock = stats.Clock();
        r.current = f.Current();
        r.mean = f.Mean();
        r.error = f.StandardError();
        r.prediction = Prediction(w);
        m_charts[size_t(w)].Draw(*charts[size_t(w)], stats.History(w), r);
    }
    // Recorded before drawing, so the path already holds the present point.
    m_drift.Record(stats.DriftX(), stats.DriftY());
    m_drift.Draw(drift, stats.Force(WallForceStats::Horizontal).Mean(), stats.Force(WallForceStats::Vertical).Mean(),
                 stats.DriftX(), stats.DriftY());
}

#pragma once
#include "core/microview/DriftDisplay.h"
#include "core/microview/ForceChart.h"
#include "core/model/KineticPrediction.h"

#include <array>
#include <optional>

class DrawingSurface;
class Gas;
class WallForceStats;

/// What the Microscopic View draws of its forces beside the two bars and the grid: the
/// force–time chart of each wall, with kinetic theory's prediction where there is one, and the
/// balloon's drift. The predictions follow the ticks; the pictures are drawn once a frame.
class ForceDisplays {
public:
    /// After a tick: the predictions take in the left and right samples' molecules.
    void AddSnapshot(const Gas* left, const Gas* right);
    /// The means start again (the simulation started): so do the predictions.
    void RestartMeans();
    /// The history is cleared: the predictions, the charts' scales and the drift's path.
    void Clear();
    /// Draws the chart of each wall on `charts` (sample 0, 1, 2) and the drift on `drift`, as
    /// `stats` stand after the latest tick.
    void Draw(const WallForceStats& stats, const std::array<DrawingSurface*, 3>& charts, DrawingSurface& drift);

    /// Kinetic theory's mean force on wall 0 (left), 1 (right) or 2 (top, never), in the view's
    /// unit; none where it does not apply or before a tick.
    std::optional<double> Prediction(int wall) const;
    const ForceChart& Chart(int wall) const { return m_charts[size_t(wall >= 0 && wall < 3 ? wall : 0)]; }
    const DriftDisplay& Drift() const { return m_drift; }

private:
    std::array<KineticPrediction, 2> m_predictions{};
    std::array<ForceChart, 3> m_charts{};
    DriftDisplay m_drift;
};

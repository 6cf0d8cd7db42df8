#pragma once
#include "core/surface/DrawingSurface.h"

struct ParameterStore;

/// How the collision laboratory is shown: the colours (already XOR-ed with the picture's
/// background, as the store keeps them), the arrows and the graphs chosen in the options dialog.
struct CollisionDisplay {
    Color Body1Color = 0, Body2Color = 0;
    Color VelocityColor = 0, ForceColor = 0;
    bool ShowVelocities = false, ShowForces = false;
    /// Momentum arrows of both bodies, and the centre of mass with its path and the total
    /// momentum there.
    bool ShowMomenta = false;
    /// The colour of the momentum arrows and the centre of mass, XOR-ed with the picture's
    /// background like the others; the window sets it, the store has no choice of it.
    Color MomentumColor = 0;
    bool GraphDistance = false, GraphVelocity = false, GraphForce = false;
    /// One second of the time axis as long as one unit of the value axis.
    bool ProportionalGraphs = false;

    /// Body 1 or 2.
    Color BodyColor(int b) const { return b == 2 ? Body2Color : Body1Color; }

    static CollisionDisplay FromStore(const ParameterStore& store);
    /// The momentum colour shown on a picture of `background`.
    static Color MomentumColorOn(Color background);
};

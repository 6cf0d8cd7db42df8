/*
 * Copies the stored options into a display value, where a stored switch counts as on when it isn't
 * 0, and works out the momentum colour apart from them.
 */
#include "core/introduction/CollisionDisplay.h"

#include "core/shell/ParameterStore.h"

CollisionDisplay CollisionDisplay::FromStore(const ParameterStore& store)
{
    CollisionDisplay d;
    d.Body1Color = StoredColor(store.BodyColor(1));
    d.Body2Color = StoredColor(store.BodyColor(2));
    d.VelocityColor = StoredColor(store.VelocityColor);
    d.ForceColor = StoredColor(store.ForceColor);
    d.ShowVelocities = store.ShowVelocities != 0;
    d.ShowForces = store.ShowForces != 0;
    d.ShowMomenta = store.ShowMomenta != 0;
    d.GraphDistance = store.GraphDistance != 0;
    d.GraphVelocity = store.GraphVelocity != 0;
    d.GraphForce = store.GraphForce != 0;
    d.ProportionalGraphs = store.ProportionalGraphs != 0;
    return d;
}

// Drawing in XOR mode applies `background` once more, so the colour seen is RGB(0, 220, 255).
Color CollisionDisplay::MomentumColorOn(Color background) { return RGB(0, 220, 255) ^ (background & 0xFFFFFF); }

#pragma once
#include <cstdint>

struct ParameterStore;

/// The force that acts while the bodies touch.
enum ForceModel : int16_t {
    /// "Linear Model": the velocities change at once, the force is one spike.
    LinearModel = 0,
    /// "u=f(t), continuous": a constant force over the contact phase.
    ConstantForce = 1,
    /// "u=f(t), F=f(t), continuous": a force rising to its peak at the middle and falling back.
    TriangularForce = 2,
};

/// One body of the collision laboratory as it stands at time 0.
struct CollisionBody {
    /// Mass, in kilograms; whole numbers, as the options dialog stores them.
    int16_t Mass = 0;
    /// Radius, in metres.
    float Radius = 0;
    /// Centre, in metres.
    float X = 0, Y = 0;
    /// Velocity, in metres per second.
    float Ux = 0, Uy = 0;
};

/// Everything the collision laboratory predicts from: both bodies and the force model. The
/// window hands it over as a value, so the laboratory never reads the parameter store.
struct CollisionSetUp {
    CollisionBody Body1, Body2;
    ForceModel Model = LinearModel;

    /// Body 1 or 2.
    CollisionBody& Body(int b) { return b == 2 ? Body2 : Body1; }
    const CollisionBody& Body(int b) const { return b == 2 ? Body2 : Body1; }

    /// The set-up the options dialog left in `store`.
    static CollisionSetUp FromStore(const ParameterStore& store);
};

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

/// How the normal components of the velocities come out of the contact (`OptType2`).
enum CollisionElasticity : int16_t {
    /// "Elastic": e = 1, no kinetic energy is lost.
    Elastic = 0,
    /// "Plastic": e = 0, the bodies move on together along the line of centres.
    Plastic = 1,
    /// Any e strictly between 0 and 1: neither option is selected.
    PartlyElastic = 2,
};

/// The kind of collision (`OptType1`): whether the relative velocity at contact lies along the
/// line of centres.
enum CollisionKind : int16_t { Central = 0, Oblique = 1 };

/// Everything the collision laboratory predicts from: both bodies, the force model and the
/// coefficient of restitution. The window hands it over as a value, so the laboratory never
/// reads the parameter store.
struct CollisionSetUp {
    CollisionBody Body1, Body2;
    ForceModel Model = LinearModel;
    /// Coefficient of restitution e in [0, 1], no unit: the normal relative speed after the
    /// contact is e times the one before.
    float Restitution = 1;

    /// Body 1 or 2.
    CollisionBody& Body(int b) { return b == 2 ? Body2 : Body1; }
    const CollisionBody& Body(int b) const { return b == 2 ? Body2 : Body1; }

    /// The set-up the options dialog left in `store`.
    static CollisionSetUp FromStore(const ParameterStore& store);
    /// Leaves the set-up in `store` as the options dialog's Ok does: both bodies, the force
    /// model, e and the elasticity option that shows it.
    void ToStore(ParameterStore& store) const;
    /// Body `b`'s mass, radius, place and velocity in `store`.
    static void BodyToStore(ParameterStore& store, int b, const CollisionBody& body);
    /// `e` in `store` with the elasticity option that shows it.
    static void RestitutionToStore(ParameterStore& store, float e);
    /// Puts the experiment's first bodies back in `store`: their colours, masses, speeds and
    /// places, and the colours of the arrows, as the window has them when it loads.
    static void ResetStore(ParameterStore& store);
    /// A ready set-up of the view from above of the given kind, with the default masses and
    /// radii: head-on along the x axis, or body 2 standing half a radius off body 1's path.
    static CollisionSetUp Ready(CollisionKind kind);
    /// The elasticity option that shows `e`: Elastic for 1, Plastic for 0, else PartlyElastic.
    static CollisionElasticity ElasticityOf(float e);
};

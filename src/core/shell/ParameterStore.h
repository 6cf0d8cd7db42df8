#pragma once
#include "core/surface/DrawingSurface.h"

#include <QtGlobal>
#include <cstdint>

/// Two values for body 1 and body 2 (or the first and second kind of molecule), indexed 1..2.
template <class T> struct Pair {
    T v[2]{};
    T& operator()(int i)
    {
        Q_ASSERT(i == 1 || i == 2);
        return v[i == 2 ? 1 : 0];
    }
    const T& operator()(int i) const
    {
        Q_ASSERT(i == 1 || i == 2);
        return v[i == 2 ? 1 : 0];
    }
};

/// The parameters that the options dialogs hand to the Introduction, held in memory for one
/// run and zero at start-up. Collision colours are kept XOR-ed with the background of the
/// Introduction's picture, so that its XOR pen shows the chosen colour.
struct ParameterStore {
    /// Masses of the bodies, in kilograms.
    Pair<int16_t> BodyMass;
    /// Radii of the bodies, in metres.
    Pair<float> BodyRadius;
    /// Start positions of the bodies' centres, in metres.
    Pair<float> BodyX;
    Pair<float> BodyY;
    /// Start velocities of the bodies, in metres per second.
    Pair<float> BodyUx;
    Pair<float> BodyUy;

    // Display switches hold a check box's state, 1 or 0.
    int16_t ShowVelocities = 0;
    int16_t ShowForces = 0;
    int16_t GraphDistance = 0;
    int16_t GraphVelocity = 0;
    int16_t GraphForce = 0;
    int16_t ProportionalGraphs = 0;
    /// 0 "Linear Model", 1 "u=f(t), continuous", 2 "u=f(t), F=f(t), continuous".
    int16_t CollisionModel = 0;
    /// 0 "Central", 1 "Πλάγια": the kind of the last set-up predicted on the view from above.
    int16_t CollisionType1 = 0;
    /// 0 "Elastic", 1 "Plastic", 2 neither (a coefficient of restitution in between).
    int16_t CollisionType2 = 0;
    /// Coefficient of restitution, in [0, 1], no unit; used when CollisionType2 is 2. One from
    /// start-up, so that an untouched store means an elastic collision.
    float CollisionRestitution = 1;
    /// Momentum arrows and the centre of mass, 1 or 0.
    int16_t ShowMomenta = 0;

    // Colours: packed colours (see Color) held in floats; the collision ones XOR-ed as above.
    Pair<float> DefaultBodyColor;
    float DefaultVelocityColor = 0;
    float DefaultForceColor = 0;
    Pair<float> BodyColor;
    float VelocityColor = 0;
    float ForceColor = 0;

    Pair<float> DefaultMoleculeColor;
    Pair<float> MoleculeColor;
    /// The particle demonstration's lattice, in molecules.
    int16_t MoleculeRows = 0;
    int16_t MoleculeColumns = 0;
    /// -1 true, 0 false.
    int16_t ShowLiquidSurface = 0;

    /// The Introduction page an options dialog is opened from; 0 until the first one.
    int16_t CurrentPage = 0;
};

/// The program's one parameter store.
ParameterStore& Store();

/// A stored colour turned back into a packed colour.
Color StoredColor(float value);

/// The experiment's first masses, start places and speeds of the bodies along x; radii, y and
/// the rest are left alone.
void SetFirstBodies(ParameterStore& store);
/// Renews the default collision colours against `background` (the Introduction picture's
/// background) and resets the bodies and the eight switches. Current colours, the collision
/// types, the coefficient of restitution and CurrentPage are left alone.
void SetCollisionDefaults(Color background);
/// Default molecule colours (copied into the current ones), 6 rows, 5 columns, liquid surface on.
void SetGasDefaults();
/// SetCollisionDefaults, then SetGasDefaults.
void SetAllDefaults(Color background);

/*
 * Fills the one shared parameter store with starting values. Store makes it at the first call and
 * hands out the same object afterwards, so what is set here is seen by every later caller. Calling
 * a defaults function again overwrites earlier choices in the fields it sets.
 */
#include "core/shell/ParameterStore.h"

#include "core/shell/Numeric.h"

ParameterStore& Store()
{
    static ParameterStore store;
    return store;
}

// A float holds whole numbers up to 16777216 exactly, so a 24-bit colour comes back unchanged.
Color StoredColor(float value) { return CLng(value); }

void SetFirstBodies(ParameterStore& s)
{
    s.BodyMass(1) = 10;
    s.BodyMass(2) = 15;
    s.BodyX(1) = 0;
    s.BodyX(2) = 100;
    s.BodyUx(1) = 100;
    s.BodyUx(2) = 50;
}

void SetCollisionDefaults(Color background)
{
    ParameterStore& s = Store();
    s.DefaultBodyColor(1) = float(RGB(80, 255, 80) ^ background);
    s.DefaultBodyColor(2) = float(RGB(255, 255, 80) ^ background);
    // Built from the stored second body colour, so it shows pale yellow on any background.
    s.DefaultVelocityColor = float(StoredColor(s.DefaultBodyColor(2)) ^ RGB(0, 0, 255));
    s.DefaultForceColor = float(RGB(255, 0, 0) ^ background);

    SetFirstBodies(s);
    // With these radii the bodies start 80 m apart (100 - 10 - 10) and close at 50 m/s, so they
    // touch after 1.6 s.
    s.BodyRadius(1) = 10;
    s.BodyRadius(2) = 10;
    s.BodyY(1) = 0;
    s.BodyY(2) = 0;
    s.BodyUy(1) = 0;
    s.BodyUy(2) = 0;

    s.ShowVelocities = 1;
    s.ShowForces = 1;
    s.ShowMomenta = 1;
    s.GraphDistance = 1;
    s.GraphVelocity = 1;
    s.GraphForce = 1;
    s.ProportionalGraphs = 0;
    s.CollisionModel = 0;
}

void SetGasDefaults()
{
    ParameterStore& s = Store();
    s.DefaultMoleculeColor(1) = float(RGB(255, 0, 0));
    s.DefaultMoleculeColor(2) = float(RGB(0, 0, 255));
    s.MoleculeColor(1) = s.DefaultMoleculeColor(1);
    s.MoleculeColor(2) = s.DefaultMoleculeColor(2);
    s.MoleculeRows = 6;
    s.MoleculeColumns = 5;
    s.ShowLiquidSurface = -1;
}

void SetAllDefaults(Color background)
{
    SetCollisionDefaults(background);
    SetGasDefaults();
}

/*
 * Moves experiment settings between their own structures and those the program runs on, and
 * compares them. `FromStore` and `ApplyTo` mirror each other over the set-up and the seven
 * switches, so a switch added to one belongs in the other and in the comparison. For the gas,
 * `Sample` passes on just the values a simulation starts from.
 */
#include "core/experiment/Experiment.h"

#include "core/introduction/CollisionDisplay.h"
#include "core/shell/ParameterStore.h"

#include <tuple>

namespace {
// The tuple holds references, not copies, so it must not outlive `b`. Comparing two of them is
// exact, without a tolerance, and a member not listed here does not count.
auto fields(const CollisionBody& b) { return std::tie(b.Mass, b.Radius, b.X, b.Y, b.Ux, b.Uy); }
} // namespace

LaboratoryExperiment LaboratoryExperiment::FromStore(const ParameterStore& store, int16_t unit, int16_t page)
{
    // The page comes from the caller, since it is not read from the store; `ApplyTo` likewise does
    // not write it back.
    LaboratoryExperiment e;
    e.Unit = unit;
    e.Page = page;
    e.SetUp = CollisionSetUp::FromStore(store);
    const CollisionDisplay d = CollisionDisplay::FromStore(store);
    e.GraphDistance = d.GraphDistance;
    e.GraphVelocity = d.GraphVelocity;
    e.GraphForce = d.GraphForce;
    e.ProportionalGraphs = d.ProportionalGraphs;
    e.ShowVelocities = d.ShowVelocities;
    e.ShowForces = d.ShowForces;
    e.ShowMomenta = d.ShowMomenta;
    return e;
}

void LaboratoryExperiment::ApplyTo(ParameterStore& s) const
{
    SetUp.ToStore(s);
    s.GraphDistance = GraphDistance;
    s.GraphVelocity = GraphVelocity;
    s.GraphForce = GraphForce;
    s.ProportionalGraphs = ProportionalGraphs;
    s.ShowVelocities = ShowVelocities;
    s.ShowForces = ShowForces;
    s.ShowMomenta = ShowMomenta;
}

bool LaboratoryExperiment::operator==(const LaboratoryExperiment& o) const
{
    // The page counts too: the same bodies and switches shown on another page make a different
    // experiment.
    return Unit == o.Unit && Page == o.Page && fields(SetUp.Body1) == fields(o.SetUp.Body1)
           && fields(SetUp.Body2) == fields(o.SetUp.Body2) && SetUp.Model == o.SetUp.Model
           && SetUp.Restitution == o.SetUp.Restitution && GraphDistance == o.GraphDistance
           && GraphVelocity == o.GraphVelocity && GraphForce == o.GraphForce
           && ProportionalGraphs == o.ProportionalGraphs && ShowVelocities == o.ShowVelocities
           && ShowForces == o.ShowForces && ShowMomenta == o.ShowMomenta;
}

GasSetup GasExperiment::Sample() const
{
    GasSetup s;
    s.MoleculesMass = MoleculesMass;
    s.Radius = Radius;
    s.Temperature = Temperature;
    // Goes through the method to turn hundredths into units: a setting of 10 becomes 0.1.
    s.TimeStep = TimeStep();
    s.Perturbation = Perturbation;
    s.Columns = Columns;
    s.Rows = Rows;
    return s;
}

bool GasExperiment::operator==(const GasExperiment& o) const
{
    // Naming the members once makes both sides compare the same list; a new setting left out here
    // would let two differing experiments pass as equal. The temperatures compare by number and
    // order, so 290, 300 differs from 300, 290.
    const auto all = [](const GasExperiment& g) {
        return std::tie(g.MoleculesMass, g.Radius, g.Temperature, g.TimeStepHundredths, g.Columns, g.Rows,
                        g.CompactMolecules, g.RandomColours, g.ObserveMolecule, g.Perturbation, g.MoleculeDistance,
                        g.Grid, g.TrackMovement, g.PhaseChanges, g.Speed, g.MeasureTemperatures, g.MeasureSeconds,
                        g.OpenMeasurement);
    };
    return all(*this) == all(o);
}

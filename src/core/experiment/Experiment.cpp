#include "core/experiment/Experiment.h"

#include "core/shell/ParameterStore.h"

#include <tuple>

namespace {
auto fields(const CollisionBody& b) { return std::tie(b.Mass, b.Radius, b.X, b.Y, b.Ux, b.Uy); }
} // namespace

LaboratoryExperiment LaboratoryExperiment::FromStore(const ParameterStore& store, int16_t unit, int16_t page)
{
    LaboratoryExperiment e;
    e.Unit = unit;
    e.Page = page;
    e.SetUp = CollisionSetUp::FromStore(store);
    e.GraphDistance = store.GraphDistance != 0;
    e.GraphVelocity = store.GraphVelocity != 0;
    e.GraphForce = store.GraphForce != 0;
    e.ProportionalGraphs = store.ProportionalGraphs != 0;
    e.ShowVelocities = store.ShowVelocities != 0;
    e.ShowForces = store.ShowForces != 0;
    e.ShowMomenta = store.ShowMomenta != 0;
    return e;
}

void LaboratoryExperiment::ApplyTo(ParameterStore& s) const
{
    for (int b = 1; b <= 2; ++b) {
        const CollisionBody& body = SetUp.Body(b);
        s.BodyMass(b) = body.Mass;
        s.BodyRadius(b) = body.Radius;
        s.BodyX(b) = body.X;
        s.BodyY(b) = body.Y;
        s.BodyUx(b) = body.Ux;
        s.BodyUy(b) = body.Uy;
    }
    s.CollisionModel = SetUp.Model;
    s.CollisionType2 = CollisionSetUp::ElasticityOf(SetUp.Restitution);
    s.CollisionRestitution = SetUp.Restitution;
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
    s.TimeStep = TimeStep();
    s.Perturbation = Perturbation;
    s.Columns = Columns;
    s.Rows = Rows;
    return s;
}

bool GasExperiment::operator==(const GasExperiment& o) const
{
    const auto all = [](const GasExperiment& g) {
        return std::tie(g.MoleculesMass, g.Radius, g.Temperature, g.TimeStepHundredths, g.Columns, g.Rows,
                        g.CompactMolecules, g.RandomColours, g.ObserveMolecule, g.Perturbation, g.MoleculeDistance,
                        g.Grid, g.TrackMovement, g.PhaseChanges, g.Speed, g.MeasureTemperatures, g.MeasureSeconds,
                        g.OpenMeasurement);
    };
    return all(*this) == all(o);
}

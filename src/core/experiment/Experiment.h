#pragma once
#include "core/introduction/CollisionSetUp.h"
#include "core/microview/ForceMeasurement.h"
#include "core/model/GasSetup.h"
#include "core/shell/SimulationSpeed.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ParameterStore;

/// The collision laboratory as a teacher sets it up: the page it is shown on, both bodies, the
/// force model, the coefficient of restitution and the graphs and arrows chosen.
struct LaboratoryExperiment {
    /// The page of the book that shows the laboratory.
    int16_t Unit = 3, Page = 2;
    /// Both bodies (masses in kilograms, radii and places in metres, velocities in metres per
    /// second), the force model and e.
    CollisionSetUp SetUp = CollisionSetUp::Ready(Central);
    bool GraphDistance = true, GraphVelocity = true, GraphForce = true, ProportionalGraphs = false;
    bool ShowVelocities = true, ShowForces = true, ShowMomenta = true;

    /// What `store` holds for the laboratory, as shown on `unit`, `page`.
    static LaboratoryExperiment FromStore(const ParameterStore& store, int16_t unit, int16_t page);
    /// Puts the bodies, the model, e and the switches in `store`, as the options dialog's Ok
    /// does; the colours stay.
    void ApplyTo(ParameterStore& store) const;

    bool operator==(const LaboratoryExperiment& o) const;
    bool operator!=(const LaboratoryExperiment& o) const { return !(*this == o); }
};

/// The Microscopic View's settings: its scroll bars, drawing options and pace, and what its
/// measurement of the force against the temperature measures.
struct GasExperiment {
    /// The least and the largest value of a setting, as its scroll bar runs.
    struct Range {
        int16_t Low, High;
    };
    static constexpr Range MassRange{1, 500}, RadiusRange{10, 150}, TimeStepRange{1, 50}, MoleculesRange{1, 5};

    /// The molecules' mass, in the program's mass units (1 to 500).
    int16_t MoleculesMass = 10;
    /// The molecules' radius, in twips (10 to 150).
    int16_t Radius = 70;
    /// The gas's temperature, in kelvin (290 to 330, down to 50 with `PhaseChanges`).
    int16_t Temperature = 293;
    /// The time step in hundredths of a unit of simulated time (1 to 50), as its bar reads it.
    int16_t TimeStepHundredths = 10;
    /// Molecules across and down (1 to 5).
    int16_t Columns = 3, Rows = 3;
    bool CompactMolecules = false, RandomColours = false, ObserveMolecule = false, Perturbation = false;
    bool MoleculeDistance = false, Grid = false, TrackMovement = false, PhaseChanges = false;
    SimulationSpeed::Pace Speed = SimulationSpeed::Normal;
    /// The measurement's temperatures (kelvin) and simulated time at each (seconds).
    std::vector<int16_t> MeasureTemperatures = ForceMeasurement::DefaultTemperatures();
    double MeasureSeconds = ForceMeasurement::DefaultSeconds;
    /// The measurement window opens with the view, ready to measure.
    bool OpenMeasurement = false;

    /// The time step, in units of simulated time, as the view gives it to its samples.
    float TimeStep() const { return float(TimeStepHundredths / 100.0); }
    /// The start values of a sample of this gas, for running it without the view.
    GasSetup Sample() const;

    bool operator==(const GasExperiment& o) const;
    bool operator!=(const GasExperiment& o) const { return !(*this == o); }
};

/// What an experiment file holds: the laboratory, the gas, or both.
struct Experiment {
    std::optional<LaboratoryExperiment> Laboratory;
    std::optional<GasExperiment> Gas;

    bool IsEmpty() const { return !Laboratory && !Gas; }
    bool operator==(const Experiment& o) const { return Laboratory == o.Laboratory && Gas == o.Gas; }
};

/*
 * Carries the view's settings between its controls and a GasExperiment in both directions, and
 * hands them on to a file or to the measurement worksheet. Read and Apply share one table that
 * pairs check boxes with the experiment's members, so a drawing option added there is both read
 * and set. The functions keep no state of their own: the pace and the measurement come in as
 * arguments.
 */
#include "app/microview/MicroViewSettings.h"

#include "app/microview/MicroViewControls.h"
#include "app/surface/ExperimentFiles.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/WorksheetPrinting.h"
#include "core/model/Gas.h"
#include "core/model/GasSetup.h"
#include "core/surface/ImageSurface.h"

#include <QCheckBox>

namespace {
// The drawing options and their check boxes, in the order they are set: observing one molecule
// last, as it takes the colour options out of use.
std::vector<std::pair<QCheckBox*, bool GasExperiment::*>> checks(const MicroViewControls& c)
{
    // The boxes are dereferenced by the callers, so the controls must be built first.
    // ChkPhaseChanges is left out because Apply has to set it before the temperature.
    return {{c.chkFilledMolecules, &GasExperiment::CompactMolecules},
            {c.ChkRandomDrawColor, &GasExperiment::RandomColours},
            {c.ChkPerturbation, &GasExperiment::Perturbation},
            {c.chkDrawCenterLine, &GasExperiment::MoleculeDistance},
            {c.chkDrawGrid, &GasExperiment::Grid},
            {c.ChkLeaveTrail, &GasExperiment::TrackMovement},
            {c.ChkObserveSingleMolecule, &GasExperiment::ObserveMolecule}};
}
} // namespace

GasExperiment MicroViewSettings::Read(const MicroViewControls& c, SimulationSpeed::Pace pace, const MeasurementState& m)
{
    GasExperiment g;
    // The casts narrow to 16 bits, so a bar's range has to stay within 32767 for its value to come
    // through unchanged.
    g.MoleculesMass = int16_t(c.HScrMass->Value());
    g.Radius = int16_t(c.HScrRadius->Value());
    g.Temperature = int16_t(c.HScrTemp->Value());
    g.TimeStepHundredths = int16_t(c.HScrdt->Value());
    g.Columns = int16_t(c.HScrNoOfMolecules[0]->Value());
    g.Rows = int16_t(c.HScrNoOfMolecules[1]->Value());
    for (const auto& [box, field] : checks(c))
        g.*field = box->isChecked();
    g.PhaseChanges = c.ChkPhaseChanges->isChecked();
    g.Speed = pace;
    g.MeasureTemperatures = m.Temperatures;
    g.MeasureSeconds = m.Seconds;
    return g;
}

void MicroViewSettings::Apply(MicroViewControls& c, const GasExperiment& g)
{
    // The temperature's range first, so the bar can take a temperature below the gas's.
    c.ChkPhaseChanges->setChecked(g.PhaseChanges);
    c.HScrMass->setValue(g.MoleculesMass);
    c.HScrRadius->setValue(g.Radius);
    c.HScrTemp->setValue(g.Temperature);
    c.HScrdt->setValue(g.TimeStepHundredths);
    c.HScrNoOfMolecules[0]->setValue(g.Columns);
    c.HScrNoOfMolecules[1]->setValue(g.Rows);
    // setChecked signals only a change of state, so a box that already matches the experiment sets
    // off no handler.
    for (const auto& [box, field] : checks(c))
        box->setChecked(g.*field);
}

MeasurementWorksheet::Shown MicroViewSettings::Worksheet(const Gas& sample, const ImageSurface& box,
                                                         const MeasurementState& m)
{
    // The last measurement is lent as a raw pointer, which is null before the first one; `m` stays
    // its owner.
    return MeasurementWorksheet::Shown::Of(m.Last.get(), GasSetup::Of(sample),
                                           QSizeF(box.ScaleWidth(), box.ScaleHeight()), m.Temperatures, m.Seconds);
}

void MicroViewSettings::Save(QWidget* parent, const GasExperiment& gas)
{
    // Only the gas part is filled in; the rest of the experiment keeps its initial values.
    Experiment e;
    e.Gas = gas;
    ExperimentFiles::Save(parent, e);
}

void MicroViewSettings::PrintWorksheet(QWidget* parent, const Gas& sample, const ImageSurface& box,
                                       const MeasurementState& measurement, bool pdf)
{
    const MeasurementWorksheet::Shown shown = Worksheet(sample, box, measurement);
    // The lambda holds `shown` by reference, so it may run only while this function has not
    // returned.
    const auto draw = [&shown](QPagedPaintDevice& device) { MeasurementWorksheet::Draw(shown, device); };
    WorksheetPrinting::Output(parent, MeasurementWorksheet::FileName(), draw, pdf);
}

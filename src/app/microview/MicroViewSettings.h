#pragma once
#include "app/microview/frmMeasure.h"
#include "core/experiment/Experiment.h"
#include "core/microview/MeasurementWorksheet.h"

class Gas;
class ImageSurface;
class QWidget;
struct MicroViewControls;

/// The Microscopic View's settings as an experiment keeps them: read from its controls, and set
/// on them as the user would set them, so every value reaches the samples through its
/// control's own handler.
namespace MicroViewSettings {

/// The controls' values, the pace `pace` and what the measurement measures.
GasExperiment Read(const MicroViewControls& controls, SimulationSpeed::Pace pace, const MeasurementState& measurement);
/// Sets the scroll bars and the drawing options; the pace and the measurement are the caller's.
void Apply(MicroViewControls& controls, const GasExperiment& gas);
/// The worksheet of the view's last measurement or, before one, of the gas of `sample` on
/// boxes of `box`'s size at the temperatures the measurement would measure.
MeasurementWorksheet::Shown Worksheet(const Gas& sample, const ImageSurface& box, const MeasurementState& measurement);
/// Saves the settings as an experiment file.
void Save(QWidget* parent, const GasExperiment& gas);
/// That worksheet on the printer, or as a PDF (`pdf`, or where no printer is set up).
void PrintWorksheet(QWidget* parent, const Gas& sample, const ImageSurface& box, const MeasurementState& measurement,
                    bool pdf);

} // namespace MicroViewSettings

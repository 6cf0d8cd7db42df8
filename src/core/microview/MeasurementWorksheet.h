#pragma once
#include "core/model/GasSetup.h"

#include <QCoreApplication>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class ForceMeasurement;
class QPagedPaintDevice;

/// The printed worksheet of the Microscopic View's measurement, one page: the gas, an empty
/// column for the pupil's prediction of the force at each temperature, the table of the forces
/// measured with their errors and best lines through 0, the plot at print resolution, and two
/// questions. Before a measurement the table's forces are left to fill in.
class MeasurementWorksheet {
    Q_DECLARE_TR_FUNCTIONS(MeasurementWorksheet)
public:
    /// What the measurement window shows.
    struct Shown {
        /// The gas measured and the box its samples run in (twips).
        GasSetup Gas;
        QSizeF Box;
        /// The temperatures asked for (kelvin) and the simulated time at each (seconds).
        std::vector<int16_t> Temperatures;
        double Seconds = 0;
        /// The measurement made, or none yet.
        const ForceMeasurement* Measurement = nullptr;
        /// The plot's size in the window, in pixels.
        QSizeF PlotSize{624, 280};

        /// A measurement made (`last`) shows its own gas, box and list; before one, what is asked.
        static Shown Of(const ForceMeasurement* last, const GasSetup& gas, QSizeF box,
                        const std::vector<int16_t>& temperatures, double seconds);
    };

    static void Draw(const Shown& shown, QPagedPaintDevice& device);
    static QStringList Questions();
    /// The suggested name of its PDF.
    static QString FileName();
};

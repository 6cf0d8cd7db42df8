#pragma once
#include "core/experiment/Experiment.h"
#include "core/introduction/CollisionExport.h"
#include "core/introduction/CollisionWorksheet.h"

#include <QCoreApplication>
#include <cstdint>

class CollisionLab;
class CollisionRecord;
class QWidget;

/// The save buttons below the collision picture: each asks for a file, in the folder saved to
/// last (the user's documents at first), writes what the dialog names whole or not at all and
/// nothing else, and says on the status line what was saved or in a message box why not.
class CollisionFiles {
    Q_DECLARE_TR_FUNCTIONS(CollisionFiles)
public:
    /// The recorded run and, after it in the same file, the results table at its end, as CSV.
    static void SaveData(QWidget* parent, CollisionLab& lab, const CollisionRecord& record, int16_t page);
    /// The whole laboratory as PNG: the picture with its graphs and the results table, drawn at
    /// twice its size on screen.
    static void SavePicture(QWidget* parent, CollisionLab& lab, const CollisionExport::Shown& shown);
    /// The laboratory's set-up as an experiment file.
    static void SaveExperiment(QWidget* parent, const LaboratoryExperiment& experiment);
    /// The run's worksheet on the printer, or as a PDF (`pdf`, or where no printer is set up).
    static void PrintWorksheet(QWidget* parent, CollisionLab& lab, const CollisionWorksheet::Shown& shown, bool pdf);
};

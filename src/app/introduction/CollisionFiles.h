#pragma once
#include "core/introduction/CollisionExport.h"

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
};

#pragma once
#include <QCoreApplication>
#include <cstdint>

class CollisionLab;
class CollisionRecord;
class QImage;
class QWidget;

/// The save buttons below the collision picture: each asks for a file in the user's documents,
/// writes it whole or not at all, and says on the status line what was saved or in a message
/// box why not.
class CollisionFiles {
    Q_DECLARE_TR_FUNCTIONS(CollisionFiles)
public:
    /// The recorded run and the results table at its end, as two CSV files side by side.
    static void SaveData(QWidget* parent, CollisionLab& lab, const CollisionRecord& record, int16_t page);
    /// The picture with its graphs, as PNG.
    static void SavePicture(QWidget* parent, const QImage& picture, int16_t page);
};

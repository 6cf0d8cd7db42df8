#pragma once
#include "core/introduction/CollisionExport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

class CollisionLab;
class QPagedPaintDevice;

/// The printed worksheet of a laboratory run, one page: the page's title, the set-up, empty
/// columns for the pupil's prediction of the velocities, momenta and kinetic energies after the
/// collision, the results table, the picture with its graphs drawn at print resolution, and two
/// questions about the page. Before a run the results' "after" cells are left to fill in.
class CollisionWorksheet {
    Q_DECLARE_TR_FUNCTIONS(CollisionWorksheet)
public:
    /// The laboratory as the window shows it.
    struct Shown {
        /// The page of the book, and its title (the picture's frame caption).
        int16_t Unit = 3, Page = 2;
        QString Title;
        /// The picture, its graphs and bodies as the window has them.
        CollisionExport::Shown Picture;
        /// A run has been made, so the results after the collision are known.
        bool Ran = false;
    };

    /// Draws the worksheet of `lab`'s last prediction on the page of `device`; answers how far down
    /// the printable area it drew, in millimetres.
    static double Draw(CollisionLab& lab, const Shown& shown, QPagedPaintDevice& device);
    /// The questions the worksheet asks on `page` for a coefficient of restitution `e`.
    static QStringList Questions(int16_t page, float e);
    /// The suggested name of its PDF.
    static QString FileName(int16_t page);
};

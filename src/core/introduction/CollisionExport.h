#pragma once
#include "core/introduction/CollisionDisplay.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

class CollisionGraphs;
class CollisionLab;
class CollisionRecord;

/// What the laboratory's save buttons write: the run's data with its results table, as one
/// CSV file, and a picture of the whole laboratory, drawn afresh at twice its size on screen.
class CollisionExport {
public:
    /// The laboratory as the window shows it.
    struct Shown {
        int16_t Page = 2;
        CollisionDisplay Display;
        /// The picture's background colour.
        Color BackColor = 0;
        /// A run has ended, so the side view shows its graphs.
        bool RunFinished = false;
        /// The time the bodies stand at, and the time cursor's (NaN without one), in seconds.
        float ShownTime = 0;
        float CursorTime = 0;
        /// The graphs of the window's picture: which ones, enlarged or not.
        const CollisionGraphs* Graphs = nullptr;
        /// The picture's size in the window's pixels, their device pixels each, and the twips
        /// each takes across and down.
        QSize PictureSize;
        double PixelRatio = 1;
        double TwipsX = 15, TwipsY = 15;
        /// The results table as the window shows it, and its font.
        QString Results;
        QFont ResultsFont;
    };

    /// The run's ticks, a line left empty, then the results table at the run's last tick.
    static QString DataCsv(CollisionLab& lab, const CollisionRecord& record);

    /// The picture with its bodies, arrows, legend and graphs above the results table, on a
    /// white page, at `scale` times the window's pixels.
    static QImage Picture(CollisionLab& lab, const Shown& shown, double scale = 2);
};

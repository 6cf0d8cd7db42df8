#pragma once
#include "core/experiment/ExperimentFile.h"

#include <QCoreApplication>
#include <QString>

/// The experiments shipped with the program, each a file of the experiment format among its
/// resources, with a title in the current language: the laboratory's equal masses head-on,
/// heavy on light, light on heavy, plastic (e = 0), partly elastic (e = 0.5) and a 30° oblique
/// collision, and the gas cold and hot side by side in the measurement of force against
/// temperature.
class ReadySetUps {
    Q_DECLARE_TR_FUNCTIONS(ReadySetUps)
public:
    static constexpr int Count = 7;

    /// The title of set-up `index` (0 to Count - 1), in the current language.
    static QString Title(int index);
    /// Its file among the resources, ":/experiments/<name>.nimbulo".
    static QString Path(int index);
    /// Its experiment, read and checked as any file is.
    static ExperimentReading Read(int index);
};

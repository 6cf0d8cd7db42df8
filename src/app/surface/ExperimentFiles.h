#pragma once
#include "core/experiment/Experiment.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

/// Experiment files through the file dialogs: what a file holds, or in a message box why it
/// was refused (nothing of the open views changes then); and an experiment saved whole or not
/// at all, with the extension added when the name has none.
class ExperimentFiles {
    Q_DECLARE_TR_FUNCTIONS(ExperimentFiles)
public:
    /// Asks for a file and reads it; none when cancelled or refused.
    static std::optional<Experiment> AskAndRead(QWidget* parent);
    /// Reads the file at `path`; none, after saying why, when it is refused.
    static std::optional<Experiment> Read(QWidget* parent, const QString& path);
    /// Asks where, suggesting `name` in the folder saved to last, and saves `experiment`.
    static void Save(QWidget* parent, const Experiment& experiment);
    /// The dialogs' filter: "Nimbulo experiments (*.nimbulo)".
    static QString Filter();
};

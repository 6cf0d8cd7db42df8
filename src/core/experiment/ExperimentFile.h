#pragma once
#include "core/experiment/Experiment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

/// What reading an experiment file gave: the experiment, or the field at fault and why.
struct ExperimentReading {
    std::optional<Experiment> Value;
    /// The field at fault as the file names it ("laboratory.body1.mass"); empty when the fault
    /// is the file's as a whole (too large, not JSON).
    QString Field;
    /// Why, as the end of a sentence ("must be a whole number from 1 to 999, not 1000").
    QString Problem;

    bool Ok() const { return Value.has_value(); }
    /// The whole message for the user, in the current language.
    QString Message() const;
};

/// The program's experiment files: small, human-readable JSON, versioned, one extension. The
/// laboratory's set-up and the Microscopic View's settings go in sections of their own, either
/// or both. Reading checks every field against what the options dialog and the view's controls
/// accept and refuses the whole file at the first field that is missing, of the wrong kind or
/// out of range, at an unknown field, a damaged, oversized or newer file; it never half-reads.
class ExperimentFile {
    Q_DECLARE_TR_FUNCTIONS(ExperimentFile)
public:
    /// The value of the file's "format" field.
    static constexpr const char* FormatName = "Nimbulo experiment";
    /// The format version this program writes and the newest it reads.
    static constexpr int Version = 1;
    /// The files' extension, without the dot, and their MIME type.
    static constexpr const char* Suffix = "nimbulo";
    static constexpr const char* MimeType = "application/x-nimbulo-experiment";
    /// The largest file read, in bytes: a real experiment is under 2 kB.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    /// The file's text: every field, in a fixed order, indented, ending with a line feed.
    static QByteArray Write(const Experiment& experiment);
    /// The name a save suggests: the laboratory's page, the gas, or both.
    static QString SuggestedName(const Experiment& experiment);
    /// Reads a file's bytes.
    static ExperimentReading Parse(const QByteArray& bytes);
    /// Reads the file at `path` without blocking on it (a pipe, a device or a folder is named as
    /// what it is) and no more than `MaxBytes` of it.
    static ExperimentReading Read(const QString& path);
};

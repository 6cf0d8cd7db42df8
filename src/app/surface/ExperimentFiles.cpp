/*
 * Joins the file dialogs, the experiment format and the status line. Opening asks for a path and
 * passes it to Read; saving asks for a path, turns the experiment into bytes and writes them
 * through SafeFile. Both remember the folder and report in the status line only on success, and
 * show a message box on failure.
 */
#include "app/surface/ExperimentFiles.h"

#include "app/surface/MessageBox.h"
#include "app/surface/OpenFileDialog.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/StatusLine.h"
#include "core/experiment/ExperimentFile.h"
#include "core/shell/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

QString ExperimentFiles::Filter()
{
    return tr("Nimbulo experiments (*.%1)").arg(QLatin1String(ExperimentFile::Suffix));
}

std::optional<Experiment> ExperimentFiles::AskAndRead(QWidget* parent)
{
    const QString path = AskOpenFileName(parent, tr("Open experiment"), Filter());
    if (path.isEmpty())
        return std::nullopt;
    return Read(parent, path);
}

std::optional<Experiment> ExperimentFiles::Read(QWidget* parent, const QString& path)
{
    Q_UNUSED(parent);
    const ExperimentReading r = ExperimentFile::Read(path);
    if (!r.Ok()) {
        MsgBox(QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + r.Message(), MsgButtons::OK, MsgIcon::Critical,
               tr("Open experiment"));
        return std::nullopt;
    }
    // Reached only after a good read, so a refused file leaves the remembered folder alone.
    RememberSaveFolder(path);
    SetStatusText(tr("Opened %1").arg(QDir::toNativeSeparators(path)));
    return r.Value;
}

void ExperimentFiles::Save(QWidget* parent, const Experiment& experiment)
{
    // An empty experiment ends here, before any dialog or message.
    if (experiment.IsEmpty())
        return;
    QString path =
        AskSaveFileInLastFolder(parent, tr("Save experiment"), ExperimentFile::SuggestedName(experiment), Filter());
    if (path.isEmpty())
        return;
    // "lesson" is meant as "lesson.nimbulo": the program opens its files by their extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(ExperimentFile::Suffix);
    const QByteArray bytes = ExperimentFile::Write(experiment);
    // A short write counts as a failure: 500 of 800 bytes taken makes the callback return false.
    const QString problem =
        SafeFile::Write(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, tr("Save experiment"));
        return;
    }
    RememberSaveFolder(path);
    SetStatusText(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

/*
 * Carries out the save and print commands of the collision laboratory. SaveData and SavePicture
 * follow one path: ask for a file name, stop quietly when the user cancels, prepare the whole
 * content, then hand a writing function to Save, which reports the outcome. SaveExperiment and
 * PrintWorksheet pass their work on to the shared experiment and printing helpers.
 */
#include "app/introduction/CollisionFiles.h"

#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRecord.h"
#include "core/introduction/CollisionResults.h"
#include "core/introduction/CollisionRun.h"
#include "core/shell/SafeFile.h"

#include <functional>

#include "app/surface/ExperimentFiles.h"
#include "app/surface/MessageBox.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/StatusLine.h"
#include "app/surface/WorksheetPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

/// Writes through `write` (an empty answer on success, else why not); says what was saved, or
/// why not in a box titled `title`, and remembers the folder of a file saved.
void Save(const QString& path, const QString& title, const std::function<QString()>& write)
{
    // The write comes first, so the folder is remembered and the status line changed only after a
    // success; a failure leaves both as they were.
    const QString problem = write();
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, title);
        return;
    }
    RememberSaveFolder(path);
    SetStatusText(CollisionFiles::tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

void CollisionFiles::SaveData(QWidget* parent, CollisionLab& lab, const CollisionRecord& record, int16_t page)
{
    // With nothing recorded the dialog does not even open.
    if (record.IsEmpty())
        return;
    const QString name = CollisionRun::DataFileName(page, lab.Restitution());
    const QString path = AskSaveFileInLastFolder(parent, tr("Save data"), name, tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    // One file, the one named: nothing beside it is written or replaced.
    const QString text = CollisionExport::DataCsv(lab, record);
    // The lambda holds references to locals, which works because Save calls it before returning.
    Save(path, tr("Save data"), [&] { return SafeFile::WriteText(path, text); });
}

void CollisionFiles::SavePicture(QWidget* parent, CollisionLab& lab, const CollisionExport::Shown& shown)
{
    const QString path = AskSaveFileInLastFolder(parent, tr("Save picture"), CollisionRun::PictureFileName(shown.Page),
                                                 tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    // Drawn only once a file is chosen, so a cancelled dialog costs no drawing.
    const QImage picture = CollisionExport::Picture(lab, shown);
    Save(path, tr("Save picture"), [&] { return SafeFile::WriteImage(path, picture); });
}

void CollisionFiles::SaveExperiment(QWidget* parent, const LaboratoryExperiment& experiment)
{
    Experiment e;
    e.Laboratory = experiment;
    ExperimentFiles::Save(parent, e);
}

void CollisionFiles::PrintWorksheet(QWidget* parent, CollisionLab& lab, const CollisionWorksheet::Shown& shown,
                                    bool pdf)
{
    // Refers to lab and shown instead of copying them, so both must outlive the drawing.
    const auto draw = [&lab, &shown](QPagedPaintDevice& device) { CollisionWorksheet::Draw(lab, shown, device); };
    WorksheetPrinting::Output(parent, CollisionWorksheet::FileName(shown.Page), draw, pdf);
}

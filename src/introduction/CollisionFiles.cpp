/*
 * Exports a run as text tables or as a picture: each save asks for a path, writes through SafeFile
 * and reports the outcome. The writers hand back a problem text, and an empty one means success.
 * Failure goes to a message box and success to the status line, while a cancelled dialog ends the
 * save silently.
 */
#include "introduction/CollisionFiles.h"

#include "introduction/CollisionLab.h"
#include "introduction/CollisionRecord.h"
#include "introduction/CollisionResults.h"
#include "introduction/CollisionRun.h"
#include "introduction/SafeFile.h"

#include "shell/StatusLine.h"
#include "surface/MessageBox.h"
#include "surface/SaveFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

void CollisionFiles::SaveData(QWidget* parent, CollisionLab& lab, const CollisionRecord& record, int16_t page)
{
    if (record.IsEmpty())
        return;
    const QString name = CollisionRun::DataFileName(page, lab.Restitution());
    const QString path = AskSaveFileInDocuments(parent, tr("Save data"), name, tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    QString problem = SafeFile::WriteText(path, record.Csv());
    // Follows the path the user chose, not the suggested name, so the second file goes with a
    // renamed first one.
    const QString tablePath = CollisionRun::ResultsPathBeside(path);
    if (problem.isEmpty()) {
        // The table is taken at the last recorded time; with 5 rows that is row 4. The empty check
        // above keeps this index from being -1.
        const CollisionResults table = CollisionResults::At(lab, record.Row(record.Count() - 1).T);
        problem = SafeFile::WriteText(tablePath, table.Csv());
    }
    // Covers both writes: if only the table failed, the data file has already been written.
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, tr("Save data"));
        return;
    }
    SetStatusText(tr("Saved %1 and %2").arg(QDir::toNativeSeparators(path), QFileInfo(tablePath).fileName()));
}

void CollisionFiles::SavePicture(QWidget* parent, const QImage& picture, int16_t page)
{
    const QString path
        = AskSaveFileInDocuments(parent, tr("Save picture"), CollisionRun::PictureFileName(page), tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    const QString problem = SafeFile::WriteImage(path, picture);
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, tr("Save picture"));
        return;
    }
    SetStatusText(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

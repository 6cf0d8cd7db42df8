#include "introduction/CollisionFiles.h"

#include "introduction/CollisionLab.h"
#include "introduction/CollisionRecord.h"
#include "introduction/CollisionResults.h"
#include "introduction/CollisionRun.h"
#include "shell/SafeFile.h"

#include <functional>

#include "shell/StatusLine.h"
#include "surface/MessageBox.h"
#include "surface/SaveFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

namespace {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

/// A file name from the save dialog, suggested in the folder saved to last.
QString AskSavePath(QWidget* parent, const QString& title, const QString& defaultName, const QString& filter)
{
    return AskSaveFileName(parent, title, QDir(CollisionFiles::Folder()).filePath(defaultName), filter);
}

/// Writes through `write` (an empty answer on success, else why not); says what was saved, or
/// why not in a box titled `title`, and remembers the folder of a file saved.
void Save(const QString& path, const QString& title, const std::function<QString()>& write)
{
    const QString problem = write();
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, title);
        return;
    }
    lastFolder() = QFileInfo(path).absolutePath();
    SetStatusText(CollisionFiles::tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

QString CollisionFiles::Folder()
{
    if (!lastFolder().isEmpty() && QDir(lastFolder()).exists())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void CollisionFiles::SaveData(QWidget* parent, CollisionLab& lab, const CollisionRecord& record, int16_t page)
{
    if (record.IsEmpty())
        return;
    const QString name = CollisionRun::DataFileName(page, lab.Restitution());
    const QString path = AskSavePath(parent, tr("Save data"), name, tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    // One file, the one named: nothing beside it is written or replaced.
    const QString text = CollisionExport::DataCsv(lab, record);
    Save(path, tr("Save data"), [&] { return SafeFile::WriteText(path, text); });
}

void CollisionFiles::SavePicture(QWidget* parent, CollisionLab& lab, const CollisionExport::Shown& shown)
{
    const QString path = AskSavePath(parent, tr("Save picture"), CollisionRun::PictureFileName(shown.Page),
                                     tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    const QImage picture = CollisionExport::Picture(lab, shown);
    Save(path, tr("Save picture"), [&] { return SafeFile::WriteImage(path, picture); });
}

/*
 * Answers where to save a file, through the replacement function when one is set and otherwise
 * through the dialog. The folder remembered by RememberSaveFolder is kept in memory and steers
 * later suggestions through SaveFolder(). Asking for a name does not update it, so the caller must
 * do that.
 */
#include "app/surface/SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
std::function<QString(const QString&, const QString&)>& responder()
{
    static std::function<QString(const QString&, const QString&)> r;
    return r;
}

QString& lastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void SetSaveFileResponder(std::function<QString(const QString&, const QString&)> r) { responder() = std::move(r); }

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter)
{
    if (responder())
        return responder()(title, suggestedPath);
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}

QString AskSaveFileInLastFolder(QWidget* parent, const QString& title, const QString& defaultName,
                                const QString& filter)
{
    return AskSaveFileName(parent, title, QDir(SaveFolder()).filePath(defaultName), filter);
}

QString SaveFolder()
{
    // The remembered folder starts empty and may have been deleted since, so it is checked at each
    // call.
    if (!lastFolder().isEmpty() && QDir(lastFolder()).exists())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Keeps the folder part, so /data/run/a.txt leaves /data/run.
void RememberSaveFolder(const QString& path) { lastFolder() = QFileInfo(path).absolutePath(); }

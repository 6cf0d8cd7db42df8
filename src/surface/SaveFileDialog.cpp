/*
 * Asks where to save a file, either through Qt's dialog or through a responder installed
 * beforehand, which then answers without a window.
 */
#include "surface/SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
std::function<QString(const QString&, const QString&)>& responder()
{
    // Built at first use, so a responder can be set however early.
    static std::function<QString(const QString&, const QString&)> r;
    return r;
}
} // namespace

void SetSaveFileResponder(std::function<QString(const QString&, const QString&)> r) { responder() = std::move(r); }

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter)
{
    // The responder sees neither parent nor filter.
    if (responder())
        return responder()(title, suggestedPath);
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}

QString AskSaveFileInDocuments(QWidget* parent, const QString& title, const QString& defaultName, const QString& filter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A folder that is named but absent counts as missing.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return AskSaveFileName(parent, title, QDir(folder).filePath(defaultName), filter);
}

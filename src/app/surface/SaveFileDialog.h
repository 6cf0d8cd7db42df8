#pragma once
#include <QString>
#include <functional>

class QWidget;

/// Asks where to save a file, with the platform's save dialog: answers the chosen path, or an
/// empty text when the user cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter);

/// The same, suggesting `defaultName` in `SaveFolder()`.
QString AskSaveFileInLastFolder(QWidget* parent, const QString& title, const QString& defaultName,
                                const QString& filter);

/// Where a save dialog opens: the folder a file was saved to last, or at first the user's
/// documents (their home when there is none).
QString SaveFolder();
/// Remembers the folder of `path`, a file just saved, for the next save dialog.
void RememberSaveFolder(const QString& path);

/// Answers save dialogs without a person (tests): gets the title and the suggested path, returns
/// the path or an empty text for Cancel. An empty function restores the real dialog.
void SetSaveFileResponder(std::function<QString(const QString& title, const QString& suggestedPath)> responder);

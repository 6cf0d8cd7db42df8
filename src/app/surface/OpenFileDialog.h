#pragma once
#include <QString>
#include <functional>

class QWidget;

/// Asks which file to open, with the platform's open dialog, in the folder a file was saved to
/// or opened from last: answers the chosen path, or an empty text when the user cancelled.
QString AskOpenFileName(QWidget* parent, const QString& title, const QString& filter);

/// Answers open dialogs without a person (tests): gets the title and returns the path, or an
/// empty text for Cancel. An empty function restores the real dialog.
void SetOpenFileResponder(std::function<QString(const QString& title)> responder);

#pragma once
#include <QString>

class QLabel;

/// The main window's status label `lblStatusLine`; while no main window exists (a dialog
/// tested alone), a hidden stand-in label that keeps the text.
QLabel* lblStatusLine();
/// Makes `label` the status label (the main window does this); nullptr goes back to the stand-in.
void SetStatusLineLabel(QLabel* label);
/// Writes a hint on the status line; nothing clears it but the next hint.
void SetStatusText(const QString& text);
QString StatusText();

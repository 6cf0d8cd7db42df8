#pragma once
#include <QPoint>

class QWidget;

/// Places a window in normal state at ((screen width - width) / 2, (screen height - height) / 10)
/// in twips, within whatever holds it; minimised or maximised windows stay where they are.
void CenterForm(QWidget* window);
/// Where `CenterForm` puts `window` (its sub-window frame, for a child of the main window), in
/// its parent's pixels; its present place when it is minimised, maximised or full screen.
QPoint CenteredPlace(const QWidget* window);

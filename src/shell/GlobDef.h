#pragma once
#include <QPoint>
// The window-side procedures shared by the program; the numeric helpers come with them.
#include "shell/FilePath.h"
#include "shell/Numeric.h"

#include <QString>
#include <cstdint>

class QWidget;

/// Places a window in normal state at ((screen width - width) / 2, (screen height - height) / 10)
/// in twips, within whatever holds it; minimised or maximised windows stay where they are.
void CenterForm(QWidget* window);
/// Where `CenterForm` puts `window` (its sub-window frame, for a child of the main window), in
/// its parent's pixels; its present place when it is minimised, maximised or full screen.
QPoint CenteredPlace(const QWidget* window);

// Start-up and the main window's shared procedures.

/// Sets up the application (font, media backend, display check), runs `Main` and the event loop.
int RunProgram(int argc, char** argv);
/// The program's entry: the start-up splash, which hands over to the main window.
void Main();
/// Ends the splash and shows the main window maximised.
void EndSplash();
/// "Are you sure you want to exit ?" with Yes and No; true for Yes.
bool ConfirmExit();
/// "Sorry, feature not yet implemented".
void ShowNotImplemented();
/// The status-line hint of the options dialogs' Ok (0), Cancel (1) and Default values (2).
void ShowOptionsButtonHint(int16_t Index);

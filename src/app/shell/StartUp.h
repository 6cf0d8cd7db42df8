#pragma once
#include <QString>

/// Sets up the application (font, media backend, display check), runs `Main` and the event loop.
int RunProgram(int argc, char** argv);
/// The program's entry: the start-up splash, which hands over to the main window.
void Main();
/// Ends the splash and shows the main window maximised.
void EndSplash();
/// An experiment file the main window opens as soon as it shows: the one named on the command
/// line ("nimbulo lesson.nimbulo"), as a double-click on it starts the program.
void SetStartExperiment(const QString& path);

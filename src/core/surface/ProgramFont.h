#pragma once
#include <QFont>

/// Bold 8.25 pt sans-serif with Greek glyphs: "MS Sans Serif" where it exists, else a close one;
/// larger by the display size's factor. Every window writes in it, and what is measured for a
/// window is measured in it.
QFont ProgramFont();

#pragma once
#include <QString>

/// Chooses the media backend for the process: the program, every test and every benchmark call
/// it before their application object exists, so that all of them play clips the same way.
/// FFmpeg is the one backend the clip window is made and tested with; any other value of
/// QT_MEDIA_BACKEND (empty, "gstreamer", a misspelling) is replaced by it with a one-line notice
/// on stderr, since the other backends crash or abort inside the media library on machines
/// without their plugins. Returns the backend chosen, or an empty string when none is installed;
/// the clip window then says so and everything else works.
QString SelectMediaBackend();

/// The backend SelectMediaBackend chose; empty when there is none (or it was never called).
QString MediaBackend();

/// Keeps the media libraries' chatter out of the terminal: their codec listings, hardware probes
/// and decoding complaints go to the "nimbulo.media" logging category, off unless enabled with
/// QT_LOGGING_RULES="nimbulo.media.debug=true"; their fatal errors stay warnings. Called once the
/// backend is loaded.
void QuietMediaLibraries();

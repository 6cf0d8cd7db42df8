#pragma once

/// Keeps Qt's note that it uses a runtime folder of its own out of sight. Without XDG_RUNTIME_DIR
/// (a virtual display run as root, as the program advises where there is no display, or a build
/// step) Qt gives it on every start; nothing is wrong. Every other message, that folder's own
/// problems included, goes on to the handler that was there before.
class QuietMessages {
public:
    /// Call once, before the application object is made.
    static void Install();
};

#pragma once

/// Keeps two of Qt's notes out of sight, where nothing is wrong that the program could mend:
/// that it uses a runtime folder of its own (without XDG_RUNTIME_DIR, as under a virtual display
/// run as root, which the program advises where there is no display, or in a build step, Qt gives
/// it on every start), and, on a system with no font at all, that a menu item's font has no
/// size. Every other message, that folder's own problems included, goes on to the handler that
/// was there before.
class QuietMessages {
public:
    /// Call once, before the application object is made.
    static void Install();
};

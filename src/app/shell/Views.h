#pragma once

/// Tells the main window how to make each of its three views.
void RegisterViews();

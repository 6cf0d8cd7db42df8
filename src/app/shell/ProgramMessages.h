#pragma once

/// "Are you sure you want to exit ?" with Yes and No; true for Yes.
bool ConfirmExit();
/// "Sorry, feature not yet implemented".
void ShowNotImplemented();

#pragma once
#include <vector>

class QWidget;

/// Room for texts that a language makes longer than the design allowed. The layouts are in
/// twips with fixed places; a row whose texts all fit keeps its designed places exactly.
namespace TextFit {

/// Pixels a label, button, check or option box needs to show its whole text.
int NeededWidth(const QWidget* w);
/// Whether `w` shows its whole text at its present width (true for a control without text).
bool Fits(const QWidget* w);

/// A row of controls, left to right, at the places of the design (remembered on the first
/// call). When a text does not fit, its control takes the width it needs; `stretch` (may be
/// null), then the room other controls of the row have to spare, then the gaps give it, so the
/// row keeps its left and right edges. Answers whether every text of the row now fits.
bool FitRow(const std::vector<QWidget*>& row, QWidget* stretch = nullptr);

/// Forgets the design place remembered for `w`: its present place is the design from the next
/// `FitRow` on (after the window was laid out again at another size).
void ForgetDesign(QWidget* w);

} // namespace TextFit

#pragma once
#include <QList>

class QWidget;

namespace Toolkit {

/// Makes a window usable from the keyboard and by assistive technology:
/// - every control gets an accessible name from its caption or text (without the "&" of its
///   access key), or from its object name when it has no caption, and an accessible description
///   from its tooltip;
/// - the Tab order follows reading order: top to bottom, then left to right, by position in the
///   window, the controls of a frame together where the frame stands;
/// - the program's own scroll bars take the focus from Tab, and read-only text areas pass Tab on.
/// Names, descriptions and the order are renewed whenever the window is shown or resized, since
/// windows place their controls then. Names set by hand are kept.
void ApplyAccessibility(QWidget* window);

/// The controls of `window` in reading order, as Tab visits them (for tests and the helper).
QList<QWidget*> ReadingOrder(QWidget* window);

} // namespace Toolkit

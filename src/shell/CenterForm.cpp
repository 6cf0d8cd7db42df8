#include "shell/GlobDef.h"

#include "surface/Toolkit.h"

#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>

void CenterForm(QWidget* window)
{
    if (!window)
        return;
    // A child window of the main window moves as its sub-window frame.
    QWidget* w = window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        w = sub;
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect frame = w->isWindow() ? w->frameGeometry() : w->geometry();
    const float width = float(Toolkit::TwipsX(frame.width()));
    const float height = float(Toolkit::TwipsY(frame.height()));
    // A window larger than the screen starts at its top left corner, where its caption and
    // the controls along its left edge can be reached, rather than above or left of it.
    const float left = std::max(0.0f, (Toolkit::ScreenWidth() - width) / 2);
    const float top = std::max(0.0f, (Toolkit::ScreenHeight() - height) / 10);
    w->move(Toolkit::PixelsX(left), Toolkit::PixelsY(top));
}

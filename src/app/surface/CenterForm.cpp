#include "app/surface/CenterForm.h"

#include "app/surface/Toolkit.h"

#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>

namespace {
// The window that moves: a child window of the main window moves as its sub-window frame.
QWidget* MovedWindow(const QWidget* window)
{
    QWidget* w = const_cast<QWidget*>(window);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        w = sub;
    return w;
}
} // namespace

QPoint CenteredPlace(const QWidget* window)
{
    const QWidget* w = MovedWindow(window);
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return w->pos();
    const QRect frame = w->isWindow() ? w->frameGeometry() : w->geometry();
    const float width = float(Toolkit::TwipsX(frame.width()));
    const float height = float(Toolkit::TwipsY(frame.height()));
    // A window larger than the screen starts at its top left corner, where its caption and
    // the controls along its left edge can be reached, rather than above or left of it.
    const float left = std::max(0.0f, (Toolkit::ScreenWidth() - width) / 2);
    const float top = std::max(0.0f, (Toolkit::ScreenHeight() - height) / 10);
    return QPoint(Toolkit::PixelsX(left), Toolkit::PixelsY(top));
}

void CenterForm(QWidget* window)
{
    if (!window)
        return;
    QWidget* w = MovedWindow(window);
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    w->move(CenteredPlace(window));
}

/*
 * Turns the raw mouse events of watched controls into signals that carry an index. The table
 * filled by watch tells the event filter which index a control has, and objects outside it are
 * ignored.
 */
#include "app/surface/ControlEvents.h"

#include <QMouseEvent>
#include <QWidget>

void ControlEvents::watch(QWidget* control, int index)
{
    m_index.insert(control, index);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    // Without this a later object at the same address would inherit the index.
    connect(control, &QObject::destroyed, this, [this](QObject* o) { m_index.remove(o); });
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = m_index.constFind(watched);
    if (it == m_index.constEnd())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        // A move passed up from a control inside belongs to that control.
        if (w->childAt(e->position().toPoint()) == nullptr)
            emit MouseMove(it.value());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint())
            && w->childAt(e->position().toPoint()) == nullptr)
            emit Click(it.value());
        break;
    }
    default: break;
    }
    // The event is only observed, so the control still handles it.
    return false;
}

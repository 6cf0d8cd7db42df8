#pragma once
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

// QTest::mouseMove without a button held moves the real pointer. Offscreen the move arrives at
// once; on a real display the server sends it back later, so this waits until a widget of the
// window has seen the pointer arrive there (or a second has passed).
inline void MovePointer(QWidget* w, QPoint at)
{
    const QPoint target = w->mapToGlobal(at);
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || QCursor::pos() == target) {
        QTest::mouseMove(w, at);
        QCoreApplication::processEvents();
        return;
    }
    struct Arrival : QObject {
        QWidget* window;
        QPoint target;
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
                auto* receiver = qobject_cast<QWidget*>(o);
                const auto* point = static_cast<QSinglePointEvent*>(e);
                if (receiver && receiver->window() == window && point->globalPosition().toPoint() == target)
                    seen = true;
            }
            return false;
        }
    } arrival;
    arrival.window = w->window();
    arrival.target = target;
    qApp->installEventFilter(&arrival);
    QTest::mouseMove(w, at);
    // Should it never come, the check that follows the move in the test says so.
    [[maybe_unused]] const bool arrived = QTest::qWaitFor([&] { return arrival.seen; }, 1000);
    qApp->removeEventFilter(&arrival);
    QCoreApplication::processEvents();
}

/*
 * Shows readings from the event filter just before the watched window repaints, with two
 * single-shot timers as the fallback when no repaint comes. Request marks the texts as pending and
 * arms the timers; the owner's callbacks must lead to IndicatorsShown and LabelsShown, which
 * disarm them.
 */
#include "app/microview/ReadingsPacer.h"

#include "app/surface/PictureBox.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

ReadingsPacer::ReadingsPacer(QWidget* view, int labelInterval, std::function<void()> showIndicators,
                             std::function<void()> showLabels)
    : QObject(view), m_view(view), m_labelInterval(labelInterval), m_showIndicators(std::move(showIndicators)),
      m_showLabels(std::move(showLabels))
{
    m_labelFrame = new QTimer(this);
    m_labelFrame->setSingleShot(true);
    m_labelFrame->setInterval(2 * labelInterval);
    m_indicatorFrame = new QTimer(this);
    m_indicatorFrame->setSingleShot(true);
    m_indicatorFrame->setInterval(2 * PictureBox::FrameInterval);
    connect(m_labelFrame, &QTimer::timeout, this, [this] { m_showLabels(); });
    connect(m_indicatorFrame, &QTimer::timeout, this, [this] { m_showIndicators(); });
}

void ReadingsPacer::Request()
{
    m_labelsPending = true;
    // A running timer is left alone: restarting it at each tick would keep putting off its
    // timeout.
    if (!m_labelFrame->isActive())
        m_labelFrame->start();
    if (!m_indicatorFrame->isActive())
        m_indicatorFrame->start();
}

void ReadingsPacer::IndicatorsShown() { m_indicatorFrame->stop(); }

void ReadingsPacer::LabelsShown()
{
    // Restarting the clock here spaces the texts whichever path showed them.
    m_labelFrame->stop();
    m_labelClock.start();
    m_labelsPending = false;
}

void ReadingsPacer::Stop()
{
    m_labelFrame->stop();
    m_indicatorFrame->stop();
}

void ReadingsPacer::WatchPaintingWindow()
{
    QWidget* top = m_view->window();
    if (top == m_paintingWindow)
        return;
    // The QPointer turns null if the old window was destroyed, so no filter is removed from a dead
    // object.
    if (m_paintingWindow)
        m_paintingWindow->removeEventFilter(this);
    m_paintingWindow = top;
    top->installEventFilter(this);
}

bool ReadingsPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == m_paintingWindow) {
        m_showIndicators();
        // The clock is invalid until the first showing, which therefore need not wait. With an
        // interval of 200, a frame at 150 ms skips the texts and one at 200 ms writes them.
        if (m_labelsPending && (!m_labelClock.isValid() || m_labelClock.elapsed() >= m_labelInterval))
            m_showLabels();
    }
    return QObject::eventFilter(watched, event);
}

/*
 * Turns raw Qt events of the Introduction's controls into signals by acting as their event filter.
 * The constructor and watchFrame install the filter, eventFilter sorts what arrives by event type,
 * and MouseMove finds the signal by comparing the object's address with the controls' pointers.
 * The filter consumes no event, so the controls still handle their own input.
 */
#include "app/introduction/IntroductionEvents.h"

#include "app/introduction/IntroductionControls.h"

#include "app/surface/HScrollBar.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

// Only a reference to `controls` is kept, so the struct must outlive this watcher.
IntroductionEvents::IntroductionEvents(const IntroductionControls& controls, QObject* parent)
    : QObject(parent), m_controls(controls)
{
    const IntroductionControls& c = controls;
    for (QPushButton* button : c.cmdCommand)
        button->installEventFilter(this);
    // A QPlainTextEdit gets its mouse events on its viewport, so the viewport is watched here and
    // compared in MouseMove.
    QObject* watched[] = {c.txtIntro->viewport(),   c.lblUnit,   c.lblPage,     c.txtUnit,       c.txtPage,
                          c.txtResults->viewport(), c.hsrReplay, c.cmdSaveData, c.cmdSavePicture};
    for (QObject* o : watched)
        o->installEventFilter(this);
}

void IntroductionEvents::watchFrame(QWidget* frame)
{
    m_frame = frame;
    frame->installEventFilter(this);
}

bool IntroductionEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched == m_frame) {
        emit FrameStateChange();
    } else if (event->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Qt gives the position in pixels; it is cut to whole pixels before becoming twips.
        const float x = float(Toolkit::TwipsX(int(me->position().x())));
        const float y = float(Toolkit::TwipsY(int(me->position().y())));
        MouseMove(watched, Toolkit::ButtonsOf(me->buttons()), Toolkit::ShiftOf(me->modifiers()), x, y);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_controls.lblPage) {
        emit lblPageClick();
    }
    // Returning false lets Qt deliver the event to the control as usual.
    return false;
}

void IntroductionEvents::MouseMove(QObject* watched, int button, int shift, float x, float y)
{
    const IntroductionControls& c = m_controls;
    for (int i = 0; i < CommandPanel::Buttons; ++i)
        if (watched == c.cmdCommand[i])
            emit cmdCommandMouseMove(i, button, shift, x, y);
    if (watched == c.txtIntro->viewport())
        emit txtIntroMouseMove(button, shift, x, y);
    else if (watched == c.txtUnit)
        emit txtUnitMouseMove(button, shift, x, y);
    else if (watched == c.txtPage)
        emit txtPageMouseMove(button, shift, x, y);
    else if (watched == c.lblUnit)
        emit lblUnitMouseMove(button, shift, x, y);
    else if (watched == c.txtResults->viewport())
        emit txtResultsMouseMove();
    else if (watched == c.hsrReplay)
        emit hsrReplayMouseMove();
    else if (watched == c.cmdSaveData)
        emit cmdSaveDataMouseMove();
    else if (watched == c.cmdSavePicture)
        emit cmdSavePictureMouseMove();
}

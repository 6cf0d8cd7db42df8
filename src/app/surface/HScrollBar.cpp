#include "app/surface/HScrollBar.h"

#include <QKeyEvent>

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setTracking(false);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::valueChanged, this, &HScrollBar::Change);
    connect(this, &QAbstractSlider::sliderMoved, this, &HScrollBar::Scroll);
}

void HScrollBar::keyPressEvent(QKeyEvent* e)
{
    // A scroll bar inverts its arrow keys for the wheel's sake; on a value bar the right arrow
    // must make the value larger.
    switch (e->key()) {
    case Qt::Key_Right: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_Left: triggerAction(SliderSingleStepSub); break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
}

/*
 * With tracking off, a drag raises Scroll as it moves and Change once it ends.
 */
#include "surface/HScrollBar.h"

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setTracking(false);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::valueChanged, this, &HScrollBar::Change);
    connect(this, &QAbstractSlider::sliderMoved, this, &HScrollBar::Scroll);
}

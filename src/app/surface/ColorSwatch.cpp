/*
 * A label that keeps its colour as a packed number and shows it through its own palette; a picker
 * can replace it.
 */
#include "app/surface/ColorSwatch.h"

#include "app/surface/CommonDialog.h"

#include <QCoreApplication>

ColorSwatch::ColorSwatch(QWidget* parent) : QLabel(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackColor(0);
}

void ColorSwatch::setBackColor(Color c)
{
    m_color = c & 0xFFFFFF;
    QPalette p = palette();
    // Red is the lowest byte: 0x0000FF gives QColor(255, 0, 0).
    const QColor q(m_color & 0xFF, (m_color >> 8) & 0xFF, (m_color >> 16) & 0xFF);
    p.setColor(QPalette::Window, q);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

void ColorSwatch::ChooseColor(CommonDialog& picker)
{
    picker.DialogTitle = QCoreApplication::translate("ColorSwatch", "VOZ Color Selection");
    // It starts from the colour the swatch shows, the one a choice would replace.
    picker.setColor(m_color);
    // Flag 1 makes ShowColor start from the colour just set instead of black.
    picker.Flags = 1;
    if (picker.ShowColor())
        setBackColor(picker.color());
}

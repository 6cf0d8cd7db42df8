#pragma once
// Small helpers shared by the options-dialog tests: find a control by its name, type into a
// text box as a user would, and point at a control.
#include "app/support/MovePointer.h"
#include "app/surface/ColorSwatch.h"
#include "app/surface/TextBox.h"

#include <QAbstractButton>
#include <QtTest>

template <class T>
T* control(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w)
        qWarning("no control named %s", qPrintable(name));
    return w;
}

/// Replaces the text of `box` by typing `text` (an empty text erases it).
inline void retype(TextBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

inline void clickButton(QWidget* window, const QString& name)
{
    QAbstractButton* b = control<QAbstractButton>(window, name);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

/// The pointer moves over `w` at `at` (its centre when not given), through the window system.
inline void pointAt(QWidget* w, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    // Start from outside, so that the move is a move even when the pointer already rests there.
    MovePointer(w->window(), QPoint(1, 1));
    MovePointer(w, at);
}

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

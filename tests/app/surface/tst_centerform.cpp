/*
 * Checks where CenterForm puts a window: half of the spare screen width from the left, but only a
 * tenth of the spare height from the top. The expected values are worked out in twips and turned
 * back into pixels, so that both roundings enter the comparison.
 */
#include "app/surface/CenterForm.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

class tst_CenterForm : public QObject {
    Q_OBJECT
private slots:
    void centerFormTopLevel();
    void centerFormLeavesMinimisedAndMaximised_data();
    void centerFormLeavesMinimisedAndMaximised();
    void centerFormChildWindow();
};

void tst_CenterForm::centerFormTopLevel()
{
    QWidget w;
    w.resize(300, 200);
    w.show();
    // The frame's size counts the window manager's borders, which are known only once the window
    // is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    CenterForm(&w);
    const QRect frame = w.frameGeometry();
    const int expectedLeft = Toolkit::PixelsX((Toolkit::ScreenWidth() - Toolkit::TwipsX(frame.width())) / 2);
    // On a screen 1000 pixels high, a frame of 200 leaves 800, so its top belongs near 80.
    const int expectedTop = Toolkit::PixelsY((Toolkit::ScreenHeight() - Toolkit::TwipsY(frame.height())) / 10);
    QCOMPARE(frame.left(), expectedLeft);
    QCOMPARE(frame.top(), expectedTop);
}

void tst_CenterForm::centerFormLeavesMinimisedAndMaximised_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("minimised") << int(Qt::WindowMinimized);
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
}

void tst_CenterForm::centerFormLeavesMinimisedAndMaximised()
{
    QFETCH(int, state);
    QWidget w;
    w.resize(300, 200);
    w.move(7, 9);
    w.setWindowState(Qt::WindowState(state));
    // Read after the state is set, so that only a move made by CenterForm can fail the comparison.
    const QPoint before = w.pos();
    CenterForm(&w);
    QCOMPARE(w.pos(), before);
}

void tst_CenterForm::centerFormChildWindow()
{
    QMdiArea area;
    area.resize(1200, 900);
    auto* child = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(child);
    sub->resize(400, 300);
    area.show();
    sub->show();
    sub->move(0, 0);
    // Given the inner widget, CenterForm must move the subwindow around it, by the screen's size
    // and not the area's.
    CenterForm(child);
    const int expectedLeft = Toolkit::PixelsX((Toolkit::ScreenWidth() - Toolkit::TwipsX(sub->width())) / 2);
    const int expectedTop = Toolkit::PixelsY((Toolkit::ScreenHeight() - Toolkit::TwipsY(sub->height())) / 10);
    QCOMPARE(sub->pos(), QPoint(expectedLeft, expectedTop));
}

QTEST_MAIN(tst_CenterForm)
#include "tst_centerform.moc"

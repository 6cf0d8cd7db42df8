/*
 * Opens the splash through Main() and checks its geometry, its scroll and the hand-over to the
 * main window. init() runs Main() before each test row, so a row starts with a visible splash and
 * no main window, and cleanup() removes whichever of the two is left. The tests mostly call
 * EffectTimer_Timer() themselves, which moves the scroll by a known number of ticks without
 * waiting; runsOnItsOwnTimer() leaves it to the real timer. Where the splash should be gone, a
 * QPointer watches it and finishDeletes() delivers the pending deletion before the check.
 */
#include "app/about/frmIdentify.h"
#include "app/shell/StartUp.h"
#include "app/shell/MDIMain.h"
#include "app/surface/StatusLine.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The start-up splash: how Main prepares it, how its timer scrolls the credit frame and hands
// over to the main window, and the ways a user can cut it short.
class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Toolkit::ApplyProgramFont(); }
    void init();
    void cleanup();

    void mainPreparesTheSplash();
    void splashHasNoFrame();
    void scrollsHoldsAndHandsOver();
    void clickDuringTheScrollEndsOneSecondLater_data();
    void clickDuringTheScrollEndsOneSecondLater();
    void closingTheSplashEarlyStillOpensTheMainWindow_data();
    void closingTheSplashEarlyStillOpensTheMainWindow();
    void runsOnItsOwnTimer();

private:
    static frmIdentify* splash();
    // deleteLater() takes effect only when the event loop delivers it, and a test function doesn't
    // return there by itself.
    static void finishDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // 0.8 * 4335 = 3468, in the units that PixelsY() converts, not in pixels.
    static constexpr float StartTop = 0.8f * 4335;
};

// Passes over a hidden splash, so the answer is null once it has closed, even while its deletion
// is still pending.
frmIdentify* tst_Startup::splash()
{
    frmIdentify* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmIdentify*>(w); f && f->isVisible())
            found = f;
    return found;
}

void tst_Startup::init()
{
    // Gives the hand-over something to clear: scrollsHoldsAndHandsOver() expects an empty status
    // text.
    SetStatusText(QStringLiteral("left over"));
    Main();
    // When this fails, Qt Test leaves out the test function, so the tests can use splash() without
    // a null check.
    QVERIFY(splash());
}

void tst_Startup::cleanup()
{
    // Deleted rather than closed, because closing the splash opens the main window.
    if (frmIdentify* f = splash()) {
        f->EffectTimer()->stop();
        delete f;
    }
    delete MainWindow();
    finishDeletes();
}

void tst_Startup::mainPreparesTheSplash()
{
    frmIdentify* f = splash();
    QVERIFY(f->windowTitle().isEmpty());
    QCOMPARE(f->height(), Toolkit::PixelsY(3455));
    QCOMPARE(f->width(), Toolkit::PixelsX(6240));
    QCOMPARE(f->FraIdentifyTop(), StartTop);
    // At the lower edge: the frame starts out of sight below the shortened window.
    auto* frame = f->findChild<QWidget*>(QStringLiteral("FraIdentify"));
    // The frame starts at 3468 and the window is 3455 high, so in pixels the two can round to
    // nearly the same value; the 1 allows for that.
    QVERIFY(frame->y() >= f->height() - 1);
    // The memory report and the OK button lie below the cut.
    QVERIFY(f->findChild<QWidget*>(QStringLiteral("lblInfo"))->y() >= f->height());
    QVERIFY(f->findChild<QWidget*>(QStringLiteral("cmdClose"))->y() >= f->height());
    QVERIFY(f->EffectTimer()->isActive());
    QCOMPARE(f->EffectTimer()->interval(), 50);
    QVERIFY(!f->isModal());
    // Main() has already returned here, with the splash up and the main window still to come.
    QVERIFY(!MainWindow());
}

void tst_Startup::splashHasNoFrame()
{
    frmIdentify* f = splash();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // The flag is only a request to the platform; the comparison of the two geometries shows what
    // came of it.
    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    // Neither caption nor border around it: the window's outer edge is its inner edge.
    QTRY_COMPARE(f->frameGeometry(), f->geometry());
}

void tst_Startup::scrollsHoldsAndHandsOver()
{
    QPointer<frmIdentify> f = splash();
    auto* frame = f->findChild<QWidget*>(QStringLiteral("FraIdentify"));
    // (3468 - 50) / 25 rounds up to 137 ticks of scrolling.
    for (int tick = 1; tick <= 136; ++tick) {
        // The loop doesn't go back to the event loop between ticks, so the real timer adds none
        // and each position is exact.
        f->EffectTimer_Timer();
        QCOMPARE(f->FraIdentifyTop(), StartTop - 25 * tick);
        QCOMPARE(f->EffectTimer()->interval(), 50);
    }
    QCOMPARE(frame->y(), Toolkit::PixelsY(StartTop - 25 * 136));
    // After 136 ticks the top is 3468 - 3400 = 68. A full step would pass the end at 43, so tick
    // 137 stops at 50 and lengthens the interval to 1000 ms for the hold.
    f->EffectTimer_Timer();
    QCOMPARE(f->FraIdentifyTop(), 50.0f);
    QCOMPARE(frame->y(), Toolkit::PixelsY(50));
    QCOMPARE(f->EffectTimer()->interval(), 1000);
    QVERIFY(f->EffectTimer()->isActive());
    QVERIFY(f->isVisible());
    QVERIFY(!MainWindow());

    // The tick that ends the hold opens the main window.
    f->EffectTimer_Timer();
    MDIMain* main = MainWindow();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(StatusText(), QString());
    QCOMPARE(lblStatusLine()->objectName(), QStringLiteral("lblStatusLine"));
    QCOMPARE(lblStatusLine()->window(), main);
    QVERIFY(main->mdiArea()->subWindowList().isEmpty());
    finishDeletes();
    QVERIFY(f.isNull());
}

void tst_Startup::clickDuringTheScrollEndsOneSecondLater_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("window") << "frmIdentify";
    QTest::newRow("logo picture") << "Picture2";
    QTest::newRow("picture frame") << "picAuxiliary";
    QTest::newRow("program title") << "lblID(6)";
    QTest::newRow("first credit line") << "lblID(0)";
}

void tst_Startup::clickDuringTheScrollEndsOneSecondLater()
{
    QFETCH(QString, target);
    QPointer<frmIdentify> f = splash();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Far enough up that the target is in sight.
    for (int tick = 0; tick < 120; ++tick)
        f->EffectTimer_Timer();
    // The wait for exposure lets the real timer add ticks, so the top is read, not calculated;
    // without extra ticks it is 3468 - 120 * 25 = 468.
    const float top = f->FraIdentifyTop();
    // findChild() searches only descendants, so the splash itself has to be picked out by name.
    QWidget* c = target == f->objectName() ? f.data() : f->findChild<QWidget*>(target);
    QVERIFY(c);
    // The picture frame shows only its border around the logo picture.
    const QPoint at = c == f                    ? QPoint(f->width() - 3, 3)
                      : target == "picAuxiliary" ? QPoint(0, c->height() / 2)
                                                 : c->rect().center();
    // QTest hands the click to the widget even where it is covered or clipped, so this makes sure
    // a user could click there too.
    QVERIFY(c->visibleRegion().contains(at));
    QTest::mouseClick(c, Qt::LeftButton, {}, at);

    QCOMPARE(f->EffectTimer()->interval(), 1000);
    QVERIFY(f->EffectTimer()->isActive());
    // Shows that the second counts from the click; 100 ms are left for the checks in between.
    QVERIFY(f->EffectTimer()->remainingTime() > 900);
    QCOMPARE(f->FraIdentifyTop(), top);
    QVERIFY(!MainWindow());
    // This tick must hand over without another step up, so the top stays as the click left it.
    f->EffectTimer_Timer();
    QCOMPARE(f->FraIdentifyTop(), top);
    QVERIFY(MainWindow());
    finishDeletes();
    QVERIFY(f.isNull());
}

void tst_Startup::closingTheSplashEarlyStillOpensTheMainWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("hidden OK by keyboard") << "space";
}

void tst_Startup::closingTheSplashEarlyStillOpensTheMainWindow()
{
    QFETCH(QString, how);
    QPointer<frmIdentify> f = splash();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    for (int tick = 0; tick < 10; ++tick)
        f->EffectTimer_Timer();
    if (how == "close") {
        f->close();
    } else if (how == "escape") {
        QTest::keyClick(f, Qt::Key_Escape);
    } else {
        auto* ok = f->findChild<QPushButton*>(QStringLiteral("cmdClose"));
        // The button lies below the cut, out of the mouse's reach, but it can still take the focus
        // and the Space key.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
    }
    // Checked without waiting: the main window has to be open once the close or key event has been
    // handled, not at a later tick.
    QVERIFY(MainWindow());
    QVERIFY(MainWindow()->isVisible());
    finishDeletes();
    QVERIFY(f.isNull());
}

void tst_Startup::runsOnItsOwnTimer()
{
    // The real timer, cut short by a click: the main window follows about a second later.
    QPointer<frmIdentify> f = splash();
    // One tick gives exactly 3443, which is not below the limit, so at least two real ticks must
    // have come.
    QTRY_VERIFY(f->FraIdentifyTop() < StartTop - 25);
    f->AbortIntroduction();
    QTRY_VERIFY_WITH_TIMEOUT(MainWindow() != nullptr, 3000);
    finishDeletes();
    QVERIFY(f.isNull());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"

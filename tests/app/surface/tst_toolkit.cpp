/*
 * Exercises the Qt-based toolkit: twips, indexed names, memory figures, scroll bar, text box,
 * dialogs, picture box, random numbers and input codes. Widget tests drive a real widget and count
 * its signals with QSignalSpy. Dialog tests install a responder that answers in place of a window
 * and remove it at the end, because it is shared and captures local variables. The random
 * generator is shared too, so its tests seed it before drawing.
 */
#include "core/model/SharedRandom.h"
#include "app/surface/CommonDialog.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/MessageBox.h"
#include "app/surface/PictureBox.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

class tst_Toolkit : public QObject {
    Q_OBJECT
private slots:
    void twips();
    void indexedName();
    void memoryStatus();
    void scrollBarEvents();
    void scrollBarDragScrollsThenChanges();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void textBoxChangeAndTypedLength();
    void messageBoxResponder();
    void colourPickerRemembersAndCancelKeeps();
    void randomSequence();
    void randomReseedWithinOneSecond();
    void pictureBoxRepaintsAreCoalesced();
    void pictureBoxMouseInScaleUnits();
    void mouseAndKeyStates_data();
    void mouseAndKeyStates();
};

void tst_Toolkit::twips()
{
    const double tpp = Toolkit::TwipsPerPixelX();
    QVERIFY(tpp > 0);
    QCOMPARE(Toolkit::PixelsX(1440), int(std::lround(1440 / tpp)));
    // Starting from a whole number of pixels makes the round trip exact. At 15 twips per pixel,
    // 1500 twips become 100 pixels and 1500 twips again, while 1507 would also come back as 1500.
    QCOMPARE(Toolkit::TwipsX(Toolkit::PixelsX(tpp * 100)), tpp * 100);
    QVERIFY(Toolkit::ScreenWidth() > 0 && Toolkit::ScreenHeight() > 0);
}

void tst_Toolkit::indexedName() { QCOMPARE(Toolkit::IndexedName("cmdCommand", 5), QString("cmdCommand(5)")); }

void tst_Toolkit::memoryStatus()
{
    const Toolkit::MemoryStatus m = Toolkit::GlobalMemoryStatus();
    QVERIFY(m.TotalPhys > 0);
    QVERIFY(m.AvailPhys <= m.TotalPhys);
}

void tst_Toolkit::scrollBarEvents()
{
    HScrollBar bar;
    // The range moves the initial value from 0 to 1, so it is set before the spies exist and their
    // counts start at zero.
    bar.setRange(1, 5);
    QSignalSpy change(&bar, &HScrollBar::Change);
    QSignalSpy scroll(&bar, &HScrollBar::Scroll);
    bar.setValue(3);
    QCOMPARE(change.count(), 1);
    bar.setValue(3); // the value it already has raises nothing
    QCOMPARE(change.count(), 1);
    // A single step takes 3 to 4 with the slider not held, so it must raise Change and leave
    // Scroll silent.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(change.count(), 2);
    QCOMPARE(bar.Value(), 4);
    QCOMPARE(scroll.count(), 0);
}

void tst_Toolkit::scrollBarDragScrollsThenChanges()
{
    HScrollBar bar;
    bar.setRange(0, 100);
    QSignalSpy change(&bar, &HScrollBar::Change);
    QSignalSpy scroll(&bar, &HScrollBar::Scroll);
    // -1 lies outside the range, so the later comparison with 40 also proves that the handler ran.
    int seenWhileScrolling = -1;
    connect(&bar, &HScrollBar::Scroll, [&] { seenWhileScrolling = bar.Value(); });
    // Holding the slider down starts a drag. Until it is released, Scroll reports each move and
    // Value() already gives the dragged position, while Change waits.
    bar.setSliderDown(true);
    bar.setSliderPosition(40);
    QCOMPARE(scroll.count(), 1);
    QCOMPARE(seenWhileScrolling, 40);
    QCOMPARE(change.count(), 0);
    bar.setSliderDown(false);
    QCOMPARE(change.count(), 1);
    QCOMPARE(bar.value(), 40);
}

void tst_Toolkit::scrollBarKeys_data()
{
    // Every row starts from 50 in a range of 0 to 100, with a page of 10.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("right steps up") << int(Qt::Key_Right) << 51;
    QTest::newRow("left steps down") << int(Qt::Key_Left) << 49;
    QTest::newRow("page down pages up") << int(Qt::Key_PageDown) << 60;
    QTest::newRow("page up pages down") << int(Qt::Key_PageUp) << 40;
    QTest::newRow("home to the minimum") << int(Qt::Key_Home) << 0;
    QTest::newRow("end to the maximum") << int(Qt::Key_End) << 100;
}

void tst_Toolkit::scrollBarKeys()
{
    QFETCH(int, key);
    QFETCH(int, value);
    HScrollBar bar;
    bar.setRange(0, 100);
    bar.setLargeChange(10);
    // Set before the spy is attached, so that the key press alone accounts for the one Change.
    bar.setValue(50);
    QSignalSpy change(&bar, &HScrollBar::Change);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.Value(), value);
    QCOMPARE(change.count(), 1);
}

void tst_Toolkit::textBoxChangeAndTypedLength()
{
    TextBox box;
    // The limit of three applies to typing. Text set by the program may be longer.
    box.setMaxTypedLength(3);
    QSignalSpy change(&box, &TextBox::Change);
    box.setText("888");
    QCOMPARE(change.count(), 1);
    box.setText("888"); // no change, no event
    QCOMPARE(change.count(), 1);
    box.assignText("888"); // a dialog's loading checks the box all the same
    QCOMPARE(change.count(), 2);
    box.assignText("88");
    QCOMPARE(change.count(), 3);
    QCOMPARE(box.Text(), QString("88"));
    const int before = change.count();
    box.setText("12345"); // the program's text is not cut
    QCOMPARE(change.count(), before + 1);
    QCOMPARE(box.Text(), QString("12345"));
    box.setCursorPosition(5);
    QTest::keyClicks(&box, "6"); // but it does not grow either
    QCOMPARE(box.Text(), QString("12345"));
    // Deleting must work even while the text is over the limit: five characters become four.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.Text(), QString("1234"));
    box.clear();
    // The minus sign counts towards the limit, so the last 9 is dropped.
    QTest::keyClicks(&box, "-999");
    QCOMPARE(box.Text(), QString("-99"));
    // Only a lower bound, which leaves open how many events the typed keys raise.
    QVERIFY(change.count() >= 5);
    TextBox unlimited;
    QTest::keyClicks(&unlimited, "-100");
    QCOMPARE(unlimited.Text(), QString("-100"));
}

void tst_Toolkit::messageBoxResponder()
{
    MsgRequest seen;
    // The responder keeps a reference to the local variable seen, so it has to be removed before
    // this function returns.
    SetMsgBoxResponder([&](const MsgRequest& r) {
        seen = r;
        return MsgResult::No;
    });
    // No title is given here, so the request must carry the default one.
    QCOMPARE(MsgBox("Question?", MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
    QCOMPARE(seen.title, QString("Nimbulo"));
    QCOMPARE(seen.text, QString("Question?"));
    QCOMPARE(seen.icon, MsgIcon::Question);
    MsgBox("x", MsgButtons::OK, MsgIcon::Critical, "Simulation Results");
    QCOMPARE(seen.title, QString("Simulation Results"));
    SetMsgBoxResponder({});
}

void tst_Toolkit::colourPickerRemembersAndCancelKeeps()
{
    QList<Color> starts;
    // A colour stands for an accepted choice and an empty optional for Cancel.
    std::optional<Color> answer = RGB(0, 255, 0);
    SetColorPickerResponder([&](const QString& title, Color start) -> std::optional<Color> {
        starts << start;
        // An unexpected title is answered as Cancel, so the first ShowColor() succeeds only if
        // DialogTitle reached the responder.
        if (title != QLatin1String("VOZ Color Selection"))
            return std::nullopt;
        return answer;
    });
    CommonDialog dlg;
    dlg.DialogTitle = "VOZ Color Selection";
    dlg.Flags = 1;
    QVERIFY(dlg.ShowColor());
    QCOMPARE(dlg.color(), RGB(0, 255, 0));
    answer.reset();
    QVERIFY(!dlg.ShowColor());
    QCOMPARE(dlg.color(), RGB(0, 255, 0));
    // The first picker opens at 0 and the second at the green chosen before, so the choice is
    // handed on as the next start.
    QCOMPARE(starts, QList<Color>({0, RGB(0, 255, 0)}));
    SetColorPickerResponder({});
}

void tst_Toolkit::randomSequence()
{
    SharedRandom::seed(42);
    QList<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float v = SharedRandom::next();
        QVERIFY(v >= 0.0f && v < 1.0f);
        first << v;
    }
    // The count runs from the last seed and goes up by one for each number drawn.
    QCOMPARE(SharedRandom::draws(), uint64_t(1000));
    SharedRandom::seed(42);
    SharedRandom::reseedFromTime(); // ignored while a test seed is fixed
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(SharedRandom::next(), first[i]);
    double mean = 0;
    for (float v : first)
        mean += v;
    mean /= first.size();
    // For 1000 even draws the mean strays from 0.5 by about 0.009, so these bounds are wide, and
    // the fixed seed gives the same mean on every run.
    QVERIFY(mean > 0.45 && mean < 0.55);
}

void tst_Toolkit::randomReseedWithinOneSecond()
{
    // Two reseeds in the same second must not bring the sequence back to where it was.
    SharedRandom::seed(7);
    // Lifts the fixed seed; otherwise the reseeds below would be ignored and would test nothing.
    SharedRandom::useClock();
    SharedRandom::reseedFromTime();
    const float a = SharedRandom::next();
    SharedRandom::reseedFromTime();
    const float b = SharedRandom::next();
    // Two reseeds with no draw between them must still lead to a new place in the sequence.
    SharedRandom::reseedFromTime();
    SharedRandom::reseedFromTime();
    const float c = SharedRandom::next();
    QVERIFY(a != b);
    QVERIFY(c != a && c != b);
    // Fixes a seed again so that later tests do not depend on the clock.
    SharedRandom::seed(1);
}

void tst_Toolkit::pictureBoxRepaintsAreCoalesced()
{
    // Counts paint events and keeps the region of the latest, then lets the base class do the real
    // painting.
    struct CountingBox : PictureBox {
        int paints = 0;
        QRegion region;
        void paintEvent(QPaintEvent* e) override
        {
            ++paints;
            region = e->region();
            PictureBox::paintEvent(e);
        }
    } box;
    box.resize(200, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Lets the paints caused by showing the window finish before the counter is cleared.
    QTest::qWait(50);
    box.paints = 0;
    for (int i = 0; i < 500; ++i)
        box.surface().PSet(float(i * 5), 100, RGB(255, 0, 0));
    // The event loop has not run since the drawing began, so a paint here would mean that drawing
    // repaints at once.
    QCOMPARE(box.paints, 0);
    QTRY_VERIFY_WITH_TIMEOUT(box.paints >= 1, 1000);
    // Waits three more frames so that a second, unwanted paint would be seen.
    QTest::qWait(3 * PictureBox::FrameInterval);
    QCOMPARE(box.paints, 1);
    // Figures far apart in one frame are shown as one rectangle around them: the display server
    // takes each rectangle of a repainted region as an image of its own.
    box.paints = 0;
    // At 15 twips per pixel the three points fall on pixels (1,1), (186,86) and (186,2), the ones
    // looked for below.
    box.surface().PSet(20, 20, RGB(0, 0, 255));
    box.surface().PSet(2800, 1300, RGB(0, 0, 255));
    box.surface().PSet(2800, 40, RGB(0, 0, 255));
    QTRY_VERIFY_WITH_TIMEOUT(box.paints >= 1, 1000);
    QTest::qWait(3 * PictureBox::FrameInterval);
    QCOMPARE(box.paints, 1);
    QCOMPARE(box.region.rectCount(), 1);
    // The region is in widget coordinates, so the picture's pixels are shifted by the border.
    const QPoint inner = box.contentsRect().topLeft();
    for (const QPoint p : {QPoint(1, 1), QPoint(186, 86), QPoint(186, 2)})
        QVERIFY(box.region.contains(p + inner));
}

void tst_Toolkit::pictureBoxMouseInScaleUnits()
{
    PictureBox box;
    box.setBorderStyle(0);
    box.resize(200, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy up(&box, &PictureBox::MouseUp);
    QSignalSpy click(&box, &PictureBox::Click);
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(20, 10));
    QCOMPARE(up.count(), 1);
    // The right button raises MouseUp but no Click; the left button below raises Click.
    QCOMPARE(click.count(), 0);
    QCOMPARE(up.at(0).at(0).toInt(), 2);
    // The arguments are button, shift state, x and y. At 15 twips per pixel, x is 300.
    QCOMPARE(up.at(0).at(2).toFloat(), float(20 * Toolkit::TwipsPerPixelX()));
    QCOMPARE(up.at(0).at(3).toFloat(), float(10 * Toolkit::TwipsPerPixelY()));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(click.count(), 1);
}

void tst_Toolkit::mouseAndKeyStates_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("buttonCode");
    QTest::addColumn<int>("buttonsCode");
    QTest::addColumn<int>("shiftCode");
    // The codes are bits: left 1, right 2, middle 4, and Shift 1, Ctrl 2, Alt 4.
    QTest::newRow("left, no key") << int(Qt::LeftButton) << int(Qt::LeftButton) << 0 << 1 << 1 << 0;
    QTest::newRow("right with Shift") << int(Qt::RightButton) << int(Qt::RightButton) << int(Qt::ShiftModifier)
                                      << 2 << 2 << 1;
    // One button changed while two are held: the change gives 4, the held ones 4 + 1 = 5, and the
    // keys 2 + 4 = 6.
    QTest::newRow("middle with Ctrl and Alt")
        << int(Qt::MiddleButton) << int(Qt::MiddleButton | Qt::LeftButton)
        << int(Qt::ControlModifier | Qt::AltModifier) << 4 << 5 << 6;
    // The back button has no code. It gives 0 alone and adds nothing to right and middle, 2 + 4 =
    // 6.
    QTest::newRow("back button, all three keys, Meta ignored")
        << int(Qt::BackButton) << int(Qt::BackButton | Qt::RightButton | Qt::MiddleButton)
        << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) << 0 << 6 << 7;
}

void tst_Toolkit::mouseAndKeyStates()
{
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(int, buttonCode);
    QFETCH(int, buttonsCode);
    QFETCH(int, shiftCode);
    QCOMPARE(Toolkit::ButtonOf(Qt::MouseButton(button)), buttonCode);
    QCOMPARE(Toolkit::ButtonsOf(Qt::MouseButtons(buttons)), buttonsCode);
    QCOMPARE(Toolkit::ShiftOf(Qt::KeyboardModifiers(modifiers)), shiftCode);
}

QTEST_MAIN(tst_Toolkit)
#include "tst_toolkit.moc"

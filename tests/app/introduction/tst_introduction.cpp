/*
 * Drives the introduction window of a physics teaching program through its real widgets and checks
 * what it shows: book pages, a two-body collision with graphs and legend, a molecule
 * demonstration, option dialogs and saved files. A fresh window is built for each test row, and
 * message boxes are recorded and answered at once. Tests press buttons by index, type into the
 * unit and page boxes, then read the window's accessors, the pixels of its picture and the global
 * parameter store. Where tick counts matter, a run is started by its button, its timer is stopped,
 * and the timer's handler is called by hand.
 */
#include "core/introduction/CollisionSetUp.h"
#include "app/introduction/frmIntroduction.h"
#include "app/shell/MDIMain.h"
#include "core/shell/ParameterStore.h"
#include "core/shell/ProgramLanguage.h"
#include "app/surface/StatusLine.h"
#include "app/surface/HScrollBar.h"
#include "core/surface/ImageSurface.h"
#include "app/surface/MessageBox.h"
#include "app/surface/PictureBox.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QTemporaryDir>

#include "core/model/Particle.h"
#include "core/model/SharedRandom.h"

using Zoom = CollisionGraphs::Zoom;

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name then runs once for each row, so the two must agree on column names
// and types.
class tst_Introduction : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each row of a table, not just each function, so
    // no row sees the window or the recorded messages of the row before.
    void init();
    void cleanup();

    void opensOnFirstPage();
    void navigation_data();
    void navigation();
    void goToValidation_data();
    void goToValidation();
    void goToShowsOnlyPagesOfTheBook();
    void pageTexts();
    void setUpCheck_data();
    void setUpCheck();
    void fullRun();
    void bodiesStayWholeThroughTheRun_data();
    void bodiesStayWholeThroughTheRun();
    void arrowsLegendAndCentreOfMass_data();
    void arrowsLegendAndCentreOfMass();
    void stepAndPause();
    void typingDuringLaboratory_data();
    void typingDuringLaboratory();
    void delayIntervals_data();
    void delayIntervals();
    void graphScales_data();
    void graphScales();
    void graphEnlargement_data();
    void graphEnlargement();
    void contactZoom();
    void options_data();
    void options();
    void optionsOnlyWithLaboratory_data();
    void optionsOnlyWithLaboratory();
    void goToDuringRun_data();
    void goToDuringRun();
    void newRunLaysOutItsGraphs();
    void resultsReplayAndSave_data();
    void resultsReplayAndSave();
    void statusHints_data();
    void statusHints();
    void exitClosesTheWindow();
    void minimisedInsideTheMainWindow();
    void particleDemonstration_data();
    void particleDemonstration();
    void particleDemonstrationWithoutPicture();
    void everyPageShowsItsOwnWords();
    void simulationOpensTheViewAPageNames();
    void unreadableBookSaysWhy();

private:
    // Finds a button of the window by its index. As the tests use them: 0 exits, 1 and 4 change
    // the unit, 2 and 3 turn one page, 5 starts a simulation, 6 is "Go To", 7 opens the options, 8
    // pauses or continues, 9 switches stepping on and off.
    QPushButton* button(int i) const
    {
        return m_window->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", i));
    }
    TextBox* box(const char* name) const { return m_window->findChild<TextBox*>(name); }
    QTimer* timer() const { return m_window->findChild<QTimer*>("Timer1"); }
    // Replaces the text of a box by key presses, so that the box's own checks run as they do for a
    // user. Selecting the old text first makes the first key overwrite it; empty text has no key
    // to do that, hence the Delete.
    void type(const char* name, const QString& text)
    {
        TextBox* b = box(name);
        b->setFocus();
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
    }
    // Shows a page through the boxes and "Go To". A failed check in here returns only from this
    // helper: the failure is recorded, but the calling test goes on with its next line.
    void goTo(int unit, int page)
    {
        // The unit goes in before the page, because a page number is judged when it is typed,
        // against the unit then in the other box. Page 8 typed while the unit is still 1 would be
        // refused, since unit 1 has 3 pages.
        type("txtUnit", QString::number(unit));
        type("txtPage", QString::number(page));
        QVERIFY(button(6)->isEnabled());
        QTest::mouseClick(button(6), Qt::LeftButton);
        QCOMPARE(m_window->UnitNo(), int16_t(unit));
        QCOMPARE(m_window->PageNo(), int16_t(page));
    }
    /// Runs the collision to its end by calling the timer's handler tick by tick.
    int runToEnd()
    {
        // Needs a collision page whose "Simulation" button is enabled. The timer is stopped
        // straight after the click so that only the calls below advance the run, which makes the
        // returned tick count exact.
        QTest::mouseClick(button(5), Qt::LeftButton);
        timer()->stop();
        int ticks = 0;
        // The limit turns a run that does not end into a wrong count for the caller to report,
        // instead of a test that hangs.
        while (!m_window->RunFinished() && ticks < 1000) {
            m_window->Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }
    /// The page's heading is the first line of the text shown, and words of the page follow it.
    void verifyShowsPage(int unit, int page)
    {
        // Works for pages whose text opens with the "Unit:… , Page:…" heading. The collision pages
        // start directly with their own words, so callers leave them out. The second check asks
        // for some visible text after the heading.
        const QStringList lines = m_window->IntroText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), m_window->PageCaption(unit, page));
        QVERIFY(!lines.mid(1).join(QString()).trimmed().isEmpty());
    }
    // Clicks a point given in the picture's own logical units, the units in which the scene and
    // the graphs report their places.
    void clickPicture(Qt::MouseButton which, float x, float y)
    {
        PictureBox* pic = m_window->picture();
        // Logical units become device pixels, and dividing by the pixel ratio turns those into
        // widget units: at a ratio of 2, device pixel 300 is widget position 150. The contents
        // rectangle's corner is then added to step over the frame around the picture.
        const QPointF device = pic->surface().toDevice(x, y) / pic->surface().devicePixelRatio();
        const QPoint at = pic->contentsRect().topLeft() + device.toPoint();
        QTest::mouseClick(pic, which, Qt::NoModifier, at);
    }

    /// Runs `answer` on the modal dialog as soon as it shows.
    void whenDialogShows(std::function<void(QDialog*)> answer)
    {
        auto* poll = new QTimer(this);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [poll, answer] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Stopped before `answer` is called, since answering may run events of its own and
                // a further tick would answer the same dialog twice.
                poll->stop();
                poll->deleteLater();
                answer(dialog);
            }
        });
        poll->start();
    }

    // A guarded pointer, because "Exit" makes the window delete itself. It then reads as null,
    // which tests can wait for, and deleting it again in cleanup does nothing.
    QPointer<frmIntroduction> m_window;
    // The message boxes asked for since init, in order; tests check both their number and their
    // words.
    QList<MsgRequest> m_messages;
};

void tst_Introduction::init()
{
    m_messages.clear();
    // Set before the window is built, so that a message raised during construction is recorded as
    // well. Returning at once keeps a modal box from blocking the test.
    SetMsgBoxResponder([this](const MsgRequest& r) {
        m_messages.append(r);
        return MsgResult::OK;
    });
    // The elasticity outlives the defaults of a page; every test starts elastic.
    Store().CollisionType2 = 0;
    Store().CollisionRestitution = 1;
    m_window = new frmIntroduction;
    m_window->show();
    // Clicks, focus and pixel checks need a window that is really on the screen, so the test waits
    // for that.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_Introduction::cleanup()
{
    // The window goes while the responder is still in place, so a message raised during its
    // destruction is still answered. After that an empty responder replaces the one that captured
    // this object.
    delete m_window;
    SetMsgBoxResponder({});
}

void tst_Introduction::opensOnFirstPage()
{
    QCOMPARE(m_window->windowTitle(), QString("Introduction"));
    QCOMPARE(m_window->UnitNo(), int16_t(1));
    QCOMPARE(m_window->PageNo(), int16_t(1));
    QCOMPARE(box("txtUnit")->Text(), QString("1"));
    QCOMPARE(box("txtPage")->Text(), QString("1"));
    verifyShowsPage(1, 1);
    // Units count from 1, so the leading 0 only fills the unused place and lets pages[u] be the
    // page count of unit u.
    const int pages[6] = {0, 3, 8, 3, 4, 3};
    for (int u = 1; u <= 5; ++u)
        QCOMPARE(m_window->PagesPerUnit(u), int16_t(pages[u]));
    QCOMPARE(m_window->PageCaption(2, 7), QString("Unit:2 , Page:7"));
    // The experiment starts from its defaults, current colours included.
    QCOMPARE(Store().BodyMass(2), int16_t(15));
    QCOMPARE(StoredColor(Store().BodyColor(1)), RGB(80, 255, 80));
    QCOMPARE(StoredColor(Store().VelocityColor), RGB(255, 255, 175));
    QVERIFY(!button(8)->isEnabled());
    QVERIFY(!button(9)->isEnabled());
    QVERIFY(!timer()->isActive());
    // The 10 ms that the delay setting 1 gives in delayIntervals.
    QCOMPARE(timer()->interval(), 10);
    QVERIFY(m_messages.isEmpty());
}

void tst_Introduction::navigation_data()
{
    // `index` is the button pressed: 1 for <<, 2 for <, 3 for >, 4 for >>. The last two columns
    // are where the press must lead, equal to the start where the book ends.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("toUnit");
    QTest::addColumn<int>("toPage");

    QTest::newRow("< from unit 3 page 1 to the last page of unit 2") << 3 << 1 << 2 << 2 << 8;
    QTest::newRow("> from unit 2 page 8 to unit 3 page 1") << 2 << 8 << 3 << 3 << 1;
    QTest::newRow("> within a unit") << 4 << 2 << 3 << 4 << 3;
    QTest::newRow("< within a unit") << 4 << 2 << 2 << 4 << 1;
    // The double arrows land on page 1 of the neighbouring unit whatever page they start from: 4/3
    // goes to 3/1, not to 4/1.
    QTest::newRow("<< to page 1 of the unit before") << 4 << 3 << 1 << 3 << 1;
    QTest::newRow(">> to page 1 of the next unit") << 2 << 5 << 4 << 3 << 1;
    QTest::newRow(">> on unit 5 does nothing") << 5 << 2 << 4 << 5 << 2;
    QTest::newRow("<< on unit 1 does nothing") << 1 << 2 << 1 << 1 << 2;
    QTest::newRow("< on the first page does nothing") << 1 << 1 << 2 << 1 << 1;
    QTest::newRow("> on the last page does nothing") << 5 << 3 << 3 << 5 << 3;
}

void tst_Introduction::navigation()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(int, toUnit);
    QFETCH(int, toPage);

    goTo(unit, page);
    // A mark to tell a reset from a page left alone: the default mass of body 1 is 10, so 50
    // survives only if the press did not turn the page.
    Store().BodyMass(1) = 50;
    QTest::mouseClick(button(index), Qt::LeftButton);
    QCOMPARE(m_window->UnitNo(), int16_t(toUnit));
    QCOMPARE(m_window->PageNo(), int16_t(toPage));
    QCOMPARE(box("txtUnit")->Text(), QString::number(toUnit));
    QCOMPARE(box("txtPage")->Text(), QString::number(toPage));
    const bool moved = toUnit != unit || toPage != page;
    // Turning the page resets the experiment; staying put keeps it.
    QCOMPARE(Store().BodyMass(1), int16_t(moved ? 10 : 50));
    // Two rows arrive at unit 3 page 1, a collision page without the heading that verifyShowsPage
    // looks for.
    if (m_window->book().LaboratoryOf(toUnit, toPage) != Laboratory::Collision)
        verifyShowsPage(toUnit, toPage);
    QVERIFY(m_messages.isEmpty());

    // And back again.
    if (moved && (index == 2 || index == 3)) {
        // Only the single arrows undo each other. After << from 4/3 to 3/1, pressing >> would give
        // 4/1, so the double arrows are left out of the way back.
        QTest::mouseClick(button(index == 2 ? 3 : 2), Qt::LeftButton);
        QCOMPARE(m_window->UnitNo(), int16_t(unit));
        QCOMPARE(m_window->PageNo(), int16_t(page));
    }
}

void tst_Introduction::goToValidation_data()
{
    // Both boxes are judged, each with its own colour, but the button needs both to be valid. A
    // wrong unit does not make page 1 wrong: in the rows "unit 6" and "letters for the unit" the
    // page stays valid while "Go To" is disabled.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("unitValid");
    QTest::addColumn<bool>("pageValid");
    QTest::addColumn<QString>("enterIn"); // the box Enter is pressed in

    QTest::newRow("unit 2 page 8") << "2" << "8" << true << true << true << "txtPage";
    QTest::newRow("unit 4 page 3, Enter in the unit") << "4" << "3" << true << true << true << "txtUnit";
    // Unit 1 ends at page 3, so 9 is a number but not a page there.
    QTest::newRow("page 9 in unit 1") << "1" << "9" << false << true << false << "txtPage";
    QTest::newRow("letters for the page") << "1" << "ab" << false << true << false << "txtPage";
    QTest::newRow("letters for the unit") << "x" << "1" << false << false << true << "txtUnit";
    QTest::newRow("unit 6") << "6" << "1" << false << false << true << "txtUnit";
    QTest::newRow("unit 0") << "0" << "1" << false << false << true << "txtPage";
    QTest::newRow("page 0") << "3" << "0" << false << true << false << "txtPage";
    // Two digits that still mean 0, so looking for a leading digit or for a non-empty box would
    // not be enough.
    QTest::newRow("page 00") << "3" << "00" << false << true << false << "txtUnit";
    QTest::newRow("empty page") << "3" << "" << false << true << false << "txtPage";
    QTest::newRow("minus sign") << "-1" << "1" << false << false << true << "txtUnit";
}

void tst_Introduction::goToValidation()
{
    QFETCH(QString, unit);
    QFETCH(QString, page);
    QFETCH(bool, enabled);
    QFETCH(bool, unitValid);
    QFETCH(bool, pageValid);
    QFETCH(QString, enterIn);

    type("txtUnit", unit);
    type("txtPage", page);
    QCOMPARE(button(6)->isEnabled(), enabled);
    // Blue marks an entry that names something in the book, grey one that does not.
    const QColor blue(0, 0, 255), grey(100, 100, 100);
    QCOMPARE(box("txtUnit")->foreColor(), unitValid ? blue : grey);
    QCOMPARE(box("txtPage")->foreColor(), pageValid ? blue : grey);
    // Typing only selects: the page shown changes on "Go To".
    verifyShowsPage(1, 1);
    // Enter in either box is "Go To", only while it may be pressed.
    box(qPrintable(enterIn))->setFocus();
    QTest::keyClick(box(qPrintable(enterIn)), Qt::Key_Return);
    if (enabled)
        verifyShowsPage(unit.toInt(), page.toInt());
    else
        verifyShowsPage(1, 1);
    if (enabled) {
        // After Enter the boxes already name the page shown, so this press checks that "Go To" can
        // show the same page a second time.
        QTest::mouseClick(button(6), Qt::LeftButton);
        verifyShowsPage(unit.toInt(), page.toInt());
    }
    // Never beyond two characters by typing.
    type("txtPage", "123");
    QCOMPARE(box("txtPage")->Text(), QString("12"));
}

void tst_Introduction::goToShowsOnlyPagesOfTheBook()
{
    // Leaves 8 in the page box, a number that is valid for unit 2 and too high for the unit typed
    // next.
    goTo(2, 8);
    // Unit 3 has 3 pages: the page box is not checked again, so "Go To" stays as it was...
    type("txtUnit", "3");
    QVERIFY(button(6)->isEnabled());
    // ...but no page 8 of unit 3 is shown.
    QTest::mouseClick(button(6), Qt::LeftButton);
    // An enabled button is therefore no promise that the pair exists: the click itself checks the
    // pair again and keeps the old page when it does not.
    verifyShowsPage(2, 8);
    // Typing the page again has it judged against unit 3, which does have a page 2.
    type("txtPage", "2");
    QVERIFY(button(6)->isEnabled());
    QTest::mouseClick(button(6), Qt::LeftButton);
    QCOMPARE(m_window->UnitNo(), int16_t(3));
    QCOMPARE(m_window->PageNo(), int16_t(2));
}

void tst_Introduction::pageTexts()
{
    auto* frame = m_window->findChild<QGroupBox*>("fraDraw");
    auto* text = m_window->findChild<QPlainTextEdit*>("txtIntro");
    goTo(3, 1);
    QCOMPARE(frame->title(), QString("Collision Forms (view from above)"));
    const QString page1 = m_window->IntroText();
    // These words are compared character for character, spacing and spelling included, so a change
    // to the book's text has to be repeated here.
    QVERIFY(page1.startsWith("Collisions are observed frequently in nature in every scale of observation."));
    QVERIFY(page1.contains("veloctities of colliding bodies  and change their trajectories.\r\nIn every collision"));
    QVERIFY(page1.contains("kinetic energy is NOT conserved.Of course there is the semi-elastic"));
    QVERIFY(page1.endsWith("but the system's kinetic energy is not conserved."));
    // Two paragraphs joined by one CR LF pair. The text box reports the same break as a single
    // line feed, hence the different search on the next line.
    QCOMPARE(page1.count("\r\n"), 1);
    QCOMPARE(text->toPlainText().count('\n'), 1);

    goTo(3, 2);
    QCOMPARE(frame->title(), QString("Experiment (Side view) / Graphs"));
    const QString page2 = m_window->IntroText();
    QVERIFY(page2.startsWith("In what follows we will experiment with the elastic collision,"));
    QVERIFY(page2.endsWith("Specifically, these equations are:\r\nV1=(2m2\u03C52+\u03C51(m1-m2))/mtot and\r\n"
                           "V2=(2m1\u03C51+\u03C52(m2-m1))/mtot\r\nwhere mtot=m1+m2"));

    // A page without a laboratory shows its heading, its words and a frame caption of its own.
    goTo(3, 3);
    verifyShowsPage(3, 3);
    QCOMPARE(frame->title(), QString("Momentum and impulse"));
    QVERIFY(!button(5)->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

void tst_Introduction::setUpCheck_data()
{
    // Page 2 is the side view and page 1 the view from above. Columns hold only what differs from
    // the defaults; `says` is a piece of the expected message and has to be spelt as the message
    // spells it.
    QTest::addColumn<int>("page");
    QTest::addColumn<float>("x2");
    QTest::addColumn<float>("ux2");
    QTest::addColumn<float>("uy1");
    QTest::addColumn<float>("uy2");
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("runnable");
    QTest::addColumn<QString>("says");

    // Body 1 at 0 with 100 m/s follows body 2 at 100 m with 50 m/s, so the gap closes and the run
    // is allowed.
    QTest::newRow("defaults, side view") << 2 << 100.0f << 50.0f << 0.0f << 0.0f << 10 << 0 << true << QString();
    QTest::newRow("defaults, from above") << 1 << 100.0f << 50.0f << 0.0f << 0.0f << 10 << 0 << true << QString();
    // The centres are 15 m apart while the two radii of 10 m add up to 20 m.
    QTest::newRow("overlapping") << 2 << 15.0f << 50.0f << 0.0f << 0.0f << 10 << 1 << false << "overlaping";
    // Body 2 leads with 150 m/s against 100 m/s, so the distance grows and there is no collision
    // to show.
    QTest::newRow("moving apart") << 2 << 100.0f << 150.0f << 0.0f << 0.0f << 10 << 1 << false << "increasing";
    QTest::newRow("equal velocities") << 2 << 100.0f << 100.0f << 0.0f << 0.0f << 10 << 1 << false << "x components";
    // The side view cannot show a y velocity: it plays no part there.
    QTest::newRow("y velocity on the side view")
        << 2 << 100.0f << 50.0f << 10.0f << 0.0f << 10 << 0 << true << QString();
    // Equal in both components, (100, 10) each, so the bodies keep their distance. From above,
    // equal x velocities alone are not enough to refuse a set-up, as the next row shows.
    QTest::newRow("moving together from above")
        << 1 << 100.0f << 100.0f << 10.0f << 10.0f << 10 << 1 << false << "x and y components";
    // With no relative motion along x, the y velocities of 50 and −20 close the gap at 70 m/s. The
    // test places body 2 at y = 100 for this row.
    QTest::newRow("equal x velocities, head-on along y from above")
        << 1 << 0.0f << 100.0f << 50.0f << -20.0f << 10 << 0 << true << QString();
    QTest::newRow("a mass of 0") << 2 << 100.0f << 50.0f << 0.0f << 0.0f << 0 << 1 << false
                                 << "The mass of body 1 must be greater than 0.";
}

void tst_Introduction::setUpCheck()
{
    QFETCH(int, page);
    QFETCH(float, x2);
    QFETCH(float, ux2);
    QFETCH(float, uy1);
    QFETCH(float, uy2);
    QFETCH(int, m1);
    QFETCH(int, messages);
    QFETCH(bool, runnable);
    QFETCH(QString, says);

    // Shown first with its defaults, which must raise no message; the values of the row are then
    // written into the store and the page is shown once more.
    goTo(3, page);
    QVERIFY(m_messages.isEmpty());
    Store().BodyX(2) = x2;
    Store().BodyUx(2) = ux2;
    Store().BodyUy(1) = uy1;
    Store().BodyUy(2) = uy2;
    Store().BodyMass(1) = int16_t(m1);
    // Only the head-on row puts body 2 at x = 0. Without a y of its own it would sit on top of
    // body 1 and be refused as overlapping.
    if (x2 == 0)
        Store().BodyY(2) = 100;
    // "Go To" shows the page again without resetting the experiment.
    QTest::mouseClick(button(6), Qt::LeftButton);
    QCOMPARE(m_messages.size(), messages);
    if (messages) {
        QCOMPARE(m_messages[0].title, QString("Simulation Results"));
        QCOMPARE(m_messages[0].icon, MsgIcon::Critical);
        QCOMPARE(m_messages[0].buttons, MsgButtons::OK);
        QVERIFY(m_messages[0].text.startsWith("Attention!\r"));
        QVERIFY2(m_messages[0].text.contains(says), qPrintable(m_messages[0].text));
    }
    QCOMPARE(button(5)->isEnabled(), runnable);
    // The options stay open to the user even after a refusal, as they are the way to a set-up that
    // can run.
    QVERIFY(button(7)->isEnabled());
    // Whatever the set-up, the bodies are drawn at finite places inside the picture.
    const float width = m_window->picture()->surface().ScaleWidth();
    for (int b = 1; b <= 2; ++b) {
        // A refused set-up is drawn too, a mass of 0 included, so infinities and NaN are ruled out
        // before the places are compared with the picture.
        QVERIFY(std::isfinite(m_window->scene().ScreenX(b)) && std::isfinite(m_window->scene().ScreenRadius(b)));
        QVERIFY(m_window->scene().ScreenX(b) >= 0 && m_window->scene().ScreenX(b) <= width);
    }
}

void tst_Introduction::fullRun()
{
    // Follows one run with the default bodies. The gap of 100 − 20 = 80 m closes at 50 m/s, so
    // contact comes at 1.6 s and the run ends at twice that, 3.2 s.
    goTo(3, 2);
    QVERIFY(button(5)->isEnabled());
    const ImageSurface& pic = m_window->picture()->surface();
    // The bodies stand on the ground line, body 1 near the left edge.
    for (int b = 1; b <= 2; ++b)
        QCOMPARE(m_window->scene().ScreenY(b) + m_window->scene().ScreenRadius(b), m_window->scene().GroundTop());
    QVERIFY(m_window->scene().ScreenX(1) - m_window->scene().ScreenRadius(1) > 0);
    QVERIFY(m_window->scene().ScreenX(1) - m_window->scene().ScreenRadius(1) < 0.1f * pic.ScaleWidth());
    QVERIFY(m_window->scene().ScreenX(2) > m_window->scene().ScreenX(1));
    // The start positions are kept because they later serve as the scale between metres and
    // picture units.
    const float startX1 = m_window->scene().ScreenX(1), startX2 = m_window->scene().ScreenX(2);

    QTest::mouseClick(button(5), Qt::LeftButton);
    QVERIFY(timer()->isActive());
    timer()->stop();
    // Button 5 is among the disabled ones, since a collision ends by itself. In the molecule
    // demonstration the same button stays enabled as "Finish".
    for (int i = 1; i <= 7; ++i)
        QVERIFY2(!button(i)->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(button(0)->isEnabled());
    QVERIFY(button(8)->isEnabled() && button(9)->isEnabled());
    QCOMPARE(button(8)->text(), QString("Pause"));

    QCOMPARE(m_window->graphs().GraphCount(), int16_t(3));
    // The list counts from 1 and here holds kind 1, distance, then 2, velocity, then 3, force. Y
    // grows downwards, so Top is smaller than Bottom and the zero line must lie between them,
    // possibly on the lower edge.
    for (int g = 1; g <= 3; ++g) {
        QCOMPARE(m_window->graphs().Listed(g).Kind, int16_t(g));
        QVERIFY(m_window->graphs().Listed(g).Top < m_window->graphs().Listed(g).OriginY);
        QVERIFY(m_window->graphs().Listed(g).OriginY <= m_window->graphs().Listed(g).Bottom);
        if (g > 1)
            QVERIFY(m_window->graphs().Listed(g).Top > m_window->graphs().Listed(g - 1).Bottom);
    }
    // The last graph must end above the ground line on which the bodies stand.
    QVERIFY(m_window->graphs().Listed(3).Bottom < m_window->scene().GroundTop());
    // The frames are drawn as the run starts: each zero line in blue across its box.
    {
        const QImage image = pic.image();
        for (int g = 1; g <= 3; ++g) {
            int blue = 0;
            // Ten samples in the middle of ten equal parts, at 5 %, 15 % and so on up to 95 % of
            // the width, which keeps them off the box's edges. Two may miss the exact blue.
            for (int k = 1; k <= 10; ++k) {
                const CollisionGraphs::Graph& graph = m_window->graphs().Listed(g);
                const float x = graph.Left + (graph.Right - graph.Left) * (k - 0.5f) / 10;
                blue += QColor(image.pixel(pic.toDevice(x, graph.OriginY).toPoint())) == QColor(0, 0, 255);
            }
            QVERIFY2(blue >= 8, qPrintable(QString("graph %1: %2 of 10").arg(g).arg(blue)));
        }
    }

    const float dt = m_window->lab().CollisionTimeStep();
    int ticks = 0;
    float last = 0;
    while (!m_window->RunFinished() && ticks < 1000) {
        m_window->Timer1_Timer();
        ++ticks;
        // The finishing tick is left out because it sets the time back to 0, as checked after the
        // loop. `last` therefore stops one step short of the end.
        if (!m_window->RunFinished()) {
            QCOMPARE(m_window->SimulationTime(), last + dt);
            last = m_window->SimulationTime();
        }
    }
    QCOMPARE(ticks, 100);
    // The last time seen is 99 · 0.032 = 3.168 s, and one more step of 0.032 s makes 3.2 s.
    QVERIFY(std::fabs(last + dt - 3.2f) < 1e-5f);
    QCOMPARE(m_window->SimulationTime(), 0.0f);
    // Body 1 ends where the motion law puts it at 3.2: 160 + 40 * 1.6 = 224 m, body 2 at 324 m.
    const float perMetre = (startX2 - startX1) / 100;
    // The bodies start 100 m apart, so a hundredth of that distance on the picture is one metre.
    // Body 2 is at 100 + 50 · 1.6 = 180 m on contact and then moves 90 · 1.6 = 144 m, which makes
    // 324 m.
    QVERIFY(std::fabs(m_window->scene().ScreenX(1) - (startX1 + 224 * perMetre)) < 1);
    QVERIFY(std::fabs(m_window->scene().ScreenX(2) - (startX1 + 324 * perMetre)) < 1);

    for (int i : {1, 2, 3, 4, 6, 7})
        QVERIFY2(button(i)->isEnabled(), qPrintable(QString::number(i)));
    // "Simulation" stays disabled after a collision until the page is shown again, which puts the
    // bodies back at their start.
    for (int i : {5, 8, 9})
        QVERIFY2(!button(i)->isEnabled(), qPrintable(QString::number(i)));
    QCOMPARE(button(5)->text(), QString("Simulation"));
    QVERIFY(!timer()->isActive());

    // The ground strip in dark red.
    const QImage image = pic.image();
    // The middle of the strip between the ground line and the lower edge of the picture, away from
    // both borders.
    const QPointF ground = pic.toDevice(pic.ScaleWidth() / 2, (m_window->scene().GroundTop() + pic.ScaleHeight()) / 2);
    QCOMPARE(QColor(image.pixel(ground.toPoint())), QColor(192, 0, 0));
    // A new run needs the page shown again.
    QTest::mouseClick(button(6), Qt::LeftButton);
    QVERIFY(button(5)->isEnabled());
    QCOMPARE(m_window->RunFinished(), int16_t(0));
}

void tst_Introduction::bodiesStayWholeThroughTheRun_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("model");
    QTest::addColumn<QVector<float>>("bodies"); // m, R, x, y, ux, uy of body 1 then body 2
    const QVector<float> defaults{10, 10, 0, 0, 100, 0, 15, 10, 100, 0, 50, 0};
    // The three models are the shapes of the contact force: 0 linear, 1 constant, 2 triangular, as
    // named in resultsReplayAndSave_data.
    for (int model = 0; model < 3; ++model)
        QTest::addRow("side view, model %d", model) << 2 << model << defaults;
    // Body 1 has 1 kg against 100 kg at rest, so it returns with 100 · (1 − 100)/101, about −98
    // m/s. The gap of 140 m takes 1.4 s, and 1.4 s later body 1 is back near 3 m, so the view must
    // hold both the way out and the way back.
    QTest::newRow("side view, a light body bounces back")
        << 2 << 2 << QVector<float>{1, 20, 0, 0, 100, 0, 100, 40, 200, 0, 0, 0};
    // The radii add up to 200 m and the centres are 201 m apart. The remaining metre closes at 20
    // m/s in 0.05 s, which leaves large bodies and a very short run.
    QTest::newRow("side view, large bodies close together")
        << 2 << 1 << QVector<float>{50, 100, -300, 0, 10, 0, 50, 100, -99, 0, -10, 0};
    QTest::newRow("from above, head-on") << 1 << 0 << defaults;
    // The centres do not meet head-on: body 1 rises 10 m on its way over 100 m, while body 2 lies
    // 12 m up. The push therefore has a small part along y.
    QTest::newRow("from above, glancing") << 1 << 2 << QVector<float>{10, 10, 0, 0, 100, 10, 15, 15, 100, 12, 0, 0};
    // The motion is along y only, with the bodies 10 m apart in x, so the height of the picture
    // has to hold the run rather than its width.
    QTest::newRow("from above, along y") << 1 << 1 << QVector<float>{10, 10, 0, 0, 0, 50, 15, 10, 10, 100, 0, -50};
}

// Every tick of the run, each body is drawn whole, a pixel or more inside the picture.
void tst_Introduction::bodiesStayWholeThroughTheRun()
{
    QFETCH(int, page);
    QFETCH(int, model);
    QFETCH(QVector<float>, bodies);
    ParameterStore& s = Store();
    for (int b = 1; b <= 2; ++b) {
        // Six values for each body, so body 2 starts at index 6 of the row.
        const float* v = bodies.constData() + 6 * (b - 1);
        s.BodyMass(b) = int16_t(v[0]);
        s.BodyRadius(b) = v[1];
        s.BodyX(b) = v[2];
        s.BodyY(b) = v[3];
        s.BodyUx(b) = v[4];
        s.BodyUy(b) = v[5];
    }
    s.CollisionModel = int16_t(model);
    goTo(3, page);
    QVERIFY(button(5)->isEnabled());
    const ImageSurface& pic = m_window->picture()->surface();
    // The size of one device pixel in logical units, the margin that a body must keep from each
    // edge.
    const float pixel = float(pic.fromLogical(QPointF(1, 0)).x() - pic.fromLogical(QPointF(0, 0)).x());
    const CollisionScene& scene = m_window->scene();
    // Why a body is not whole inside, or nothing.
    auto cut = [&](const QString& when) {
        // Returns a description instead of checking in place, because the checking macros return
        // without a value and cannot stand in a lambda that returns text. An empty string means
        // that both bodies are whole.
        for (int b = 1; b <= 2; ++b) {
            const float x = scene.ScreenX(b), y = scene.ScreenY(b), r = scene.ScreenRadius(b);
            // A NaN in a place or radius makes one of these comparisons false, so it is reported
            // as not inside.
            const bool inside = r > pixel && x - r >= pic.ScaleLeft() + pixel
                && x + r <= pic.ScaleLeft() + pic.ScaleWidth() - pixel && y - r >= pic.ScaleTop() + pixel
                && y + r <= pic.ScaleTop() + pic.ScaleHeight() - pixel;
            if (!inside)
                return QStringLiteral("%1, body %2 at %3,%4 radius %5 in %6x%7")
                    .arg(when).arg(b).arg(x).arg(y).arg(r).arg(pic.ScaleWidth()).arg(pic.ScaleHeight());
        }
        return QString();
    };
    // Checked before the first tick as well, since the start position is drawn by showing the page
    // and not by the timer's handler.
    QString why = cut(QStringLiteral("at the start"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QTest::mouseClick(button(5), Qt::LeftButton);
    timer()->stop();
    for (int ticks = 0; !m_window->RunFinished() && ticks < 1000; ++ticks) {
        m_window->Timer1_Timer();
        why = cut(QStringLiteral("at %1 s").arg(scene.ShownTime()));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // The loop also ends after 1000 ticks; this makes sure that it was the run that ended.
    QVERIFY(m_window->RunFinished());
}

void tst_Introduction::arrowsLegendAndCentreOfMass_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("velocities");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    const int designed = ProgramLanguage::AsDesigned;
    const QStringList all{"velocity", "force", "momentum", "centre of mass"};
    QTest::newRow("side view") << 2 << true << designed << all;
    QTest::newRow("from above") << 1 << true << designed << all;
    // Without velocity arrows the entry must vanish from the legend too, so the list starts from
    // its second name.
    QTest::newRow("side view, no velocity arrows") << 2 << false << designed << all.mid(1);
    QTest::newRow("side view in Greek") << 2 << true << int(ProgramLanguage::Greek)
                                        << QStringList{"ταχύτητα", "δύναμη", "ορμή", "κέντρο μάζας"};
}

// What the arrows and the cross stand for is written on the picture in their colours, clear of
// the bodies and the graphs; the arrows are at least two pixels thick and the velocity and the
// momentum of a body, which point the same way, are drawn apart.
void tst_Introduction::arrowsLegendAndCentreOfMass()
{
    QFETCH(int, page);
    QFETCH(bool, velocities);
    QFETCH(int, language);
    QFETCH(QStringList, names);
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));
    // A failing check returns from the test early. The guard runs on that way out too, so the
    // tests that follow do not find the program in Greek.
    const auto back = qScopeGuard([] { ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned); });
    Store().ShowVelocities = velocities ? 1 : 0;
    Store().ShowMomenta = 1;
    Store().ShowForces = 1;
    goTo(3, page);
    const ImageSurface& pic = m_window->picture()->surface();
    const QImage image = pic.image();
    const CollisionScene& scene = m_window->scene();
    const CollisionDisplay& display = scene.Display();
    // The program's colours keep red in the lowest byte, while Qt's have it in the highest of the
    // three: 0x0000FF becomes 0xFF0000. Alpha is masked off here and in `pixel`, so the two can be
    // compared directly.
    auto shown = [&](Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).rgb() & 0xFFFFFF; };
    auto pixel = [&](float x, float y) { return image.pixel(pic.toDevice(x, y).toPoint()) & 0xFFFFFF; };

    const std::vector<CollisionScene::LegendEntry> legend = scene.Legend();
    QStringList texts;
    for (const auto& e : legend)
        texts << e.Text;
    QCOMPARE(texts, names);
    const QRectF picture(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight());
    // For each entry: inside the picture, apart from the entries before it, which covers each pair
    // once, and clear of both bodies.
    for (size_t i = 0; i < legend.size(); ++i) {
        const auto& e = legend[i];
        QVERIFY2(picture.contains(e.Box), qPrintable(e.Text));
        for (size_t j = 0; j < i; ++j)
            QVERIFY(!legend[j].Box.intersects(e.Box));
        for (int b = 1; b <= 2; ++b) {
            // The square around the body is used instead of the circle, which is simpler and a
            // little stricter at the corners.
            const QRectF body(scene.ScreenX(b) - scene.ScreenRadius(b), scene.ScreenY(b) - scene.ScreenRadius(b),
                              2 * scene.ScreenRadius(b), 2 * scene.ScreenRadius(b));
            QVERIFY2(!body.intersects(e.Box), qPrintable(QStringLiteral("%1 over body %2").arg(e.Text).arg(b)));
        }
        // Only the side view has graphs above the bodies; from above the graph count is 0 and
        // there is nothing to stay below.
        if (page == 2)
            QVERIFY(e.Box.top() > m_window->graphs().Listed(m_window->graphs().GraphCount()).Bottom);
        // Written in its colour.
        int inColour = 0;
        // The entry's box is turned into device pixels so that the loops below visit each pixel of
        // the image in it once.
        const QRect box = QRectF(pic.toDevice(float(e.Box.left()), float(e.Box.top())),
                                 pic.toDevice(float(e.Box.right()), float(e.Box.bottom()))).toRect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                inColour += (image.pixel(x, y) & 0xFFFFFF) == shown(e.Colour);
        // Only exact matches count, so pixels blended with the background at the edge of a letter
        // do not help to reach the limit.
        QVERIFY2(inColour > 20, qPrintable(QStringLiteral("%1: %2 pixels").arg(e.Text).arg(inColour)));
    }
    // The centre of mass comes last in the legend, marked by a cross instead of an arrow and drawn
    // in the colour of the momentum.
    QCOMPARE(legend.back().Symbol, CollisionScene::LegendEntry::Mark::Cross);
    QCOMPARE(legend.back().Colour, display.MomentumColor);

    // Across body 1's arrows, just past its rim: every arrow a run of its own colour, two
    // pixels or more, the momentum's apart from the velocity's.
    const float step = float(pic.fromLogical(QPointF(0, 1)).y() - pic.fromLogical(QPointF(0, 0)).y());
    // A vertical line three pixels to the right of body 1, where arrows pointing to the right
    // cross it but the body itself does not.
    const float x = scene.ScreenX(1) + scene.ScreenRadius(1) + 3 * step;
    // `runs` counts the separate stretches of each colour along the line, `longest` keeps the
    // length in pixels of the longest one. Background is left out of `runs` only.
    QMap<QRgb, int> runs, longest;
    QRgb previous = 0;
    int length = 0;
    float below = 0;
    for (const auto& e : legend)
        below = std::max(below, float(e.Box.bottom()) + step);
    // The scan starts well above the body, or just below the legend if that is lower; otherwise
    // the legend's coloured letters would be counted as arrows.
    const float from = std::max(below, scene.ScreenY(1) - 4 * scene.ScreenRadius(1) - 20 * step);
    for (float y = from; y <= scene.ScreenY(1); y += step) {
        const QRgb c = pixel(x, y);
        // From top to bottom, black, M, M, black, V, V, V gives one run of M with length 2 and one
        // run of V with length 3. An arrow cut in two by another one would show as two runs.
        length = c == previous ? length + 1 : 1;
        if (c != previous && c != 0)
            ++runs[c];
        longest[c] = std::max(longest[c], length);
        previous = c;
    }
    const QRgb momentum = shown(display.MomentumColor), velocity = shown(display.VelocityColor);
    QCOMPARE(runs.value(momentum), 1);
    QVERIFY2(longest.value(momentum) >= 2, qPrintable(QString::number(longest.value(momentum))));
    if (velocities) {
        QCOMPARE(runs.value(velocity), 1);
        QVERIFY2(longest.value(velocity) >= 2, qPrintable(QString::number(longest.value(velocity))));
    } else {
        // With the arrows switched off their colour must not appear beside the body at all.
        QCOMPARE(runs.value(velocity), 0);
    }
    // Nothing but the arrows' own colours and the background there: no arrow drawn over another.
    for (auto it = runs.begin(); it != runs.end(); ++it)
        QVERIFY2(it.key() == momentum || it.key() == velocity, qPrintable(QString::number(it.key(), 16)));
}

void tst_Introduction::stepAndPause()
{
    goTo(3, 2);
    QTest::mouseClick(button(5), Qt::LeftButton);
    // The first press pauses and the second continues. Button 8 changes its text with each state,
    // so text and timer are checked together.
    QTest::mouseClick(button(8), Qt::LeftButton);
    QCOMPARE(button(8)->text(), QString("Continue"));
    QVERIFY(!timer()->isActive());
    QTest::mouseClick(button(8), Qt::LeftButton);
    QCOMPARE(button(8)->text(), QString("Pause"));
    QVERIFY(timer()->isActive());

    // "Step" stops the timer and changes the meaning of both buttons: 8 now makes one tick at a
    // time and 9 gives the run back to the timer.
    QTest::mouseClick(button(9), Qt::LeftButton);
    QVERIFY(!timer()->isActive());
    QCOMPARE(button(8)->text(), QString("Next"));
    QCOMPARE(button(9)->text(), QString("Restore"));
    const float dt = m_window->lab().CollisionTimeStep();
    // Read from the window instead of assumed to be 0, so the check holds wherever the run stood
    // when stepping began.
    float t = m_window->SimulationTime();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(button(8), Qt::LeftButton);
        QCOMPARE(m_window->SimulationTime(), t + dt);
        t = m_window->SimulationTime();
    }
    QTest::mouseClick(button(9), Qt::LeftButton);
    QVERIFY(timer()->isActive());
    QCOMPARE(button(8)->text(), QString("Pause"));
    QCOMPARE(button(9)->text(), QString("Step"));

    // Stepping all the way still ends the run at twice the contact time.
    QTest::mouseClick(button(9), Qt::LeftButton);
    int clicks = 0;
    while (!m_window->RunFinished() && clicks < 1000) {
        QTest::mouseClick(button(8), Qt::LeftButton);
        ++clicks;
    }
    QVERIFY(m_window->RunFinished());
    // `t` still holds the time after the three single steps, so t / dt is the number of ticks made
    // before this loop. If those three were the only ones, 97 more clicks must finish the run.
    QCOMPARE(clicks + int(std::lround(t / dt)), 100);
    // The end of the run leaves the stepping text on the disabled button; it is the next start
    // that sets it back.
    QCOMPARE(button(8)->text(), QString("Next"));

    // The next run starts running, not stepping.
    QTest::mouseClick(button(6), Qt::LeftButton);
    QTest::mouseClick(button(5), Qt::LeftButton);
    QVERIFY(timer()->isActive());
    QCOMPARE(button(8)->text(), QString("Pause"));
    QCOMPARE(button(9)->text(), QString("Step"));
}

void tst_Introduction::typingDuringLaboratory_data()
{
    // `shownPage` is the page of unit 3 on display, the typed pair is what gets written into the
    // boxes without pressing "Go To", and the flag says whether that happens before the start or
    // after ten ticks.
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<QString>("typedUnit");
    QTest::addColumn<QString>("typedPage");
    QTest::addColumn<bool>("whileRunning");

    QTest::newRow("another page before the run") << 2 << "3" << "3" << false;
    QTest::newRow("the view from above before the run") << 2 << "3" << "1" << false;
    QTest::newRow("another unit before the run") << 2 << "1" << "2" << false;
    QTest::newRow("the demonstration before the run") << 1 << "2" << "6" << false;
    QTest::newRow("another page during the run") << 2 << "3" << "3" << true;
    QTest::newRow("the side view during the run") << 1 << "3" << "2" << true;
    QTest::newRow("another unit during the run") << 1 << "5" << "1" << true;
}

void tst_Introduction::typingDuringLaboratory()
{
    QFETCH(int, shownPage);
    QFETCH(QString, typedUnit);
    QFETCH(QString, typedPage);
    QFETCH(bool, whileRunning);

    goTo(3, shownPage);
    // Kept to see that the bodies do not change height. With the default velocities along x they
    // have no reason to in either view, while a switch to the other view would move them.
    const float startY1 = m_window->scene().ScreenY(1), startY2 = m_window->scene().ScreenY(2);
    if (whileRunning) {
        QTest::mouseClick(button(5), Qt::LeftButton);
        timer()->stop();
        for (int i = 0; i < 10; ++i)
            m_window->Timer1_Timer();
    }
    // Typing only selects: the laboratory on the picture is still the one that runs.
    type("txtUnit", typedUnit);
    type("txtPage", typedPage);
    if (!whileRunning) {
        QTest::mouseClick(button(5), Qt::LeftButton);
        QVERIFY(timer()->isActive());
        timer()->stop();
    }
    int ticks = 0;
    while (!m_window->RunFinished() && ticks < 1000) {
        m_window->Timer1_Timer();
        ++ticks;
        // The bodies stay in the view of the page shown: on the side view on the ground line.
        if (shownPage == 2)
            QCOMPARE(m_window->scene().ScreenY(1) + m_window->scene().ScreenRadius(1), m_window->scene().GroundTop());
        else
            QCOMPARE(m_window->scene().ScreenY(1), startY1);
    }
    // The run takes 100 ticks in total. Ten were made before typing in the running rows, so 90 are
    // left; typing neither restarts nor shortens the run.
    QCOMPARE(ticks, whileRunning ? 90 : 100);
    QCOMPARE(m_window->scene().ScreenY(2), startY2);
    QVERIFY(button(7)->isEnabled());
    QCOMPARE(button(5)->text(), QString("Simulation"));
    // The typed selection is kept for "Go To".
    QCOMPARE(box("txtUnit")->Text(), typedUnit);
    QCOMPARE(box("txtPage")->Text(), typedPage);
    // For a valid entry the unit and page numbers follow the boxes, not the page whose text and
    // picture are on show. Code that needs the page on show cannot rely on them.
    QCOMPARE(m_window->UnitNo(), int16_t(typedUnit.toInt()));
    QCOMPARE(m_window->PageNo(), int16_t(typedPage.toInt()));
}

void tst_Introduction::delayIntervals_data()
{
    // The interval is ten times the square of the setting, in milliseconds: 3 gives 10 · 3 · 3 =
    // 90.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("interval");
    QTest::newRow("1") << 1 << 10;
    QTest::newRow("2") << 2 << 40;
    QTest::newRow("3") << 3 << 90;
    QTest::newRow("4") << 4 << 160;
    QTest::newRow("5") << 5 << 250;
}

void tst_Introduction::delayIntervals()
{
    QFETCH(int, value);
    QFETCH(int, interval);
    auto* bar = m_window->findChild<HScrollBar*>("HScrSimulationDelay");
    QCOMPARE(bar->Min(), 1);
    QCOMPARE(bar->Max(), 5);
    goTo(3, 2);
    QTest::mouseClick(button(5), Qt::LeftButton);
    // A scroll bar reports only real changes, so it is moved to another value first. Setting 1
    // goes by way of 2, the others by way of 1.
    bar->setValue(value == 1 ? 2 : 1);
    bar->setValue(value);
    // At once, during the run.
    QCOMPARE(timer()->interval(), interval);
    QVERIFY(timer()->isActive());
}

void tst_Introduction::graphScales_data()
{
    QTest::addColumn<bool>("proportional");
    QTest::newRow("filling the boxes") << false;
    QTest::newRow("proportional") << true;
}

void tst_Introduction::graphScales()
{
    QFETCH(bool, proportional);
    goTo(3, 2);
    Store().ProportionalGraphs = proportional;
    // The option was changed in the store behind the window's back; showing the page again lets
    // the window take it up before the run starts.
    QTest::mouseClick(button(6), Qt::LeftButton);
    QTest::mouseClick(button(5), Qt::LeftButton);
    timer()->stop();
    // Twice the contact time, 2 · 1.6 = 3.2 s with the default bodies, the right end of the time
    // axis.
    const float runEnd = 2 * m_window->lab().ContactTime();
    for (int g = 1; g <= 3; ++g) {
        const float left = m_window->graphs().Listed(g).Left, right = m_window->graphs().Listed(g).Right;
        const float top = m_window->graphs().Listed(g).Top, bottom = m_window->graphs().Listed(g).Bottom;
        const float t0 = m_window->graphs().Listed(g).OriginX;
        // A time t lies at t · ScaleT + OriginX on the picture, so t0 and t1 are the places of the
        // run's start and end.
        const float t1 = runEnd * m_window->graphs().Listed(g).ScaleT + m_window->graphs().Listed(g).OriginX;
        QVERIFY(top <= m_window->graphs().Listed(g).OriginY && m_window->graphs().Listed(g).OriginY <= bottom);
        // ScaleV is negative because values grow upwards while y grows downwards, hence the minus
        // sign in the comparison. With equal scales the run need not fill the box, only stay in
        // it.
        if (proportional) {
            // One second as long as one metre, one m/sec or one newton.
            QCOMPARE(m_window->graphs().Listed(g).ScaleT, -m_window->graphs().Listed(g).ScaleV);
            QVERIFY(t0 >= left - 1 && t1 <= right + 1);
        } else {
            // The run spans the box from edge to edge.
            QVERIFY(std::fabs(t0 - left) < 1 && std::fabs(t1 - right) < 1);
        }
    }
    if (!proportional) {
        // The velocity graph reaches from 0 at the bottom to 100 m/sec at the top.
        QVERIFY(std::fabs(m_window->graphs().Listed(2).OriginY - m_window->graphs().Listed(2).Bottom) < 1);
        const CollisionGraphs::Graph& velocity = m_window->graphs().Listed(2);
        // A value v lies at v · ScaleV + OriginY. The greatest speed of the run is the 100 m/s of
        // body 1 before contact, and that must reach the top edge.
        QVERIFY(std::fabs(100 * velocity.ScaleV + velocity.OriginY - velocity.Top) < 1);
    }
}

void tst_Introduction::graphEnlargement_data()
{
    // `enlarged` is expected only on the side view, after a run, and with more than one graph in
    // the list, since a single graph already has the whole area.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("graphs");
    QTest::addColumn<bool>("run");
    QTest::addColumn<bool>("enlarged");

    QTest::newRow("three graphs after a run") << 2 << 3 << true << true;
    QTest::newRow("two graphs after a run") << 2 << 2 << true << true;
    QTest::newRow("three graphs before any run") << 2 << 3 << false << false;
    QTest::newRow("one graph after a run") << 2 << 1 << true << false;
    QTest::newRow("view from above after a run") << 1 << 3 << true << false;
}

void tst_Introduction::graphEnlargement()
{
    QFETCH(int, page);
    QFETCH(int, graphs);
    QFETCH(bool, run);
    QFETCH(bool, enlarged);

    goTo(3, 2);
    // Graphs are taken away in the order distance, then force: 2 leaves velocity and force, 1
    // leaves velocity alone.
    Store().GraphDistance = graphs >= 3;
    Store().GraphForce = graphs >= 2;
    Store().GraphVelocity = 1;
    // Only the page box is typed, as the unit box still holds 3 from the first visit.
    type("txtPage", QString::number(page));
    QTest::mouseClick(button(6), Qt::LeftButton);
    if (run)
        QCOMPARE(runToEnd(), 100);

    const ImageSurface& pic = m_window->picture()->surface();
    const int16_t last = int16_t(std::max(1, graphs));
    // Click the middle of the last graph in the list (the page's graph area when there is none).
    const CollisionGraphs::Graph& lastGraph = m_window->graphs().Listed(last);
    // The view from above has no graph to aim at, so the click goes to a third of the height,
    // where the side view would have its graphs.
    const float y = page == 2 ? (lastGraph.Top + lastGraph.Bottom) / 2 : pic.ScaleHeight() / 3;
    // A copy of the picture before the click, which serves both to see a change and, at the end,
    // to see that the normal view returns pixel for pixel.
    const QImage before = pic.image();
    clickPicture(Qt::LeftButton, pic.ScaleWidth() / 2, y);
    QCOMPARE(m_window->graphs().ZoomState(), enlarged ? Zoom::OneGraph : Zoom::None);
    QCOMPARE(pic.image() != before, enlarged);
    if (!enlarged)
        return;
    QCOMPARE(m_window->graphs().SelectedGraph(), last);
    // The enlarged graph fills the graph area, its zero line inside.
    QCOMPARE(m_window->graphs().Enlarged().Top, m_window->graphs().Listed(1).Top);
    QVERIFY(m_window->graphs().Enlarged().Bottom > m_window->graphs().Listed(last).Bottom - 1 || last == 1);
    const CollisionGraphs::Graph& big = m_window->graphs().Enlarged();
    QVERIFY(big.Top <= big.OriginY && big.OriginY <= big.Bottom);

    // A left click brings the normal picture back, as it was after the run.
    clickPicture(Qt::LeftButton, pic.ScaleWidth() / 2, y);
    QCOMPARE(m_window->graphs().ZoomState(), Zoom::None);
    QCOMPARE(pic.image(), before);
}

void tst_Introduction::contactZoom()
{
    goTo(3, 2);
    Store().CollisionModel = 1;
    QTest::mouseClick(button(6), Qt::LeftButton);
    QCOMPARE(runToEnd(), 100);
    const ImageSurface& pic = m_window->picture()->surface();
    const float x = pic.ScaleWidth() / 2;
    const float y = (m_window->graphs().Listed(3).Top + m_window->graphs().Listed(3).Bottom) / 2;

    // A right click on the normal picture does nothing.
    clickPicture(Qt::RightButton, x, y);
    QCOMPARE(m_window->graphs().ZoomState(), Zoom::None);

    clickPicture(Qt::LeftButton, x, y);
    QCOMPARE(m_window->graphs().ZoomState(), Zoom::OneGraph);
    QCOMPARE(m_window->graphs().SelectedGraph(), int16_t(3));
    // The enlarged graph of the whole run, kept to compare with the picture after the detour
    // through the contact view.
    const QImage whole = pic.image();

    clickPicture(Qt::RightButton, x, y);
    QCOMPARE(m_window->graphs().ZoomState(), Zoom::Contact);
    QVERIFY(pic.image() != whole);

    // Right again: back to the whole run of the same graph.
    clickPicture(Qt::RightButton, x, 0);
    // The click before this was at the very top of the picture, so going back does not depend on
    // hitting the graph.
    QCOMPARE(m_window->graphs().ZoomState(), Zoom::OneGraph);
    QCOMPARE(m_window->graphs().SelectedGraph(), int16_t(3));
    QCOMPARE(pic.image(), whole);

    clickPicture(Qt::LeftButton, x, y);
    QCOMPARE(m_window->graphs().ZoomState(), Zoom::None);
}

void tst_Introduction::options_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("dialog");
    // Whether the dialog is confirmed with a new mass or closed without storing anything.
    QTest::addColumn<bool>("accept");

    QTest::newRow("collision, side view, Ok") << 3 << 2 << "frmCollisionOptions" << true;
    QTest::newRow("collision, from above, Ok") << 3 << 1 << "frmCollisionOptions" << true;
    QTest::newRow("collision, Cancel") << 3 << 2 << "frmCollisionOptions" << false;
    QTest::newRow("gas molecules") << 2 << 6 << "frmLGOptions" << false;
}

void tst_Introduction::options()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(QString, dialog);
    QFETCH(bool, accept);

    goTo(unit, page);
    QString opened;
    // The function works on this test's own variables. That holds because the click below returns
    // only once the dialog has been answered.
    whenDialogShows([&](QDialog* d) {
        opened = d->objectName();
        if (accept) {
            // The dialog counts its boxes from 0 and the store counts bodies from 1, so "txtm(0)"
            // ends up in BodyMass(1).
            TextBox* mass = d->findChild<TextBox*>("txtm(0)");
            QVERIFY(mass);
            mass->selectAll();
            QTest::keyClicks(mass, "20");
            QTest::mouseClick(d->findChild<QPushButton*>("cmdCommand(0)"), Qt::LeftButton);
        } else {
            d->reject();
        }
    });
    QTest::mouseClick(button(7), Qt::LeftButton);
    QCOMPARE(opened, dialog);
    QCOMPARE(Store().CurrentPage, int16_t(page));
    QCOMPARE(m_window->UnitNo(), int16_t(unit));
    QCOMPARE(m_window->PageNo(), int16_t(page));
    // The molecule demonstration has no collision to predict, so its row ends after the dialog's
    // name and the unchanged page.
    if (m_window->book().LaboratoryOf(unit, page) != Laboratory::Collision)
        return;
    // The page is shown again and the collision predicted with what the dialog stored.
    QCOMPARE(Store().BodyMass(1), int16_t(accept ? 20 : 10));
    // With 20 kg against 15 kg, V1 = (2·15·50 + 100·(20−15))/35, about 57.14 m/s. Without the new
    // mass it stays at 40.
    const float v1 = accept ? (2 * 15 * 50 + 5 * 100) / 35.0f : 40.0f;
    QVERIFY(std::fabs(m_window->lab().FinalVx(1) - v1) < 1e-4f);
    QVERIFY(button(5)->isEnabled());
    QCOMPARE(m_window->graphs().GraphCount(), int16_t(page == 2 ? 3 : 0));
    QVERIFY(m_messages.isEmpty());
}

void tst_Introduction::optionsOnlyWithLaboratory_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("laboratory");
    QTest::newRow("unit 1 page 1") << 1 << 1 << false;
    QTest::newRow("unit 2 page 5") << 2 << 5 << false;
    QTest::newRow("liquid demonstration") << 2 << 6 << true;
    QTest::newRow("unit 2 page 7") << 2 << 7 << false;
    QTest::newRow("collision from above") << 3 << 1 << true;
    QTest::newRow("collision side view") << 3 << 2 << true;
    QTest::newRow("unit 3 page 3") << 3 << 3 << false;
    QTest::newRow("unit 5 page 3") << 5 << 3 << false;
}

void tst_Introduction::optionsOnlyWithLaboratory()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(bool, laboratory);
    // The rows avoid the pages whose "Simulation" button opens another view, so in this table both
    // buttons follow the same flag.
    goTo(unit, page);
    // "Options", like "Simulation", only where there is a laboratory to set up.
    QCOMPARE(button(7)->isEnabled(), laboratory);
    QCOMPARE(button(5)->isEnabled(), laboratory);
    // And back from a laboratory page by the arrows.
    goTo(3, 1);
    // From unit 3 page 1 back to unit 2 page 8. The three presses of > that follow pass 3/1 and
    // 3/2 and end on 3/3, which has no laboratory.
    QTest::mouseClick(button(2), Qt::LeftButton);
    QCOMPARE(button(7)->isEnabled(), true); // unit 2 page 8, the gas demonstration
    QTest::mouseClick(button(3), Qt::LeftButton);
    QTest::mouseClick(button(3), Qt::LeftButton);
    QTest::mouseClick(button(3), Qt::LeftButton);
    QCOMPARE(m_window->PageNo(), int16_t(3));
    QVERIFY(!button(7)->isEnabled());
}

void tst_Introduction::goToDuringRun_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("mode"); // 0 running, 1 paused, 2 stepping
    QTest::newRow("collision running") << 3 << 2 << 0;
    QTest::newRow("collision paused") << 3 << 1 << 1;
    QTest::newRow("collision stepping") << 3 << 2 << 2;
    QTest::newRow("demonstration running") << 2 << 8 << 0;
    QTest::newRow("demonstration stepping") << 2 << 6 << 2;
}

void tst_Introduction::goToDuringRun()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(int, mode);
    goTo(unit, page);
    QTest::mouseClick(button(5), Qt::LeftButton);
    // Mode 0 needs no further press, as a run starts with its timer going.
    if (mode == 1)
        QTest::mouseClick(button(8), Qt::LeftButton);
    else if (mode == 2)
        QTest::mouseClick(button(9), Qt::LeftButton);
    QCOMPARE(timer()->isActive(), mode == 0);
    timer()->stop();
    const Run state = m_window->RunState();
    QCOMPARE(state, mode == 0 ? Run::Running : mode == 1 ? Run::Paused : Run::Stepping);

    // A page typed during the run is only selected: "Go To" waits for the run to end.
    type("txtUnit", "1");
    type("txtPage", "2");
    QCOMPARE(box("txtPage")->foreColor(), QColor(0, 0, 255));
    // The entry is valid and blue, yet the button stays disabled: during a run the state of the
    // run overrides the check of the boxes.
    QVERIFY(!button(6)->isEnabled());
    // Called directly, past the disabled button, to see that the handler itself refuses. Enter in
    // the box is tried next because it reaches "Go To" by another way.
    m_window->cmdCommand_Click(6);
    QTest::keyClick(box("txtPage"), Qt::Key_Return);
    QCOMPARE(m_window->RunState(), state);
    QCOMPARE(m_window->IntroText(), m_window->book().Text(unit, page));
    // Button 5 is missing from the list since it differs by laboratory: disabled in a collision,
    // "Finish" in the demonstration.
    for (int i : {1, 2, 3, 4, 6, 7})
        QVERIFY2(!button(i)->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(button(8)->isEnabled() && button(9)->isEnabled());

    // Ending the run (a collision ends by itself, the demonstration on "Finish").
    if (unit == 3) {
        // A paused run is continued first. That starts the timer again, so it is stopped once more
        // before the ticks are made by hand.
        if (mode == 1)
            QTest::mouseClick(button(8), Qt::LeftButton);
        timer()->stop();
        int ticks = 0;
        while (!m_window->RunFinished() && ticks++ < 1000)
            m_window->Timer1_Timer();
    } else {
        QTest::mouseClick(button(5), Qt::LeftButton);
    }
    QCOMPARE(m_window->RunState(), Run::Idle);
    QVERIFY(!timer()->isActive());
    QVERIFY(!button(8)->isEnabled() && !button(9)->isEnabled());
    QVERIFY(button(6)->isEnabled());
    // The selection typed during the run was kept, so no new typing is needed to reach unit 1 page
    // 2.
    QTest::mouseClick(button(6), Qt::LeftButton);
    verifyShowsPage(1, 2);
    QVERIFY(!button(5)->isEnabled() && !button(7)->isEnabled());
    QVERIFY(!timer()->isActive());
}

void tst_Introduction::newRunLaysOutItsGraphs()
{
    goTo(3, 2);
    QCOMPARE(runToEnd(), 100);
    const ImageSurface& pic = m_window->picture()->surface();
    const CollisionGraphs& graphs = m_window->graphs();
    // The middle of the third graph, the force graph, so that the options are opened while one
    // graph is enlarged.
    clickPicture(Qt::LeftButton, pic.ScaleWidth() / 2, (graphs.Listed(3).Top + graphs.Listed(3).Bottom) / 2);
    QCOMPARE(graphs.ZoomState(), Zoom::OneGraph);

    // With the force graph enlarged, the distance graph is switched off in the options.
    whenDialogShows([](QDialog* d) {
        auto* distance = d->findChild<QCheckBox*>("chkGraphS");
        QVERIFY(distance && distance->isChecked());
        distance->click();
        QTest::mouseClick(d->findChild<QPushButton*>("cmdCommand(0)"), Qt::LeftButton);
    });
    QTest::mouseClick(button(7), Qt::LeftButton);
    // Closing the options shows the page again, and that drops the enlargement; a zoom kept from
    // the old list could point at a graph that is gone.
    QCOMPARE(graphs.ZoomState(), Zoom::None);
    QCOMPARE(runToEnd(), 100);
    // The two graphs share the upper three quarters of the picture.
    QCOMPARE(graphs.GraphCount(), int16_t(2));
    // With distance switched off, velocity moves up to first place but keeps its kind number 2.
    // The place in the list and the kind are different things.
    QCOMPARE(graphs.Listed(1).Kind, int16_t(2));
    // Two graphs get equal slots: in a picture 8000 units high starting at 0, the area is 6000 and
    // the slots end at 3000 and 6000.
    const float area = 3 * (pic.ScaleTop() + pic.ScaleHeight()) / 4;
    QVERIFY(std::fabs(graphs.Listed(2).SlotBottom - (pic.ScaleTop() + area)) < 1);
    QVERIFY(std::fabs(graphs.Listed(1).SlotBottom - (pic.ScaleTop() + area / 2)) < 1);
    QVERIFY(graphs.Listed(2).Top > graphs.Listed(1).SlotBottom);
}

void tst_Introduction::resultsReplayAndSave_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("model");
    QTest::addColumn<float>("e");
    QTest::addColumn<QString>("after");
    // The pair moves with a common velocity of (10·100 + 15·50)/25 = 70 m/s, and e scales the
    // rebound around it: 70 − 30e for body 1 and 70 + 20e for body 2. That gives 40 and 90 for e =
    // 1, 55 and 80 for 0.5, and 70 for both at 0.
    QTest::newRow("side view, elastic, linear") << 2 << 0 << 1.0f << "υx after (m/s) 40.00 90.00";
    QTest::newRow("side view, e 0.5, triangular") << 2 << 2 << 0.5f << "υx after (m/s) 55.00 80.00";
    QTest::newRow("side view, plastic, constant") << 2 << 1 << 0.0f << "υx after (m/s) 70.00 70.00";
    QTest::newRow("from above, plastic, triangular") << 1 << 2 << 0.0f << "υx after (m/s) 70.00 70.00";
}

// The table follows the run, the replay bar shows any recorded tick afterwards, and the run
// and the picture go out through the save buttons; a failing save says why.
void tst_Introduction::resultsReplayAndSave()
{
    QFETCH(int, page);
    QFETCH(int, model);
    QFETCH(float, e);
    QFETCH(QString, after);
    goTo(3, page);
    Store().CollisionModel = int16_t(model);
    Store().CollisionType2 = CollisionSetUp::ElasticityOf(e);
    Store().CollisionRestitution = e;
    // Shown again so that the prediction and the table use the elasticity and force model just
    // stored.
    goTo(3, page);
    auto* results = m_window->findChild<QPlainTextEdit*>("txtResults");
    auto* replay = m_window->findChild<HScrollBar*>("hsrReplay");
    auto* saveData = m_window->findChild<QPushButton*>("cmdSaveData");
    auto* savePicture = m_window->findChild<QPushButton*>("cmdSavePicture");
    QVERIFY(results && replay && saveData && savePicture);
    QVERIFY(results->toPlainText().startsWith("Results at t = 0.000 s"));
    QVERIFY(!replay->isEnabled() && !saveData->isEnabled());

    QTest::mouseClick(button(5), Qt::LeftButton);
    timer()->stop();
    for (int k = 0; k < 10; ++k)
        m_window->Timer1_Timer();
    // Live while the run goes; nothing to replay or save yet.
    QVERIFY(results->toPlainText().contains(QString("Results at t = %1 s").arg(m_window->SimulationTime(), 0, 'f', 3)));
    QVERIFY(!replay->isEnabled() && !saveData->isEnabled() && !savePicture->isEnabled());
    while (!m_window->RunFinished())
        m_window->Timer1_Timer();
    // The table lines its columns up with spaces; simplified() reduces each stretch of them to
    // one, so the expected text does not depend on column widths.
    QVERIFY2(results->toPlainText().simplified().contains(after), qPrintable(results->toPlainText()));
    QVERIFY(results->toPlainText().contains("after the collision"));
    QVERIFY(results->toPlainText().simplified().contains(QString("e measured %1").arg(double(e), 0, 'f', 3)));
    // The record holds the start as row 0 and then one row for each step, so it has one row more
    // than the run has steps.
    QCOMPARE(m_window->record().Count(), CollisionLab::RunSteps + 1);

    // Back to the start with the keys, then into the contact.
    QVERIFY(replay->isEnabled());
    QCOMPARE(replay->Value(), CollisionLab::RunSteps);
    replay->setFocus();
    QTest::keyClick(replay, Qt::Key_Home);
    QCOMPARE(replay->Value(), 0);
    // The record's arrays count bodies from 0 and the scene counts them from 1.
    QCOMPARE(m_window->scene().CurrentX(1), m_window->record().Row(0).X[0]);
    QCOMPARE(m_window->scene().CurrentX(2), m_window->record().Row(0).X[1]);
    QVERIFY(results->toPlainText().startsWith("Results at t = 0.000 s"));
    // One key press moves the replay by one tick. With steps of 0.032 s, 53 of them make 1.696 s,
    // just beyond the contact at 1.6 s.
    for (int k = 0; k < 53; ++k)
        QTest::keyClick(replay, Qt::Key_Right);
    const CollisionTick tick = m_window->record().Row(53);
    QCOMPARE(m_window->scene().ShownTime(), tick.T);
    QCOMPARE(m_window->scene().CurrentX(1), tick.X[0]);
    if (page == 1)
        QCOMPARE(m_window->scene().CurrentY(2), tick.Y[1]);
    QVERIFY(results->toPlainText().startsWith(QString("Results at t = %1 s").arg(double(tick.T), 0, 'f', 3)));
    if (page == 2) {
        // A time cursor across the graphs at the tick's time, white on the black picture.
        const ImageSurface& pic = m_window->picture()->surface();
        const QImage image = pic.image();
        const CollisionGraphs::Graph& g = m_window->graphs().Listed(1);
        const float x = float(double(tick.T) * g.ScaleT + g.OriginX);
        int white = 0, all = 0;
        // The cursor stands on the pixel its time falls in, as the curves' points do.
        const int column = int(std::floor(pic.toDevice(x, 0).x()));
        // Samples every 15 units down the graph, 100 units clear of both edges. Half of them being
        // white is enough, since the curves and lines of the graph may cover the cursor in places.
        for (float y = g.Top + 100; y < g.Bottom - 100; y += 15, ++all)
            white += QColor(image.pixel(column, int(pic.toDevice(x, y).y()))) == QColor(Qt::white);
        QVERIFY2(white >= all / 2, qPrintable(QString("%1 of %2").arg(white).arg(all)));
    }
    QTest::keyClick(replay, Qt::Key_End);
    QCOMPARE(m_window->scene().CurrentX(1), m_window->record().Row(CollisionLab::RunSteps).X[0]);

    QTemporaryDir dir;
    // The responder reads this variable by reference, so later steps change the reply simply by
    // assigning a new path. An empty path stands for a cancelled dialog.
    QString answer = dir.filePath("run.csv");
    QString suggested;
    SetSaveFileResponder([&](const QString&, const QString& path) {
        suggested = path;
        return answer;
    });
    // A file of the name the old program wrote beside the data is not the program's to touch.
    const QByteArray mine = "a pupil's own table\n";
    {
        QFile beside(dir.filePath("run-results.csv"));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write(mine);
    }
    QTest::mouseClick(saveData, Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    // The suggested name carries the page and the elasticity, for example
    // collision-page2-e0.5.csv.
    QCOMPARE(QFileInfo(suggested).fileName(), QString("collision-page%1-e%2.csv").arg(page).arg(double(e)));
    // Exactly two files: the one saved and the one written above. A second results file or a
    // leftover working file would show here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"run-results.csv", "run.csv"}));
    QFile run(dir.filePath("run.csv")), beside(dir.filePath("run-results.csv"));
    QVERIFY(run.open(QIODevice::ReadOnly) && beside.open(QIODevice::ReadOnly));
    QCOMPARE(beside.readAll(), mine);
    // The run and its results table, one after the other in the one file.
    const QString data = QString::fromUtf8(run.readAll().mid(3));
    // `data` leaves out the file's first three bytes. After them the recorded run must come first,
    // then an empty line and the heading of the results table.
    QVERIFY(data.startsWith(m_window->record().Csv() + "\nquantity,body 1,body 2,total\n"));
    QVERIFY(data.contains("m (kg),10,15,25"));
    QVERIFY(StatusText().contains("run.csv") && !StatusText().contains("results"));

    // The next dialog opens where the last file went.
    answer = dir.filePath("picture.png");
    QTest::mouseClick(savePicture, Qt::LeftButton);
    // Only the folder is remembered; the name is proposed afresh from the page.
    QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(dir.filePath("run.csv")).absolutePath());
    QCOMPARE(QFileInfo(suggested).fileName(), QString("collision-page%1.png").arg(page));
    // The whole laboratory, twice as large as on the screen: the picture, and the table under it.
    const ImageSurface& shown = m_window->picture()->surface();
    const QImage saved(dir.filePath("picture.png"));
    const QSize twice = 2 * shown.image().size();
    // The saved picture must be more than 160 pixels higher than the doubled screen picture, which
    // leaves room for the table below it.
    QVERIFY2(saved.width() >= twice.width() && saved.height() > twice.height() + 8 * 20,
             qPrintable(QString("%1x%2 for a picture of %3x%4").arg(saved.width()).arg(saved.height())
                            .arg(shown.image().width()).arg(shown.image().height())));
    // Counted by region: dark pixels more than 16 rows below the picture can only belong to the
    // table, and pure black above that line is the background of the picture.
    int dark = 0, picture = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            const QRgb p = saved.pixel(x, y);
            if (y > twice.height() + 16 && qGray(p) < 100)
                ++dark; // the table's letters
            else if (y < twice.height() && p == qRgb(0, 0, 0))
                ++picture; // the picture's black
        }
    QVERIFY2(dark > 1000, qPrintable(QString::number(dark)));
    // A quarter of the doubled area in black shows that the picture really fills its part; bodies,
    // graphs and ground take up the rest.
    QVERIFY2(picture > twice.width() * twice.height() / 4, qPrintable(QString::number(picture)));

    // A folder where the picture should go: a message naming it, and nothing else left.
    QVERIFY(QDir(dir.path()).mkdir("taken.png"));
    // Hidden entries are listed too, so a temporary file left behind by the failed save would make
    // the two lists differ.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    answer = dir.filePath("taken.png");
    QTest::mouseClick(savePicture, Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].text.startsWith("Could not save"));
    QVERIFY(m_messages[0].text.contains("taken.png"));
    QVERIFY(QFileInfo(dir.filePath("taken.png")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // Cancelled: nothing written, nothing said.
    answer.clear();
    QTest::mouseClick(saveData, Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    // The responder refers to variables of this test and must not outlive them; cleanup resets
    // only the message responder.
    SetSaveFileResponder({});
}

void tst_Introduction::statusHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("exit") << "cmdCommand(0)" << "Exit introduction";
    QTest::newRow("previous unit") << "cmdCommand(1)" << "Go to previous unit";
    QTest::newRow("next page") << "cmdCommand(3)" << "Go to next page";
    QTest::newRow("simulation") << "cmdCommand(5)" << "Simulation of phenomenon";
    QTest::newRow("go to") << "cmdCommand(6)" << "Go to Unit and/or Page";
    QTest::newRow("options") << "cmdCommand(7)" << "Define collision parameters";
    QTest::newRow("unit box") << "txtUnit" << "select unit";
    QTest::newRow("page box") << "txtPage" << "Select page";
    QTest::newRow("unit label") << "lblUnit" << "Select Unit";
    QTest::newRow("picture") << "picIntroduction" << "Visualisation";
}

void tst_Introduction::statusHints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    goTo(3, 2);
    // Emptied first, so that the hint found afterwards must come from the mouse movement and not
    // from an earlier action.
    SetStatusText(QString());
    auto* w = m_window->findChild<QWidget*>(control);
    QVERIFY(w);
    QTest::mouseMove(w, w->rect().center());
    // The movement arrives through the event loop, so the text is polled for a while instead of
    // read once.
    QTRY_COMPARE(StatusText(), hint);
}

void tst_Introduction::exitClosesTheWindow()
{
    goTo(3, 2);
    QTest::mouseClick(button(5), Qt::LeftButton);
    // Pressed in the middle of a run, since "Exit" is the one way out that stays open then.
    QTest::mouseClick(button(0), Qt::LeftButton);
    // The window deletes itself some time after the click, so the test waits for the guarded
    // pointer to become null.
    QTRY_VERIFY(m_window.isNull());
    QCOMPARE(StatusText(), QString("The Nimbulon - A Phyludic game"));
}

void tst_Introduction::minimisedInsideTheMainWindow()
{
    // The window made by init stands alone; this test needs one that lives inside an MDI area.
    delete m_window;
    QMdiArea area;
    area.resize(1000, 700);
    m_window = new frmIntroduction;
    QMdiSubWindow* sub = area.addSubWindow(m_window);
    // Closing the sub-window then deletes it together with the window inside, which is what the
    // wait for the null pointer relies on.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    SetStatusText(QString());
    sub->showMinimized();
    QTRY_COMPARE(StatusText(), QString("The Nimbulon - A Phyludic game"));
    sub->showNormal();
    // Emptied again, because minimising has already written the text that closing is expected to
    // write.
    SetStatusText(QString());
    // "Exit" closes the sub-window, not the window that holds it.
    QTest::mouseClick(button(0), Qt::LeftButton);
    QTRY_VERIFY(m_window.isNull());
    QVERIFY(area.isVisible());
    QCOMPARE(StatusText(), QString("The Nimbulon - A Phyludic game"));
}


void tst_Introduction::particleDemonstration_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("liquid, page 6") << 6;
    QTest::newRow("gas, page 8") << 8;
}

void tst_Introduction::particleDemonstration()
{
    QFETCH(int, page);
    // The molecules draw on shared random numbers; a set seed gives the same motion each time the
    // test runs.
    SharedRandom::seed(11);
    goTo(2, page);
    ParticleDemo& demo = m_window->demo();
    QCOMPARE(demo.NoOfMolecules(), int16_t(30));
    QVERIFY2(demo.PictureProblem().isEmpty(), qPrintable(demo.PictureProblem()));
    QVERIFY(demo.MarkersOn());
    QVERIFY(button(5)->isEnabled());

    QTest::mouseClick(button(5), Qt::LeftButton);
    QCOMPARE(button(5)->text(), QString("Finish"));
    QVERIFY(button(5)->isEnabled());
    QVERIFY(!button(3)->isEnabled());
    QVERIFY(timer()->isActive());
    timer()->stop();
    // Taken before any tick by hand, so these are the lattice places, which the second start must
    // reproduce.
    const float x0 = demo.Molecules(1)->Xcoord(), y0 = demo.Molecules(1)->Ycoord();
    for (int i = 0; i < 50; ++i)
        m_window->Timer1_Timer();
    QVERIFY(demo.Molecules(1)->Xcoord() != x0 || demo.Molecules(1)->Ycoord() != y0);
    // While the partition stands, every molecule stays on its own side.
    for (int k = 1; k <= demo.NoOfMolecules(); ++k)
        QCOMPARE(demo.Molecules(k)->Xcoord() > ParticleDemo::Partition, demo.Side(k) == 1);

    // A left click on the demonstration switches the markers off; the restart below must bring
    // them back.
    clickPicture(Qt::LeftButton, 2000, 3000);
    QVERIFY(!demo.MarkersOn());

    QTest::mouseClick(button(5), Qt::LeftButton);
    QCOMPARE(button(5)->text(), QString("Simulation"));
    QVERIFY(!timer()->isActive());
    QVERIFY(!demo.Running());
    QVERIFY(button(3)->isEnabled());

    // Finished, it can run again at once: from the lattice, behind the partition.
    QVERIFY(button(5)->isEnabled());
    QTest::mouseClick(button(5), Qt::LeftButton);
    QCOMPARE(button(5)->text(), QString("Finish"));
    QVERIFY(timer()->isActive());
    QVERIFY(demo.Running());
    QVERIFY(demo.MarkersOn());
    QCOMPARE(demo.Molecules(1)->Xcoord(), x0);
    QCOMPARE(demo.Molecules(1)->Ycoord(), y0);
    QTest::mouseClick(button(5), Qt::LeftButton);
    // Unlike a collision, a finished demonstration can be started again without showing the page
    // first.
    QVERIFY(button(5)->isEnabled());
}

void tst_Introduction::particleDemonstrationWithoutPicture()
{
    delete m_window;
    // The second argument is the folder in which the program looks for its data; one that does not
    // exist makes the background picture impossible to load.
    m_window = new frmIntroduction(nullptr, QStringLiteral("/nonexistent-folder"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    goTo(2, 6);
    const QString text = m_window->findChild<QPlainTextEdit*>("txtIntro")->toPlainText();
    // The reason is given in the page's text, with the name of the file, and not in a message box.
    QVERIFY2(text.contains("pot_t2.bmp") && text.contains("plain background"), qPrintable(text));
    // The demonstration still runs.
    QTest::mouseClick(button(5), Qt::LeftButton);
    timer()->stop();
    const float x0 = m_window->demo().Molecules(3)->Xcoord();
    for (int i = 0; i < 20; ++i)
        m_window->Timer1_Timer();
    QVERIFY(m_window->demo().Molecules(3)->Xcoord() != x0);
    QTest::mouseClick(button(5), Qt::LeftButton);
    QCOMPARE(button(5)->text(), QString("Simulation"));
}

void tst_Introduction::everyPageShowsItsOwnWords()
{
    // The words are measured in the font the program writes them in.
    const QFont before = QApplication::font();
    // Set before the window is rebuilt, because the one from init was laid out in the font before.
    // The guard puts the old font back even when a check fails.
    Toolkit::ApplyProgramFont();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    delete m_window;
    m_window = new frmIntroduction;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* frame = m_window->findChild<QGroupBox*>("fraDraw");
    auto* text = m_window->findChild<QPlainTextEdit*>("txtIntro");
    const Book& book = m_window->book();
    ImageSurface& pic = m_window->picture()->surface();
    int pages = 0;
    for (int unit = 1; unit <= Book::Units; ++unit)
        for (int page = 1; page <= book.PagesPerUnit(unit); ++page, ++pages) {
            // The window already opens on the first page. From there one press of > for each page
            // has to walk through the whole book in order, across the ends of units.
            if (pages > 0)
                QTest::mouseClick(button(3), Qt::LeftButton);
            const QString where = QStringLiteral("unit %1, page %2").arg(unit).arg(page);
            QCOMPARE(m_window->UnitNo(), int16_t(unit));
            QCOMPARE(m_window->PageNo(), int16_t(page));
            const Laboratory lab = book.LaboratoryOf(unit, page);
            if (lab != Laboratory::Collision)
                verifyShowsPage(unit, page);
            // The frame's caption is this page's own, never the one of a page before.
            QVERIFY2(!frame->title().isEmpty(), qPrintable(where));
            QCOMPARE(frame->title(), book.FrameCaption(unit, page).value_or(QString()));
            // Little scrolling in the window's own box (the collision pages keep their old words).
            QVERIFY2(lab == Laboratory::Collision || text->verticalScrollBar()->maximum() <= 3,
                     qPrintable(where + QStringLiteral(": %1 lines to scroll").arg(text->verticalScrollBar()->maximum())));
            // The button has two uses: to run a laboratory or to open another view that the page
            // names. It is disabled only where the page has neither.
            QCOMPARE(button(5)->isEnabled(), lab == Laboratory::Collision || lab == Laboratory::ParticleDemonstration
                                                 || book.ViewOf(unit, page) != BookText::View::None);
            // The laboratories draw their own scenes, so the checks of a page's still picture do
            // not apply to them.
            if (lab != Laboratory::None)
                continue;
            // The page's picture covers the black box, and comes back when the box is repainted.
            QVERIFY2(pic.image().pixel(0, 0) != qRgb(0, 0, 0), qPrintable(where));
            // A deep copy, as the surface is wiped on the next line; the paint handler must then
            // rebuild the same picture without any page turn.
            const QImage drawn = pic.image().copy();
            pic.Cls();
            m_window->picIntroduction_Paint();
            QCOMPARE(pic.image(), drawn);
        }
    // 3 + 8 + 3 + 4 + 3 pages, so the walk left out none.
    QCOMPARE(pages, 21);
    QVERIFY(m_messages.isEmpty());
}

void tst_Introduction::simulationOpensTheViewAPageNames()
{
    delete m_window;
    // Declared locally, so the main window and the views in it are gone before cleanup runs, and
    // the guarded pointer is null by then.
    MDIMain main;
    // The introduction needs a navigator to be able to open other views; the factory hands it the
    // one the main window supplies.
    MDIMain::SetViewFactory(0, [](ViewNavigator& navigator) {
        auto* view = new frmIntroduction;
        view->setNavigator(&navigator);
        return view;
    });
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.mnuContentsItem_Click(0);
    m_window = qobject_cast<frmIntroduction*>(main.view(0));
    // The factory is shared by all main windows, so it is taken away as soon as the view exists
    // and before a failing check could leave it behind.
    MDIMain::SetViewFactory(0, {});
    QVERIFY(m_window);
    QMdiArea* area = main.mdiArea();
    QMdiSubWindow* introduction = area->activeSubWindow();

    // A plain page opens nothing.
    QVERIFY(!button(5)->isEnabled());
    // The handler is called past the disabled button, to see that it opens nothing by itself
    // either.
    m_window->cmdCommand_Click(5);
    QCOMPARE(area->subWindowList().size(), 1);

    // The third number is the index of the view that the page names: unit 4 page 2 opens view 2,
    // unit 5 page 2 opens view 1.
    struct Case { int unit, page, view; };
    for (const Case c : {Case{4, 2, 2}, Case{5, 2, 1}}) {
        goTo(c.unit, c.page);
        QVERIFY(button(5)->isEnabled());
        const int before = int(area->subWindowList().size());
        QTest::mouseClick(button(5), Qt::LeftButton);
        QWidget* view = main.view(c.view);
        QVERIFY(view);
        QCOMPARE(int(area->subWindowList().size()), before + 1);
        QCOMPARE(area->activeSubWindow()->widget(), view);
        // Opening a view is no run: the state stays idle and the timer stays off, so the page's
        // other buttons keep working.
        QCOMPARE(m_window->RunState(), Run::Idle);
        QVERIFY(!timer()->isActive());
        // A second press brings the same view forward rather than opening another.
        area->setActiveSubWindow(introduction);
        QTest::mouseClick(button(5), Qt::LeftButton);
        QCOMPARE(int(area->subWindowList().size()), before + 1);
        QCOMPARE(main.view(c.view), view);
        QCOMPARE(area->activeSubWindow()->widget(), view);
        // Brought forward again for the next round, whose typing and clicks go to the
        // introduction.
        area->setActiveSubWindow(introduction);
    }
    // The status line says what the button does there.
    m_window->cmdCommand_MouseMove(5, 0, 0, 0, 0);
    // The page shown is now the last of the two cases, unit 5 page 2, so the hint names its view
    // instead of the general words for a simulation.
    QCOMPARE(StatusText(), QString("Open the Macroscopic View"));

    goTo(3, 3);
    QVERIFY(!button(5)->isEnabled());
    m_window->cmdCommand_MouseMove(5, 0, 0, 0, 0);
    QCOMPARE(StatusText(), QString("Simulation of phenomenon"));
    // The introduction and the two views it opened; the second presses and the plain pages added
    // none.
    QCOMPARE(area->subWindowList().size(), 3);
}

void tst_Introduction::unreadableBookSaysWhy()
{
    delete m_window;
    // The text breaks off inside its first page, so it cannot be parsed. The second argument is
    // the name that the window's message has to quote.
    const BookText damaged = BookText::FromJson(R"({"pages": [{"unit": 1, "page": 1,)", "book.json");
    QVERIFY(!damaged.ok());
    m_window = new frmIntroduction(nullptr, Toolkit::AppPath(), Book(damaged));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* frame = m_window->findChild<QGroupBox*>("fraDraw");
    auto* text = m_window->findChild<QPlainTextEdit*>("txtIntro");
    // Units and pages can still be visited, and the heading still appears, although the words are
    // lost. Unit 4 page 2 would open a view if the book were readable.
    for (const auto& [unit, page] : {std::pair{1, 1}, std::pair{4, 2}, std::pair{5, 3}}) {
        goTo(unit, page);
        verifyShowsPage(unit, page);
        QVERIFY2(text->toPlainText().contains("could not be read") && text->toPlainText().contains("\"book.json\" is damaged"),
                 qPrintable(text->toPlainText()));
        QCOMPARE(frame->title(), QString());
        // Nothing to open from a page whose words are lost.
        QVERIFY(!button(5)->isEnabled());
    }
    // The laboratories work without their words.
    goTo(3, 1);
    QVERIFY(text->toPlainText().contains("could not be read"));
    QVERIFY(button(5)->isEnabled());
    // The prediction and the run take nothing from the book, so the run has its usual 100 ticks.
    QCOMPARE(runToEnd(), 100);
    QVERIFY(m_messages.isEmpty());
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because a
// class with Q_OBJECT defined in a source file needs its generated code in the same unit.
QTEST_MAIN(tst_Introduction)
#include "tst_introduction.moc"

#include "app/about/frmIdentify.h"
#include "app/introduction/frmIntroduction.h"
#include "app/microview/frmMicroView.h"
#include "app/surface/CenterForm.h"
#include "app/shell/StartUp.h"
#include "app/shell/MDIMain.h"
#include "core/shell/ProgramLanguage.h"
#include "app/surface/StatusLine.h"
#include "app/shell/Views.h"
#include "app/surface/MessageBox.h"
#include "app/surface/PictureBox.h"
#include "app/surface/Toolkit.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {

// A view that counts how often it was made and can refuse to close.
class CountedView : public QWidget {
public:
    // The serial is kept as a dynamic property so that a test can tell a remade view from the
    // first one without comparing addresses, which may be used again after a deletion. The refusal
    // is copied here, so changing the test's flag later has no effect on a view already made.
    CountedView(const QString& title, int serial, bool refuseClose)
        : m_refuse(refuseClose)
    {
        setWindowTitle(title);
        setProperty("serial", serial);
        resize(300, 200);
    }

protected:
    // A close event arrives already accepted, so doing nothing lets the window close and only
    // ignore() holds it open.
    void closeEvent(QCloseEvent* e) override
    {
        if (m_refuse)
            e->ignore();
    }

private:
    bool m_refuse;
};

// A view of a fixed size that goes to its centring place when shown, as the program's views do.
class FixedView : public QWidget {
public:
    // The fixed size means that a larger frame cannot stretch the view, so its place inside the
    // frame is what the tests can observe.
    explicit FixedView(QSize size)
    {
        setWindowTitle(QStringLiteral("Fixed"));
        setFixedSize(size);
    }

protected:
    // The centring runs at each show, not just at creation, so the view may be moved again when
    // its frame is shown again.
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        CenterForm(this);
    }
};

// A view that grows with its frame and goes to its centring place whenever it is resized, as the
// Macroscopic View does.
class GrowingView : public QWidget {
public:
    // Only a minimum is set, so the child window's layout is free to stretch the view when the
    // frame is maximised.
    GrowingView()
    {
        setWindowTitle(QStringLiteral("Growing"));
        setMinimumSize(300, 200);
        resize(300, 200);
    }

protected:
    // This runs for resizes that come from the frame too, so maximising or laying out the frame
    // again also leads to a CenterForm call.
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        CenterForm(this);
    }
};

} // namespace

// The main window driven through its menus: views at most once each, the status line, and ending the program after the question.
class tst_MDIMain : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase runs once, init and cleanup run around each
    // test and each of its data rows, and a slot ending in _data supplies the rows for the slot it
    // is named after.
    void initTestCase();
    void init();
    void cleanup();

    void menus_data();
    void menus();
    void optionsOffersTheLanguages();
    void optionsMenu();
    void viewOpensOnceAndComesForward_data();
    void viewOpensOnceAndComesForward();
    void closedViewIsMadeAfresh_data();
    void closedViewIsMadeAfresh();
    void defaultViewsCarryTheirCaptions_data();
    void defaultViewsCarryTheirCaptions();
    void exitAsks_data();
    void exitAsks();
    void exitAnsweredNoKeepsARun();
    void childThatStaysOpenKeepsTheMainWindow();
    void statusLabelSpansTheBar();
    void aboutAtFullSize();
    void maximisedViewStaysCentred();
    void restoredMainWindowFitsTheScreen();
    void viewLargerThanTheScreenStartsInsideAndScrolls();
    void maximisedInAScrolledAreaSettles();
    void maximisedChildFollowsTheRestoredMainWindow();
    void maximisedUnderAMinimisedMainWindowSettles();
    void maximisedGrowingViewKeepsTheCornerThroughSizes();

private:
    // A failed check inside this helper returns from the helper only, and the calling test carries
    // on. Callers therefore check the outcome themselves, for example that the view now exists.
    void choose(const char* menu, const QString& item);
    int viewsOpen() const { return int(m_main->mdiArea()->subWindowList().size()); }

    // Made in init and deleted in cleanup, so no window state passes from one data row to the
    // next.
    MDIMain* m_main = nullptr;
    QList<MsgRequest> m_messages;
    // Given to Yes/No questions only; other boxes are answered with OK. It must be set before the
    // action that asks.
    MsgResult m_answer = MsgResult::No;
    int m_ended = 0;
    int m_made = 0;
    // Read when a factory runs, so a test must set it before it opens the view.
    bool m_refuseClose = false;
};

// These hooks are installed once and hold on to this object; init resets the members they write
// to, so the hooks themselves need no renewal. Answering boxes here keeps a test from waiting for
// a user.
void tst_MDIMain::initTestCase()
{
    Toolkit::ApplyProgramFont();
    SetMsgBoxResponder([this](const MsgRequest& r) {
        m_messages << r;
        return r.buttons == MsgButtons::YesNo ? m_answer : MsgResult::OK;
    });
    MDIMain::SetEndProgram([this] { ++m_ended; });
}

void tst_MDIMain::init()
{
    m_messages.clear();
    m_answer = MsgResult::No;
    m_ended = 0;
    m_made = 0;
    m_refuseClose = false;
    // The index is captured by value because each factory outlives its turn of the loop. The
    // counter and the refusal flag are reached through this, so their values are those at the time
    // a view is made.
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        MDIMain::SetViewFactory(i, [this, i](ViewNavigator&) {
            return new CountedView(QStringLiteral("View %1").arg(i), ++m_made, m_refuseClose);
        });
    m_main = new MDIMain;
    m_main->showMaximized();
    // Mouse events are aimed at positions on the menu bar, so the window must really be on screen
    // before a test begins.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_MDIMain::cleanup()
{
    m_refuseClose = false;
    delete m_main;
    m_main = nullptr;
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        MDIMain::SetViewFactory(i, {});
    // Closed child windows are deleted through posted events, which otherwise wait for the event
    // loop. Delivering them here keeps leftovers out of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens `menu` on the menu bar with the mouse and clicks `item` in it.
void tst_MDIMain::choose(const char* menu, const QString& item)
{
    QMenuBar* bar = m_main->menuBar();
    // The lookup needs the type as well as the name, because a menu and its action may share an
    // object name, as the two called mnuOptions do.
    auto* m = m_main->findChild<QMenu*>(QString::fromLatin1(menu));
    QVERIFY2(m, menu);
    // actionGeometry gives a rectangle in the bar's own coordinates, which is what mouseClick
    // expects for its position.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
    QTRY_VERIFY(m->isVisible());
    auto* a = m_main->findChild<QAction*>(item);
    QVERIFY2(a, qPrintable(item));
    // The item can be aimed at only once the menu is up, hence the wait before it. If the item
    // opens a modal window, this click may not return until that window has closed.
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    QTRY_VERIFY(!m->isVisible());
}

void tst_MDIMain::menus_data()
{
    QTest::addColumn<QString>("menu");
    // The first entry is the menu's title and the rest are its items in order, so entry i + 1
    // belongs to item i. In the Contents row "Exit" is entry 5 and thus item 4, the index the exit
    // tests use.
    QTest::addColumn<QStringList>("items"); // "-" is a separator
    QTest::newRow("Contents") << "mnuContents"
                              << QStringList{"Contents", "Introduction", "Macroscopic View",
                                             "Microscopic View", "-", "Exit"};
    QTest::newRow("Experiment") << "mnuExperiment"
                                << QStringList{"&Experiment", "&Open experiment...", "&Save experiment...", "-",
                                               "&Print worksheet...", "Worksheet as P&DF...", "-", "&Ready set-ups"};
    QTest::newRow("Help") << "mnuHelp" << QStringList{"Help", "Contents", "Search for...", "-", "About..."};
}

void tst_MDIMain::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Phyludo - The Nimbulon (Nimbulo)"));
    QVERIFY(!m_main->windowIcon().isNull());

    const QList<QAction*> top = m_main->menuBar()->actions();
    QCOMPARE(top.size(), 4);
    // The place in the bar is checked as well as the name: Options must be third of the four.
    QCOMPARE(top[2]->text(), QStringLiteral("Options"));
    QCOMPARE(top[2]->objectName(), QStringLiteral("mnuOptions"));
    QVERIFY(top[2]->menu());
    QCOMPARE(top[2]->menu()->objectName(), QStringLiteral("mnuOptions"));

    auto* m = m_main->findChild<QMenu*>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), items.first());
    const QList<QAction*> actions = m->actions();
    // One is taken off for the title at the front of the list: the Contents row has six entries
    // and so expects five actions.
    QCOMPARE(actions.size(), items.size() - 1);
    const char* itemName = menu == "mnuContents" ? "mnuContentsItem" : menu == "mnuHelp" ? "mnuHelpItem" : "mnuExperimentItem";
    for (int i = 0; i < actions.size(); ++i) {
        // Separators take an index too, so the items after one are not renumbered. In the Help row
        // the separator is item 2 and "About..." is item 3.
        QCOMPARE(actions[i]->objectName(), Toolkit::IndexedName(itemName, i));
        QCOMPARE(actions[i]->isSeparator(), items[i + 1] == "-");
        // A separator is a plain line, with no "-" drawn on it.
        QCOMPARE(actions[i]->text(), items[i + 1] == "-" ? QString() : items[i + 1]);
    }
}

// A hint is put in the status line first, so that a change made to it along the way would show at
// the end. The check mark is expected on row 0, which holds only while the language in use is the
// first one.
void tst_MDIMain::optionsOffersTheLanguages()
{
    // Each language by its own name, the one in use checked; nothing else happens.
    SetStatusText(QStringLiteral("a hint"));
    auto* language = m_main->findChild<QMenu*>(QStringLiteral("mnuOptionsLanguage"));
    QVERIFY(language);
    QCOMPARE(language->title(), QStringLiteral("&Language"));
    const QList<QAction*> items = language->actions();
    QCOMPARE(items.size(), 3);
    const QStringList names{"As designed", "English", "Ελληνικά"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->objectName(), Toolkit::IndexedName("mnuOptionsLanguageItem", i));
        QCOMPARE(items[i]->text(), names[i]);
        QVERIFY(items[i]->isCheckable());
        QCOMPARE(items[i]->isChecked(), i == 0);
    }
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(viewsOpen(), 0);
    QCOMPARE(StatusText(), QStringLiteral("a hint"));
    QCOMPARE(m_ended, 0);
}

void tst_MDIMain::optionsMenu()
{
    SetStatusText(QStringLiteral("a hint"));
    auto* options = m_main->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    QVERIFY(options);
    const QList<QAction*> subs = options->actions();
    QCOMPARE(subs.size(), 3);
    const QStringList titles{"&Language", "&Size", "Simulation s&peed"};
    const QStringList names{"mnuOptionsLanguage", "mnuOptionsSize", "mnuOptionsSpeed"};
    const QList<QStringList> items{{"As designed", "English", "Ελληνικά"}, {"Normal", "Large", "Projector"}, {"Slow", "Normal", "Fast", "Fastest"}};
    // The setting in use is compared with the row number, so the items of each submenu must stand
    // in the same order as the values of their enumeration.
    const int checked[3] = {int(ProgramLanguage::Current()), int(DisplaySize::Current()), int(SimulationSpeed::Current())};
    for (int i = 0; i < 3; ++i) {
        QMenu* sub = subs[i]->menu();
        QVERIFY(sub);
        QCOMPARE(sub->title(), titles[i]);
        QCOMPARE(sub->objectName(), names[i]);
        const QList<QAction*> actions = sub->actions();
        QCOMPARE(actions.size(), items[i].size());
        for (int k = 0; k < actions.size(); ++k) {
            QCOMPARE(actions[k]->text(), items[i][k]);
            QVERIFY(actions[k]->isCheckable());
            // An exclusive group is what makes checking one item uncheck the one before it; being
            // checkable is not enough.
            QVERIFY(actions[k]->actionGroup() && actions[k]->actionGroup()->isExclusive());
            QCOMPARE(actions[k]->isChecked(), k == checked[i]);
        }
    }
    // Opening the menu alone does nothing else.
    QMenuBar* bar = m_main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    QTRY_VERIFY(options->isVisible());
    // The popup is closed by hand because no item is chosen, and an open popup would go on taking
    // the mouse.
    options->hide();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(viewsOpen(), 0);
    QCOMPARE(StatusText(), QStringLiteral("a hint"));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_MDIMain::viewOpensOnceAndComesForward_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Introduction") << 0;
    QTest::newRow("Macroscopic View") << 1;
    QTest::newRow("Microscopic View") << 2;
}

void tst_MDIMain::viewOpensOnceAndComesForward()
{
    QFETCH(int, index);
    // The next view serves as the rival, and the remainder wraps the last index round to 0; index
    // 0 is paired with 1.
    const int other = (index + 1) % MDIMain::ViewCount;
    const QString item = Toolkit::IndexedName("mnuContentsItem", index);
    choose("mnuContents", item);
    QWidget* first = m_main->view(index);
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("View %1").arg(index));
    // The view's parent widget is the child window that frames it. Other tests here rely on the
    // same relation to get from a view to its frame.
    auto* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    QVERIFY(sub);
    // With this attribute a close also deletes the frame and the view in it, instead of only
    // hiding them.
    QVERIFY(sub->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(sub->windowTitle(), first->windowTitle());
    // The child window keeps the size the view was made with.
    QCOMPARE(first->size(), QSize(300, 200));

    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", other));
    QCOMPARE(viewsOpen(), 2);
    QVERIFY(m_main->mdiArea()->activeSubWindow() != sub);

    choose("mnuContents", item);
    QCOMPARE(viewsOpen(), 2);
    // Three choices have been made but only two views: the repeated choice must raise the existing
    // window, not build another.
    QCOMPARE(m_made, 2);
    QCOMPARE(m_main->view(index), first);
    QCOMPARE(m_main->mdiArea()->activeSubWindow(), sub);

    // Minimised, it comes back too.
    sub->showMinimized();
    choose("mnuContents", item);
    QVERIFY(!sub->isMinimized());
    // Restoring from the minimised state must not call the factory either, so the count stays at
    // 2.
    QCOMPARE(m_made, 2);
}

void tst_MDIMain::closedViewIsMadeAfresh_data()
{
    QTest::addColumn<bool>("deletedFirst");
    QTest::newRow("after the closed window is gone") << true;
    // A quick user chooses the view again before the closed window has been deleted.
    QTest::newRow("while the closed window still lingers") << false;
}

void tst_MDIMain::closedViewIsMadeAfresh()
{
    QFETCH(bool, deletedFirst);
    const QString item = Toolkit::IndexedName("mnuContentsItem", 0);
    choose("mnuContents", item);
    QWidget* first = m_main->view(0);
    QVERIFY(first);
    QCOMPARE(first->property("serial").toInt(), 1);
    // The guarded pointer turns null when the window is deleted, so the test can ask about it
    // afterwards without touching a dead object.
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    sub->close();
    // Closing only schedules the deletion, so the old window may still exist here. The main window
    // must nevertheless have stopped offering it as the open view.
    QVERIFY(!m_main->view(0));
    if (deletedFirst) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sub.isNull());
        QCOMPARE(viewsOpen(), 0);
        choose("mnuContents", item);
    } else {
        // The pattern matches any message with at least one character, so a Qt warning during the
        // reopening fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // The action is triggered directly because the waits in choose can run pending deletions,
        // and then the old window would no longer be lingering.
        m_main->findChild<QAction*>(item)->trigger();
    }
    QWidget* second = m_main->view(0);
    QVERIFY(second);
    QCOMPARE(second->property("serial").toInt(), 2);
    QVERIFY(second->isVisible());
    // Now the old window really goes. Its deletion must not remove or forget the second view,
    // which the last two checks make sure of.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sub.isNull());
    QCOMPARE(viewsOpen(), 1);
    QCOMPARE(m_main->view(0), second);
}

void tst_MDIMain::defaultViewsCarryTheirCaptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Introduction") << 0 << "Introduction";
    QTest::newRow("Macroscopic View") << 1 << "Macroscopic View";
    QTest::newRow("Microscopic View") << 2 << "Microscopic View of Gas";
}

void tst_MDIMain::defaultViewsCarryTheirCaptions()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    MDIMain::SetViewFactory(index, {});
    m_main->mnuContentsItem_Click(index);
    QWidget* v = m_main->view(index);
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), caption);
    QCOMPARE(v->parentWidget()->windowTitle(), caption);
    QVERIFY(v->isVisible());
    QCOMPARE(m_made, 0);
}

void tst_MDIMain::exitAsks_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Exit, No") << true << false;
    QTest::newRow("Exit, Yes") << true << true;
    QTest::newRow("close box, No") << false << false;
    QTest::newRow("close box, Yes") << false << true;
}

// Both ways out must lead to the same single question. Two views are opened first, so that "No"
// has something to keep and "Yes" has something to close.
void tst_MDIMain::exitAsks()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, yes);
    m_main->mnuContentsItem_Click(0);
    m_main->mnuContentsItem_Click(2);
    QCOMPARE(viewsOpen(), 2);
    m_answer = yes ? MsgResult::Yes : MsgResult::No;

    if (byMenu)
        choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 4));
    else
        m_main->close();

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Are you sure you want to exit ?"));
    QCOMPARE(m_messages[0].title, QStringLiteral("Nimbulo"));
    QCOMPARE(int(m_messages[0].buttons), int(MsgButtons::YesNo));
    QCOMPARE(int(m_messages[0].icon), int(MsgIcon::Question));
    // Asked first: "No" keeps every view open, "Yes" closes them and ends.
    QCOMPARE(viewsOpen(), yes ? 0 : 2);
    QCOMPARE(m_ended, yes ? 1 : 0);
    QCOMPARE(m_main->isVisible(), !yes);
}

void tst_MDIMain::exitAnsweredNoKeepsARun()
{
    // The program's own views: a collision run paused half way and the gas running.
    RegisterViews();
    m_main->mnuContentsItem_Click(0);
    m_main->mnuContentsItem_Click(2);
    auto* intro = qobject_cast<frmIntroduction*>(m_main->view(0));
    auto* micro = qobject_cast<frmMicroView*>(m_main->view(2));
    QVERIFY(intro && micro);
    intro->ShowBookPage(3, 2);
    auto* simulation = intro->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", 5));
    QTest::mouseClick(simulation, Qt::LeftButton);
    QTest::mouseClick(intro->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", 8)), Qt::LeftButton);
    // The timer's handler is called directly, so the run's progress does not depend on how fast
    // the machine is.
    for (int i = 0; i < 30; ++i)
        intro->Timer1_Timer();
    QCOMPARE(intro->RunState(), Run::Paused);
    // The time and the record count are noted before the question and compared exactly afterwards,
    // so even one further tick behind the box would be noticed.
    const float time = intro->SimulationTime();
    const int ticks = intro->record().Count();
    QVERIFY(time > 0);
    micro->cmdCommand_Click(1);
    auto* gasTimer = micro->findChild<QTimer*>(QStringLiteral("SimulationTimer"));
    QVERIFY(gasTimer && gasTimer->isActive());

    m_answer = MsgResult::No;
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 4));
    // The messages are not cleared between the two attempts, so one is expected here and two after
    // the second attempt.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_main->view(0), intro);
    QCOMPARE(m_main->view(2), micro);
    QCOMPARE(intro->RunState(), Run::Paused);
    QCOMPARE(intro->SimulationTime(), time);
    QCOMPARE(intro->record().Count(), ticks);
    QVERIFY(gasTimer->isActive());
    QCOMPARE(m_ended, 0);
    // The run goes on where it was.
    QTest::mouseClick(intro->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", 8)), Qt::LeftButton);
    QCOMPARE(intro->RunState(), Run::Running);

    m_answer = MsgResult::Yes;
    m_main->close();
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(viewsOpen(), 0);
    QCOMPARE(m_ended, 1);
}

// The refusal is set before the view is opened, since the view copies it when made. The user's
// "Yes" is then not enough: a single child that ignores its close event must stop the program from
// ending.
void tst_MDIMain::childThatStaysOpenKeepsTheMainWindow()
{
    m_refuseClose = true;
    m_answer = MsgResult::Yes;
    m_main->mnuContentsItem_Click(1);
    m_main->mnuContentsItem_Click(4);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_ended, 0);
    QVERIFY(m_main->isVisible());
    QVERIFY(m_main->view(1));
}

void tst_MDIMain::statusLabelSpansTheBar()
{
    auto* bar = m_main->findChild<PictureBox*>(QStringLiteral("picStatusLine"));
    auto* label = m_main->findChild<QLabel*>(QStringLiteral("lblStatusLine"));
    QVERIFY(bar);
    QVERIFY(label);
    QCOMPARE(lblStatusLine(), label);
    QCOMPARE(label->parentWidget(), bar);
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QCOMPARE(bar->height(), Toolkit::PixelsY(255));
    QCOMPARE(label->height(), Toolkit::PixelsY(255));

    m_main->showNormal();
    // The sizes go up and then down, because a bar that only ever grew would pass a test that
    // never shrinks the window.
    for (const QSize& size : {QSize(640, 480), QSize(900, 500), QSize(500, 400)}) {
        m_main->resize(size);
        QTRY_COMPARE(m_main->size(), size);
        QCOMPARE(bar->width(), m_main->width());
        // The point at y = height lies just below the bar's last row, so it maps to the window's
        // full height, for example 480 for the second dimension of 640 by 480, only when the bar
        // touches the bottom edge.
        QCOMPARE(bar->mapTo(m_main, QPoint(0, bar->height())).y(), m_main->height());
        // The label is a child of the bar, so its x is measured from the bar's own corner and can
        // be compared with the contents rectangle directly.
        QCOMPARE(label->x(), bar->contentsRect().left());
        QCOMPARE(label->width(), bar->contentsRect().width());
    }
    SetStatusText(QStringLiteral("Introduction"));
    QCOMPARE(label->text(), QStringLiteral("Introduction"));
}

void tst_MDIMain::aboutAtFullSize()
{
    // What the modal window showed, read while it is up and checked once it has gone.
    bool seen = false;
    QString title, okText;
    QSize size;
    float frameTop = 0;
    // The starting values are the failing ones, so a reading that was never taken cannot pass for
    // a good one.
    bool timerActive = true, okVisible = false, reportVisible = false;
    // A modal window keeps control while it is open, so the test inspects and closes it from a
    // timer that goes on firing meanwhile.
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [&] {
        auto* about = qobject_cast<frmIdentify*>(QApplication::activeModalWidget());
        if (!about)
            return;
        // Polling stops at the first sighting, so the window is read and clicked only once.
        poll->stop();
        seen = true;
        title = about->windowTitle();
        size = about->size();
        frameTop = about->FraIdentifyTop();
        timerActive = about->EffectTimer()->isActive();
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdClose"));
        okVisible = ok->isVisible() && about->rect().contains(ok->geometry());
        okText = ok->text();
        auto* info = about->findChild<QLabel*>(QStringLiteral("lblInfo"));
        reportVisible = info->isVisible() && about->rect().contains(info->geometry());
        // The click comes last because it closes the window; the readings above need it alive and
        // visible.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll->start();
    choose("mnuHelp", Toolkit::IndexedName("mnuHelpItem", 3));
    delete poll;
    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("About..."));
    QCOMPARE(size, QSize(Toolkit::PixelsX(6240), Toolkit::PixelsY(4335)));
    QCOMPARE(frameTop, 120.0f);
    QVERIFY(!timerActive);
    QVERIFY(okVisible);
    QCOMPARE(okText, QStringLiteral("&OK"));
    QVERIFY(reportVisible);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_main->findChildren<frmIdentify*>().isEmpty());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_main->isVisible());
}

// A child window maximised in the work area keeps its fixed-size view in the middle of it.
void tst_MDIMain::maximisedViewStaysCentred()
{
    MDIMain::SetViewFactory(2, [](ViewNavigator&) { return new FixedView(QSize(300, 200)); });
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 2));
    QWidget* view = m_main->view(2);
    QVERIFY(view);
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    sub->showMaximized();
    QTRY_VERIFY(sub->isMaximized());
    // Waiting until the frame is clearly larger than the view, over 320 by 220, matters because a
    // view that fills its frame would count as centred wherever it was put.
    QTRY_VERIFY(sub->width() > 300 + 20 && sub->height() > 200 + 20);
    QCOMPARE(view->size(), QSize(300, 200));
    const QRect inner = sub->contentsRect();
    // One pixel is allowed because an odd remainder cannot be halved. A 300 wide view in an 801
    // wide area leaves 501, so it starts at 250 with its centre at 399, while the area's centre is
    // 400.
    QVERIFY2(qAbs(view->geometry().center().x() - inner.center().x()) <= 1, "not centred across");
    QVERIFY2(qAbs(view->geometry().center().y() - inner.center().y()) <= 1, "not centred up and down");
}

// Shown maximised from the start, the main window restored is smaller than the screen's
// free area and lies inside it, frame and caption included.
void tst_MDIMain::restoredMainWindowFitsTheScreen()
{
    EndSplash();
    QCOMPARE(MainWindow(), m_main);
    QTRY_VERIFY(m_main->isMaximized());
    m_main->showNormal();
    const QRect area = m_main->screen()->availableGeometry();
    QTRY_VERIFY(!m_main->isMaximized());
    QTRY_VERIFY2(m_main->width() < area.width() && m_main->height() < area.height(), "as large as the screen");
    // frameGeometry includes the caption and borders, which width() and height() leave out, so
    // this can fail even when the size check above passes.
    QTRY_VERIFY2(area.contains(m_main->frameGeometry()), "frame beyond the screen");
}

// A child window larger than the whole screen is placed with its top left corner inside the
// work area, and the work area scrolls to its far corner.
void tst_MDIMain::viewLargerThanTheScreenStartsInsideAndScrolls()
{
    const QSize screen = m_main->screen()->size();
    // Being 200 larger each way, the view cannot fit on any side. Plain centring would give a
    // negative corner: 2120 wide on a 1920 wide screen would start at -100.
    MDIMain::SetViewFactory(2, [screen](ViewNavigator&) { return new FixedView(screen + QSize(200, 200)); });
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 2));
    QWidget* view = m_main->view(2);
    QVERIFY(view);
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    QVERIFY(sub->x() >= 0);
    QVERIFY(sub->y() >= 0);
    QMdiArea* area = m_main->mdiArea();
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QRect shown = area->viewport()->rect();
    // The last pixel lies at width - 1 and height - 1; a point at the full width and height would
    // already be outside the view.
    const QPoint farCorner = view->mapTo(area->viewport(), QPoint(view->width() - 1, view->height() - 1));
    QVERIFY2(shown.contains(farCorner), "the far corner cannot be reached");
}

// A child window maximised while the work area is scrolled fills the area and the scroll bars
// settle: they do not keep appearing and going.
void tst_MDIMain::maximisedInAScrolledAreaSettles()
{
    const QSize screen = m_main->screen()->size();
    MDIMain::SetViewFactory(2, [screen](ViewNavigator&) { return new FixedView(screen + QSize(200, 200)); });
    MDIMain::SetViewFactory(0, [](ViewNavigator&) { return new FixedView(QSize(300, 200)); });
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 2));
    QMdiArea* area = m_main->mdiArea();
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    // Small offsets other than zero leave the area scrolled, so the geometry check later also
    // shows that the maximised window was not left shifted by them.
    area->horizontalScrollBar()->setValue(2);
    area->verticalScrollBar()->setValue(4);
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 0));
    auto* sub = qobject_cast<QMdiSubWindow*>(m_main->view(0)->parentWidget());
    sub->showMaximized();
    QTRY_VERIFY(sub->isMaximized());
    // Maximising may itself show or hide the bars. Counting starts after this pause, so only
    // changes that go on by themselves are counted.
    QTest::qWait(100);
    int changes = 0;
    struct Counter : QObject {
        int* n;
        explicit Counter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
                ++*n;
            // Returning false passes the event on, so the counter watches the bars without
            // altering how they behave.
            return false;
        }
    } counter(&changes);
    area->horizontalScrollBar()->installEventFilter(&counter);
    area->verticalScrollBar()->installEventFilter(&counter);
    QTest::qWait(200);
    QCOMPARE(changes, 0);
    QCOMPARE(sub->geometry(), area->viewport()->rect());
    // Once no window is maximised, the large one can be scrolled to again.
    sub->close();
    QMdiSubWindow* large = qobject_cast<QMdiSubWindow*>(m_main->view(2)->parentWidget());
    // QMdiArea by default maximises the window it activates after a maximised one, so the large
    // view may have taken over that state and is restored explicitly.
    large->showNormal();
    QTRY_VERIFY(!large->isMaximized());
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
}

// A maximised child window still fills the work area after the main window was restored to
// a smaller size.
void tst_MDIMain::maximisedChildFollowsTheRestoredMainWindow()
{
    MDIMain::SetViewFactory(0, [](ViewNavigator&) { return new FixedView(QSize(300, 200)); });
    EndSplash();
    QTRY_VERIFY(m_main->isMaximized());
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 0));
    auto* sub = qobject_cast<QMdiSubWindow*>(m_main->view(0)->parentWidget());
    // The size with its frame is noted before maximising, to be compared once the window is
    // restored.
    const QSize framed = sub->size();
    sub->showMaximized();
    QTRY_VERIFY(sub->isMaximized());
    m_main->showNormal();
    QTRY_VERIFY(m_main->width() < m_main->screen()->availableGeometry().width());
    // The comparison below is made once, without retrying, so late resize events get time to
    // arrive first.
    QTest::qWait(300);
    QCOMPARE(sub->geometry(), m_main->mdiArea()->viewport()->rect());
    // Restored, it has its own size again.
    sub->showNormal();
    QTRY_VERIFY(!sub->isMaximized());
    QTest::qWait(50);
    QCOMPARE(m_main->view(0)->size(), QSize(300, 200));
    QCOMPARE(sub->size(), framed);
}

// A child window maximised while the main window is minimised, and so never activated, turns
// the scroll bars off as well: left on, the area showed and hid them around it without end.
void tst_MDIMain::maximisedUnderAMinimisedMainWindowSettles()
{
    MDIMain::SetViewFactory(0, [](ViewNavigator&) { return new FixedView(QSize(300, 200)); });
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 0));
    QMdiArea* area = m_main->mdiArea();
    auto* sub = qobject_cast<QMdiSubWindow*>(m_main->view(0)->parentWidget());
    m_main->showMinimized();
    // The case depends on having no active child window, so the test waits for that before it
    // maximises the view.
    QTRY_VERIFY(!area->activeSubWindow());
    sub->showMaximized();
    QTRY_VERIFY(sub->isMaximized());
    QTRY_COMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QTRY_COMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Restored, it can be scrolled to again.
    sub->showNormal();
    QTRY_VERIFY(!sub->isMaximized());
    QTRY_COMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QTRY_COMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// A maximised view that grows with its frame stays at the work area's corner when the display
// size changes (the frame, laid out again, said for a moment it was not maximised, and the view
// moved it to its centring place).
void tst_MDIMain::maximisedGrowingViewKeepsTheCornerThroughSizes()
{
    // A view that resizes with its frame is needed here, because each new layout makes it ask for
    // its centring place again.
    MDIMain::SetViewFactory(1, [](ViewNavigator&) { return new GrowingView; });
    choose("mnuContents", Toolkit::IndexedName("mnuContentsItem", 1));
    auto* sub = qobject_cast<QMdiSubWindow*>(m_main->view(1)->parentWidget());
    sub->showMaximized();
    QTRY_VERIFY(sub->isMaximized());
    for (DisplaySize::Size size : {DisplaySize::Large, DisplaySize::Normal}) {
        m_main->mnuOptionsSizeItem_Click(size);
        // Without this pause the retrying check could succeed at once on the old geometry, before
        // a late move had happened.
        QTest::qWait(50);
        QTRY_COMPARE(sub->geometry(), m_main->mdiArea()->viewport()->rect());
    }
}

// QTEST_MAIN supplies the program's entry point and the application object that widgets need. The
// moc include after it is required because the test class, with its Q_OBJECT, is declared in a
// source file and not in a header.
QTEST_MAIN(tst_MDIMain)
#include "tst_mdimain.moc"

// Frames, stacking and places as a window manager shows them: the test starts a virtual X
// display of its own (Xvfb, 1920 x 1080) with the Openbox window manager and runs there on the
// xcb platform, whatever platform the suite runs on; without Xvfb or Openbox it says so and
// skips.
#include "app/about/frmIdentify.h"
#include "app/help/GuideWindow.h"
#include "app/help/SearchWindow.h"
#include "app/introduction/frmCollisionOptions.h"
#include "app/microview/frmLGOptions.h"
#include "app/shell/MDIMain.h"
#include "app/surface/OptionChoices.h"
#include "core/shell/ParameterStore.h"
#include "app/shell/Views.h"
#include "app/surface/FixedDialogFrame.h"
#include "app/surface/MessageBox.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#ifdef NIMBULO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

// RunOnOwnDisplay() sets this for the process it starts. main() only looks at whether it is set;
// without it the child would start a display and a child of its own, and so on.
constexpr const char* ChildKey = "NIMBULO_WINDOW_FRAMES_DISPLAY";
// Carries the reason for skipping from main() to initTestCase(). Set from outside, it skips the
// tests without trying to start a display.
constexpr const char* SkipKey = "NIMBULO_WINDOW_FRAMES_SKIP";

#ifdef NIMBULO_HAVE_XCB
// The connection belongs to Qt and must not be closed here. On a platform other than xcb the
// native interface is null, so initTestCase() checks the platform before anything calls this.
xcb_connection_t* connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

// The 0 asks the server to create the atom when the name is not yet known, so NONE comes back only
// when the request fails. xcb replies are allocated with malloc(), hence std::free as the deleter
// here and below.
xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property (atoms, windows, cardinals).
QVector<uint32_t> values(xcb_window_t window, const char* name, xcb_atom_t type)
{
    xcb_connection_t* c = connection();
    // The length is counted in 32-bit units, so at most 1024 values are read.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(name), type, 0, 1024), nullptr), &std::free);
    QVector<uint32_t> out;
    // A property that the window lacks comes back with format 0, so it gives an empty list, just
    // as a failed request does.
    if (!reply || reply->format != 32)
        return out;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make the four values of the frame extents. The values lie
    // inside the reply, so they are copied out before it is freed.
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        out << v[i];
    return out;
}

// Takes the first screen, the one RunOnOwnDisplay() sets up. The window manager keeps its list of
// windows as a property of this root window.
xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// The names of the actions the window manager allows a window.
QStringList allowedActions(const QWidget* w)
{
    QStringList names;
    xcb_connection_t* c = connection();
    // The list stays empty until the window manager has taken charge of the window, so callers
    // have to wait for an entry before they conclude that another is absent.
    for (uint32_t a : values(xcb_window_t(w->winId()), "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM)) {
        std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr), &std::free);
        // The name in the reply has no terminating zero, so its length must be passed along.
        if (reply)
            names << QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
    }
    return names;
}

// Where a window stands among the managed ones, 0 the lowest; -1 when it is not among them.
int stackingPlace(const QWidget* w)
{
    // The property lists windows from the bottom up, so a larger index is nearer the front. It is
    // read anew at each call, and since restacking happens in the window manager's own time,
    // callers poll it.
    return int(values(root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW).indexOf(uint32_t(w->winId())));
}
#endif

// Starts Xvfb and Openbox and runs this test on them; answers the test's exit code, or -1 with
// the reason when they cannot run here.
int RunOnOwnDisplay(int argc, char** argv, QString& why)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty()) {
        why = QStringLiteral("Xvfb and openbox are needed to show windows under a window manager");
        return -1;
    }
    // The early returns below need no clean-up, because QProcess kills a process that is still
    // running when it is destroyed.
    QProcess server;
    // The server writes the number of the display it chose to its standard output.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    // The number may arrive in pieces, so only the line break shows that it is complete. 100
    // rounds of 100 ms give the server about ten seconds.
    for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        why = QStringLiteral("Xvfb did not start");
        return -1;
    }
    // The output "99" and a line break, for example, become ":99".
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.setStandardOutputFile(QProcess::nullDevice());
    wm.setStandardErrorFile(QProcess::nullDevice());
    wm.start(openbox, QStringList());
    // This tells only that the process has started, not that it manages windows yet;
    // initTestCase() waits for that.
    if (!wm.waitForStarted()) {
        why = QStringLiteral("openbox did not start");
        return -1;
    }
    // Openbox has its own copy of the environment by now, so these two settings reach only the
    // test process.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(ChildKey), display);
    QProcess test;
    test.setProcessEnvironment(env);
    // The child writes straight to this process's output, so its results appear as if the test had
    // run here.
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args;
    // Hands on the choice of test functions and the output options; argv[0] is left out because
    // start() takes the program separately.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    test.start(QCoreApplication::applicationFilePath(), args);
    // No time limit, since the length of the run depends on the tests chosen.
    test.waitForFinished(-1);
    // After a crash the exit code means nothing, so 1 reports a failure. It must not be -1, which
    // main() takes to mean that the display could not be started.
    const int code = test.exitStatus() == QProcess::NormalExit ? test.exitCode() : 1;
    // The window manager goes first, while the display it is connected to still exists.
    wm.terminate();
    wm.waitForFinished();
    server.terminate();
    server.waitForFinished();
    return code;
}

} // namespace

// The window manager answers requests to show, raise or maximize a window after the call has
// returned, so what depends on it is mostly polled with the QTRY macros.
class tst_WindowFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void fixedDialogsOfferACloseBoxOnly_data();
    void fixedDialogsOfferACloseBoxOnly();
    void searchResultComesToTheFront_data();
    void searchResultComesToTheFront();
    void viewsFitTheWorkAreaAfterASizeChange_data();
    void viewsFitTheWorkAreaAfterASizeChange();

private:
    void openMainWindow();
    // Kept as a member so that cleanup() destroys the window even when a failed check leaves the
    // test function early.
    std::unique_ptr<MDIMain> m_main;
};

void tst_WindowFrames::initTestCase()
{
    // A skip in initTestCase() skips all the test functions, and the reason is printed with it.
    if (qEnvironmentVariableIsSet(SkipKey))
        QSKIP(qPrintable(qEnvironmentVariable(SkipKey)));
#ifndef NIMBULO_HAVE_XCB
    QSKIP("built without the X11 headers");
#else
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The window manager is up once it names itself.
    QTRY_VERIFY_WITH_TIMEOUT(FixedDialogFrame::WindowManagerIs("Openbox"), 10000);
    Toolkit::ApplyProgramFont();
    // Answers message boxes in the user's place: No to a yes/no question, OK to the others.
    SetMsgBoxResponder([](const MsgRequest& r) {
        return r.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    });
    MDIMain::SetEndProgram([] {});
    RegisterViews();
    OptionChoices::instance().followScreen();
#endif
}

void tst_WindowFrames::cleanup()
{
    // The size lives in a shared instance, so without this it would carry over into the next row.
    OptionChoices::instance().chooseSize(DisplaySize::Normal);
    if (GuideWindow* guide = GuideWindow::Current())
        delete guide;
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_WindowFrames::openMainWindow()
{
    m_main = std::make_unique<MDIMain>();
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The window can be exposed before the window manager has maximized it, and the work area for
    // the views gets its full size only then.
    QTRY_VERIFY(m_main->isMaximized());
}

#ifdef NIMBULO_HAVE_XCB
void tst_WindowFrames::fixedDialogsOfferACloseBoxOnly_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("page");
    QTest::newRow("About") << "about" << 0;
    QTest::newRow("collision options, view from above") << "collision" << 1;
    QTest::newRow("collision options, side view") << "collision" << 2;
    QTest::newRow("gas molecules, liquid") << "gas" << 6;
    QTest::newRow("gas molecules, gas") << "gas" << 8;
}

// What xprop shows of each: the actions the window manager offers, its frame, its focus.
void tst_WindowFrames::fixedDialogsOfferACloseBoxOnly()
{
    QFETCH(QString, dialog);
    QFETCH(int, page);
    openMainWindow();
    SetAllDefaults(RGB(0, 0, 0));
    // Set before the dialog is built, because the rows tell the variants of a dialog apart by the
    // current page: "gas" with 6 for the liquid, with 8 for the gas.
    Store().CurrentPage = int16_t(page);
    // Destroyed at the end of this function, before cleanup() deletes the main window that is its
    // parent, so the dialog is deleted only once.
    std::unique_ptr<QDialog> d;
    if (dialog == "about")
        d = std::make_unique<frmIdentify>(m_main.get());
    else if (dialog == "collision")
        d = std::make_unique<frmCollisionOptions>(RGB(0, 0, 0), m_main.get());
    else
        d = std::make_unique<frmLGOptions>(m_main.get());
    // Modal, as the program shows each of them.
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // Waiting for the close action first matters for the refused actions below: on a list still
    // empty, their absence would prove nothing.
    QTRY_VERIFY(allowedActions(d.get()).contains("_NET_WM_ACTION_CLOSE"));
    const QStringList actions = allowedActions(d.get());
    for (const char* offered : {"_NET_WM_ACTION_MOVE"})
        QVERIFY2(actions.contains(offered), qPrintable(actions.join(' ')));
    for (const char* refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!actions.contains(refused), qPrintable(actions.join(' ')));
    // A title bar above, thin borders beside.
    const QVector<uint32_t> extents = values(xcb_window_t(d->winId()), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    // The order is left, right, top, bottom, so the next check compares the top, index 2, with the
    // left border, index 0. The size is checked first to keep the indexes in range.
    QCOMPARE(extents.size(), 4);
    QVERIFY(extents[2] > extents[0]);
    // It takes the keyboard as a dialog does, above the main window.
    QTRY_VERIFY(d->isActiveWindow());
    QVERIFY(stackingPlace(d.get()) > stackingPlace(m_main.get()));
}

void tst_WindowFrames::searchResultComesToTheFront_data()
{
    QTest::addColumn<QString>("target"); // a guide page or a page of the book
    QTest::newRow("a page of the book") << "book:3/3";
    QTest::newRow("a page of the guide") << "physics.html";
}

void tst_WindowFrames::searchResultComesToTheFront()
{
    QFETCH(QString, target);
    openMainWindow();
    SearchWindow* search = SearchWindow::ShowSearch(m_main.get(), *m_main);
    QVERIFY(QTest::qWaitForWindowExposed(search));
    auto* box = search->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    box->setText(QStringLiteral("momentum"));
    // Calls the handler directly and reads the list straight afterwards, so the search has to fill
    // it before it returns.
    search->cmdSearch_Click();
    auto* list = search->findChild<QListWidget*>(QStringLiteral("lstResults"));
    // Takes the first result that leads to the wanted page and stays null when none does.
    QListWidgetItem* chosen = nullptr;
    for (int i = 0; i < list->count() && !chosen; ++i)
        if (list->item(i)->data(SearchWindow::TargetRole).toString() == target)
            chosen = list->item(i);
    QVERIFY2(chosen, qPrintable(target));
    // The search has to be in front of the main window first; otherwise the book row could not
    // show that activating the result raised the main window.
    QTRY_VERIFY(stackingPlace(search) > stackingPlace(m_main.get()));
    search->lstResults_ItemActivated(chosen);
    // The window that shows the page is above the search, which stays open.
    const QWidget* shown = target.startsWith("book:") ? static_cast<QWidget*>(m_main.get()) : GuideWindow::Current();
    QVERIFY(shown);
    QTRY_VERIFY2(stackingPlace(shown) > stackingPlace(search),
                 qPrintable(QStringLiteral("%1 below %2").arg(stackingPlace(shown)).arg(stackingPlace(search))));
    QVERIFY(search->isVisible());
    // A page of the book is shown in view 0, so activating the result must have opened that view.
    if (target.startsWith("book:"))
        QVERIFY(m_main->view(0));
    search->close();
}

void tst_WindowFrames::viewsFitTheWorkAreaAfterASizeChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Normal to Large") << int(DisplaySize::Normal) << int(DisplaySize::Large);
    QTest::newRow("Normal to Projector") << int(DisplaySize::Normal) << int(DisplaySize::Projector);
    QTest::newRow("Large to Projector") << int(DisplaySize::Large) << int(DisplaySize::Projector);
    QTest::newRow("Projector to Normal") << int(DisplaySize::Projector) << int(DisplaySize::Normal);
}

// Each open view inside the work area, where it would have opened at the new size.
void tst_WindowFrames::viewsFitTheWorkAreaAfterASizeChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // Chosen before the main window exists, so that the window and its views open at the first
    // size; the second size then reaches them while they are open.
    OptionChoices::instance().chooseSize(DisplaySize::Size(from));
    openMainWindow();
    for (int v = 0; v < MDIMain::ViewCount; ++v)
        m_main->mnuContentsItem_Click(v);
    OptionChoices::instance().chooseSize(DisplaySize::Size(to));
    QMdiArea* area = m_main->mdiArea();
    // A view's parent is the sub-window that frames it. It is looked up at each call, since
    // closing and reopening a view replaces it.
    auto sub = [&](int v) { return qobject_cast<QMdiSubWindow*>(m_main->view(v)->parentWidget()); };
    // Why a view is not inside the work area, or nothing.
    auto outside = [&]() -> QString {
        for (int v = 0; v < MDIMain::ViewCount; ++v) {
            // The geometry is relative to the viewport, so the work area is a rectangle that
            // starts at 0,0.
            const QRect r = sub(v)->geometry();
            if (!QRect(QPoint(0, 0), area->viewport()->size()).contains(r))
                return QStringLiteral("view %1 at %2,%3 %4x%5 in %6x%7")
                    .arg(v).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                    .arg(area->viewport()->width()).arg(area->viewport()->height());
        }
        // Reached only when each view lies inside the viewport.
        if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
            return QStringLiteral("the work area scrolls");
        return QString();
    };
    QTRY_VERIFY2(outside().isEmpty(), qPrintable(outside()));
    // Taken for all views before the first is closed, so that reopening one cannot alter what the
    // others are compared with.
    QMap<int, QRect> changed;
    for (int v = 0; v < MDIMain::ViewCount; ++v)
        changed[v] = sub(v)->geometry();
    // Opened afresh at that size, each view takes the same place.
    for (int v = 0; v < MDIMain::ViewCount; ++v) {
        m_main->view(v)->parentWidget()->close();
        // The old view must be gone before the menu item is clicked, or the click might find it
        // instead of opening a new one. The other views stay open meanwhile, so a view's place
        // must not depend on them.
        QTRY_VERIFY(!m_main->view(v));
        m_main->mnuContentsItem_Click(v);
        QVERIFY(m_main->view(v));
        QTRY_COMPARE(sub(v)->geometry(), changed[v]);
    }
}
#else
// The class declares these slots with or without the X11 headers, and moc's code refers to them,
// so they need bodies here to link.
void tst_WindowFrames::fixedDialogsOfferACloseBoxOnly_data() {}
void tst_WindowFrames::fixedDialogsOfferACloseBoxOnly() {}
void tst_WindowFrames::searchResultComesToTheFront_data() {}
void tst_WindowFrames::searchResultComesToTheFront() {}
void tst_WindowFrames::viewsFitTheWorkAreaAfterASizeChange_data() {}
void tst_WindowFrames::viewsFitTheWorkAreaAfterASizeChange() {}
#endif

// Without either key set, this process only starts the display and a second copy of itself, then
// passes on that copy's exit code. The copy finds ChildKey set and goes straight to the tests.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet(ChildKey) && !qEnvironmentVariableIsSet(SkipKey)) {
        QString why;
        {
            // QProcess and applicationFilePath() need an application object, but only one may
            // exist at a time; the block ends this one before the QApplication below is made.
            QCoreApplication probe(argc, argv);
            const int code = RunOnOwnDisplay(argc, argv, why);
            if (code >= 0)
                return code;
        }
        // The display could not be started. Both settings must be in place before QApplication is
        // constructed: offscreen lets it start without a display, and the reason then makes
        // initTestCase() skip.
        qputenv(SkipKey, why.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tst_WindowFrames test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowframes.moc"

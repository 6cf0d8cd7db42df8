/*
 * Runs the help windows inside a real main window, choosing menu items, links and search results
 * with simulated input. init() builds a fresh MDIMain in the designed language for each test, and
 * cleanup() deletes it and waits for the guide window to go as well. The tests reach the guide
 * through GuideWindow::Current() and the search through the main window's children, so
 * chooseHelp() has to come before browser(), button() or search(). Message boxes are answered and
 * recorded, which lets a test show that none appeared.
 */
#include "core/help/GuidePages.h"
#include "app/help/GuideWindow.h"
#include "app/help/SearchWindow.h"
#include "app/introduction/frmIntroduction.h"
#include "app/shell/MDIMain.h"
#include "core/shell/ProgramLanguage.h"
#include "app/shell/Views.h"
#include "app/surface/MessageBox.h"
#include "app/surface/Toolkit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

// Help → Contents and Help → Search for... on the real main window with the program's views.
class tst_Help : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentsOpensTheGuide();
    void bookLinkOpensTheIntroduction();
    void searchListsAndOpens_data();
    void searchListsAndOpens();
    void noMatchIsSaid();
    void guideFollowsTheLanguage();

private:
    void chooseHelp(int index);
    // Looked up anew at each call, since the guide window comes and goes; it must be open, because
    // Current() is used without a check.
    QTextBrowser* browser() const { return GuideWindow::Current()->findChild<QTextBrowser*>(QStringLiteral("txtHelp")); }
    QPushButton* button(int i) const
    {
        return GuideWindow::Current()->findChild<QPushButton*>(Toolkit::IndexedName("cmdHelp", i));
    }
    // Null until the search window has been opened from the menu.
    SearchWindow* search() const { return m_main->findChild<SearchWindow*>(); }
    /// Types a query and presses Enter in the search box.
    QListWidget* searchFor(const QString& query);

    MDIMain* m_main = nullptr;
    QList<MsgRequest> m_messages;
};

void tst_Help::initTestCase()
{
    Toolkit::ApplyProgramFont();
    // Installed once for the whole run. Without an answer a message box would wait for a user and
    // stop the test.
    SetMsgBoxResponder([this](const MsgRequest& r) {
        m_messages << r;
        return MsgResult::OK;
    });
    // An empty action stands in for the end of the program, so a main window that closes cannot
    // take the test process with it.
    MDIMain::SetEndProgram([] {});
    RegisterViews();
}

void tst_Help::init()
{
    m_messages.clear();
    // Set before the main window is built, so that nothing in it starts in a language left over
    // from another test.
    ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
    m_main = new MDIMain;
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_Help::cleanup()
{
    delete m_main;
    m_main = nullptr;
    // The guide window may go a little later than the main window; this keeps the event loop
    // turning until it has, so the next test does not find an old one.
    QTRY_VERIFY(!GuideWindow::Current());
    ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
}

// Index 0 is Contents and 1 is Search. The item is reached by clicking the menu bar and then the
// popup, so the real menu wiring is tested and not just the slot.
void tst_Help::chooseHelp(int index)
{
    QMenuBar* bar = m_main->menuBar();
    auto* m = m_main->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
    // The popup's item positions are of use once it is on the screen, so the second click has to
    // wait.
    QTRY_VERIFY(m->isVisible());
    auto* a = m_main->findChild<QAction*>(Toolkit::IndexedName("mnuHelpItem", index));
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    // An open popup would take the next mouse click, so the helper returns after it has closed.
    QTRY_VERIFY(!m->isVisible());
}

QListWidget* tst_Help::searchFor(const QString& query)
{
    // The search window has to be open already; searchFor() does not open it.
    auto* box = search()->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    // Typed at once: the test's key clicks know no Greek letters.
    box->setText(query);
    QTest::keyClick(box, Qt::Key_Return);
    return search()->findChild<QListWidget*>(QStringLiteral("lstResults"));
}

void tst_Help::contentsOpensTheGuide()
{
    chooseHelp(0);
    QVERIFY(GuideWindow::Current());
    QVERIFY(QTest::qWaitForWindowExposed(GuideWindow::Current()));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(GuideWindow::Current()->PageName(), GuidePages::HomePage());
    QCOMPARE(GuideWindow::Current()->windowTitle(), GuidePages::Title(GuideLanguage::English, GuidePages::HomePage()));
    // The first page has nothing before it in the history.
    QVERIFY(!button(GuideWindow::Back)->isEnabled());

    // A link of the home page, then back, forward and home.
    GuideWindow::Current()->txtHelp_AnchorClicked(QUrl(QStringLiteral("physics.html")));
    QCOMPARE(GuideWindow::Current()->PageName(), QStringLiteral("physics.html"));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("restitution")));
    // Home, then physics: Back returns to home, and Forward then finds physics again, so going
    // back has not cut the history short.
    QTest::mouseClick(button(GuideWindow::Back), Qt::LeftButton);
    QCOMPARE(GuideWindow::Current()->PageName(), GuidePages::HomePage());
    QTest::mouseClick(button(GuideWindow::Forward), Qt::LeftButton);
    QCOMPARE(GuideWindow::Current()->PageName(), QStringLiteral("physics.html"));
    QTest::mouseClick(button(GuideWindow::Home), Qt::LeftButton);
    QCOMPARE(GuideWindow::Current()->PageName(), GuidePages::HomePage());

    // Contents again brings the same window forward.
    GuideWindow* first = GuideWindow::Current();
    chooseHelp(0);
    // The same pointer shows that the window was reused; a second guide would have lost the
    // reader's place.
    QCOMPARE(GuideWindow::Current(), first);
}

void tst_Help::bookLinkOpensTheIntroduction()
{
    chooseHelp(0);
    // A book link as the guide has it, on the laboratory's page.
    GuideWindow::Current()->Open(QUrl(QStringLiteral("laboratory.html")));
    // Takes the link from the page's own HTML, so the test fails if the guide drops it instead of
    // passing on an address made up here.
    const QStringList links = GuidePages::Links(GuidePages::Html(GuideLanguage::English, QStringLiteral("laboratory.html")));
    const auto it = std::find_if(links.begin(), links.end(), [](const QString& l) { return l == QLatin1String("book:3/2"); });
    QVERIFY(it != links.end());
    GuideWindow::Current()->txtHelp_AnchorClicked(QUrl(*it));
    // The cast gives null both when no view is open and when the view is of another kind.
    // "book:3/2" has to arrive as unit 3, page 2.
    auto* intro = qobject_cast<frmIntroduction*>(m_main->view(0));
    QVERIFY(intro);
    QCOMPARE(intro->UnitNo(), int16_t(3));
    QCOMPARE(intro->PageNo(), int16_t(2));
    QCOMPARE(intro->IntroText(), intro->book().Text(3, 2));
    // The help window stays on its page.
    QCOMPARE(GuideWindow::Current()->PageName(), QStringLiteral("laboratory.html"));

    // Another link turns the open Introduction, which stays the one window.
    GuideWindow::Current()->txtHelp_AnchorClicked(QUrl(QStringLiteral("book:1/2")));
    // The pointer is compared to show that the second link turned pages in the same window rather
    // than opening another.
    QCOMPARE(m_main->view(0), intro);
    QCOMPARE(intro->UnitNo(), int16_t(1));
    QCOMPARE(intro->PageNo(), int16_t(2));
    QVERIFY(m_messages.isEmpty());
}

void tst_Help::searchListsAndOpens_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("target");
    // One row leads to a guide page and the other to the book, so both branches of the test below
    // are used.
    QTest::newRow("a guide page") << "restitution" << "physics.html";
    QTest::newRow("a book page") << "buoyancy" << "book:1/2";
}

void tst_Help::searchListsAndOpens()
{
    QFETCH(QString, query);
    QFETCH(QString, target);
    chooseHelp(1);
    QVERIFY(search());
    QVERIFY(QTest::qWaitForWindowExposed(search()));
    QListWidget* list = searchFor(query);
    QListWidgetItem* item = nullptr;
    // Finds the row by its target and not by its position, so the order of the results may change
    // without breaking the test.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(SearchWindow::TargetRole).toString() == target)
            item = list->item(i);
    QVERIFY2(item, qPrintable(target));
    QVERIFY(item->text().contains(query, Qt::CaseInsensitive));
    // Return acts on the current row of the focused list, so both are set before the key is sent.
    list->setCurrentItem(item);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    int unit = 0, page = 0;
    // BookLink() splits "book:1/2" into 1 and 2 and returns false for "physics.html", which
    // decides what window to look at.
    if (GuidePages::BookLink(QUrl(target), unit, page)) {
        auto* intro = qobject_cast<frmIntroduction*>(m_main->view(0));
        QVERIFY(intro);
        QCOMPARE(intro->UnitNo(), int16_t(unit));
        QCOMPARE(intro->PageNo(), int16_t(page));
        QVERIFY(item->text().startsWith(QStringLiteral("Unit %1, Page %2 — ").arg(unit).arg(page)));
    } else {
        QVERIFY(GuideWindow::Current());
        QCOMPARE(GuideWindow::Current()->PageName(), target);
        // The word is shown selected where the page first has it.
        QCOMPARE(browser()->textCursor().selectedText().toLower(), query);
    }
    // The list stays: Enter chose, it did not search again.
    QCOMPARE(list->currentItem(), item);
}

void tst_Help::noMatchIsSaid()
{
    chooseHelp(1);
    QListWidget* list = searchFor(QStringLiteral("zqxw"));
    // Even a search without a match gives one row, a notice that quotes the query and cannot be
    // selected.
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().contains(QStringLiteral("zqxw")));
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsSelectable));
    QTest::keyClick(list, Qt::Key_Return);
    // Return on the notice must open neither the guide nor the Introduction.
    QVERIFY(!GuideWindow::Current());
    QVERIFY(!m_main->view(0));
    // A query of blanks gives a single row as well, and that row leads nowhere.
    list = searchFor(QStringLiteral("   "));
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->data(SearchWindow::TargetRole).toString().isEmpty());
}

void tst_Help::guideFollowsTheLanguage()
{
    chooseHelp(0);
    GuideWindow::Current()->Open(QUrl(QStringLiteral("laboratory.html")));
    const QString english = browser()->toPlainText();
    // Changed while the guide is open; the page must be rewritten in place, without being opened
    // again.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    QCOMPARE(GuideWindow::Current()->PageName(), QStringLiteral("laboratory.html"));
    QCOMPARE(browser()->toPlainText(), GuidePages::PlainText(GuideLanguage::Greek, QStringLiteral("laboratory.html")));
    QVERIFY(browser()->toPlainText() != english);
    QCOMPARE(GuideWindow::Current()->windowTitle(), GuidePages::Title(GuideLanguage::Greek, QStringLiteral("laboratory.html")));
    // The history is the same pages, now read in Greek.
    QTest::mouseClick(button(GuideWindow::Back), Qt::LeftButton);
    QCOMPARE(GuideWindow::Current()->PageName(), GuidePages::HomePage());
    QCOMPARE(browser()->toPlainText(), GuidePages::PlainText(GuideLanguage::Greek, GuidePages::HomePage()));

    // The search lists the book's pages in the guide's language.
    chooseHelp(1);
    // Typed without the accent of the usual spelling ορμή, as many people would enter it.
    QListWidget* list = searchFor(QStringLiteral("ορμη"));
    QVERIFY(list->count() > 0);
    // The notice for a failed search is a row too, so the count alone would not prove a match; the
    // row must also carry a target.
    QVERIFY(list->item(0)->data(SearchWindow::TargetRole).isValid());
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"

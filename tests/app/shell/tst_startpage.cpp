#include "app/support/OffscreenScreen.h"
#include "app/help/GuideWindow.h"
#include "app/shell/MDIMain.h"
#include "app/surface/OptionChoices.h"
#include "core/shell/ProgramLanguage.h"
#include "core/shell/ProgramSettings.h"
#include "app/shell/StartPage.h"
#include "app/surface/Accessibility.h"
#include "core/surface/DisplaySize.h"
#include "app/surface/MessageBox.h"
#include "app/surface/Toolkit.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

// The main window's start page: there while no view is open, gone while one is; its cards open
// the views, "Where to start" the guide, and its language is the program's.
class tst_StartPage : public QObject {
    Q_OBJECT
public:
    // Room for the Projector size to be twice Normal.
    static void initMain() { UseOffscreenScreen(3840, 2160); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void appearsWhileNoViewIsOpen();
    void cardsOpenTheirViews_data();
    void cardsOpenTheirViews();
    void whereToStartOpensTheFirstPage();
    void languageIsTheProgramsLanguage_data();
    void languageIsTheProgramsLanguage();
    void readByKeyboard();
    void growsWithTheDisplaySize();
    void scrollsInASmallWindow();

private:
    StartPage* page() const { return m_main->startPage(); }
    QAbstractButton* card(int view) const
    {
        return page()->findChild<QAbstractButton*>(Toolkit::IndexedName("cmdView", view));
    }
    QAction* action(const QString& name) const { return m_main->findChild<QAction*>(name); }

    MDIMain* m_main = nullptr;
};

void tst_StartPage::initTestCase()
{
    Toolkit::ApplyProgramFont();
    SetMsgBoxResponder([](const MsgRequest&) { return MsgResult::No; });
    MDIMain::SetEndProgram([] {});
}

void tst_StartPage::init()
{
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        MDIMain::SetViewFactory(i, [i](ViewNavigator&) {
            auto* w = new QWidget;
            w->setWindowTitle(QStringLiteral("View %1").arg(i));
            w->resize(300, 200);
            return w;
        });
    m_main = new MDIMain;
    m_main->showMaximized();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void tst_StartPage::cleanup()
{
    delete m_main;
    m_main = nullptr;
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        MDIMain::SetViewFactory(i, {});
    if (GuideWindow* guide = GuideWindow::Current())
        delete guide;
    ProgramSettings::setLanguage(ProgramLanguage::AsDesigned);
    OptionChoices::instance().chooseSize(DisplaySize::Normal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shown at the start, gone at once when a view opens, back when the last one has closed; a
// minimised view is still open.
void tst_StartPage::appearsWhileNoViewIsOpen()
{
    QVERIFY(page()->isVisible());
    QCOMPARE(page()->geometry(), m_main->mdiArea()->geometry());
    action(Toolkit::IndexedName("mnuContentsItem", 0))->trigger();
    QVERIFY(!page()->isVisible());
    action(Toolkit::IndexedName("mnuContentsItem", 2))->trigger();
    auto* first = qobject_cast<QMdiSubWindow*>(m_main->view(0)->parentWidget());
    auto* second = qobject_cast<QMdiSubWindow*>(m_main->view(2)->parentWidget());
    second->showMinimized();
    first->close();
    QTest::qWait(50);
    QVERIFY(!page()->isVisible());
    second->close();
    QTRY_VERIFY(page()->isVisible());
    // The work area beneath it has nothing left to show.
    QCOMPARE(m_main->view(2), nullptr);
    QVERIFY(page()->isVisible());
    // And again.
    action(Toolkit::IndexedName("mnuContentsItem", 1))->trigger();
    QVERIFY(!page()->isVisible());
    qobject_cast<QMdiSubWindow*>(m_main->view(1)->parentWidget())->close();
    QTRY_VERIFY(page()->isVisible());
}

void tst_StartPage::cardsOpenTheirViews_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("by");
    QTest::addColumn<QString>("line");
    QTest::newRow("the book, clicked") << 0 << "click" << "Read the book";
    QTest::newRow("the molecules, clicked") << 2 << "click" << "Watch the molecules";
    QTest::newRow("the balloon, clicked") << 1 << "click" << "Watch the balloon fly";
    QTest::newRow("the book, Enter") << 0 << "enter" << "Read the book";
    QTest::newRow("the molecules, Space") << 2 << "space" << "Watch the molecules";
    QTest::newRow("the balloon, Enter on the keypad") << 1 << "keypad" << "Watch the balloon fly";
}

void tst_StartPage::cardsOpenTheirViews()
{
    QFETCH(int, view);
    QFETCH(QString, by);
    QFETCH(QString, line);
    QAbstractButton* c = card(view);
    QVERIFY(c);
    QCOMPARE(c->accessibleDescription(), line);
    QCOMPARE(c->text(), action(Toolkit::IndexedName("mnuContentsItem", view))->text());
    if (by == "click") {
        QTest::mouseClick(c, Qt::LeftButton);
    } else {
        c->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(c->hasFocus());
        QTest::keyClick(c, by == "space" ? Qt::Key_Space : by == "enter" ? Qt::Key_Return : Qt::Key_Enter,
                        by == "keypad" ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QWidget* opened = m_main->view(view);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QStringLiteral("View %1").arg(view));
    QCOMPARE(m_main->mdiArea()->subWindowList().size(), 1);
    QVERIFY(!page()->isVisible());
}

// "Where to start" opens the guide at its first page, and goes back there from any other.
void tst_StartPage::whereToStartOpensTheFirstPage()
{
    auto* where = page()->findChild<QPushButton*>(QStringLiteral("cmdWhereToStart"));
    QVERIFY(where);
    QCOMPARE(where->text(), QStringLiteral("Where to start"));
    QTest::mouseClick(where, Qt::LeftButton);
    GuideWindow* guide = GuideWindow::Current();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->PageName(), QStringLiteral("index.html"));
    guide->Open(QUrl(QStringLiteral("keys.html")));
    QCOMPARE(guide->PageName(), QStringLiteral("keys.html"));
    QTest::mouseClick(where, Qt::LeftButton);
    QCOMPARE(GuideWindow::Current(), guide);
    QCOMPARE(guide->PageName(), QStringLiteral("index.html"));
    // The start page stays: the guide is a window of its own.
    QVERIFY(page()->isVisible());
}

void tst_StartPage::languageIsTheProgramsLanguage_data()
{
    QTest::addColumn<bool>("byPage");
    QTest::newRow("chosen on the start page") << true;
    QTest::newRow("chosen in Options -> Language") << false;
}

// Chosen on the page or in the menu, the language is the same in both, kept, and the page
// speaks it at once.
void tst_StartPage::languageIsTheProgramsLanguage()
{
    QFETCH(bool, byPage);
    auto* greek = page()->findChild<QRadioButton*>(Toolkit::IndexedName("optLanguage", 2));
    auto* designed = page()->findChild<QRadioButton*>(Toolkit::IndexedName("optLanguage", 0));
    QVERIFY(greek && designed);
    QCOMPARE(greek->text(), QStringLiteral("Ελληνικά"));
    QVERIFY(designed->isChecked());
    if (byPage)
        QTest::mouseClick(greek, Qt::LeftButton, {}, QPoint(6, greek->height() / 2));
    else
        action(Toolkit::IndexedName("mnuOptionsLanguageItem", 2))->trigger();
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::Greek);
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::Greek));
    QVERIFY(greek->isChecked());
    QVERIFY(action(Toolkit::IndexedName("mnuOptionsLanguageItem", 2))->isChecked());
    QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Γιατί ένα αερόστατο ανεβαίνει και παρασύρεται;"));
    QCOMPARE(card(0)->text(), QStringLiteral("Εισαγωγή"));
    QCOMPARE(card(0)->accessibleDescription(), QStringLiteral("Διαβάστε το βιβλίο"));
    QCOMPARE(page()->findChild<QPushButton*>(QStringLiteral("cmdWhereToStart"))->text(),
             QStringLiteral("Από πού να ξεκινήσετε"));
    // The cards keep one width, the widest text's.
    QCOMPARE(card(0)->minimumWidth(), card(1)->minimumWidth());
    QVERIFY(card(1)->width() >= card(1)->sizeHint().width());

    // Back, the other way.
    if (byPage)
        action(Toolkit::IndexedName("mnuOptionsLanguageItem", 0))->trigger();
    else
        QTest::mouseClick(designed, Qt::LeftButton, {}, QPoint(6, designed->height() / 2));
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::AsDesigned);
    QVERIFY(designed->isChecked());
    QVERIFY(action(Toolkit::IndexedName("mnuOptionsLanguageItem", 0))->isChecked());
    QCOMPARE(card(0)->accessibleDescription(), QStringLiteral("Read the book"));
}

// Tab goes from card to card in the order they stand, then to "Where to start" and the language
// chosen; each has a name, the cards their line as description. The book has the focus first.
void tst_StartPage::readByKeyboard()
{
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(card(0)));
    const QStringList order{"cmdView(0)", "cmdView(2)", "cmdView(1)", "cmdWhereToStart", "optLanguage(0)"};
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
    for (const QString& name : order) {
        auto* w = page()->findChild<QWidget*>(name);
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name));
    }
    QCOMPARE(card(2)->accessibleName(), QStringLiteral("Microscopic View"));
    QCOMPARE(card(2)->accessibleDescription(), QStringLiteral("Watch the molecules"));
    // The arrows choose among the languages, as the menu does.
    auto* designed = page()->findChild<QRadioButton*>(Toolkit::IndexedName("optLanguage", 0));
    designed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(designed, Qt::Key_Right);
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::English);
    QVERIFY(action(Toolkit::IndexedName("mnuOptionsLanguageItem", 1))->isChecked());
}

// At the Projector size the heading and the cards with their pictures are twice as large, and
// come back to their size at Normal.
void tst_StartPage::growsWithTheDisplaySize()
{
    auto* title = page()->findChild<QLabel*>(QStringLiteral("lblTitle"));
    const qreal titlePoints = title->font().pointSizeF();
    const QSize cardSize = card(1)->sizeHint();
    OptionChoices::instance().chooseSize(DisplaySize::Projector);
    const double k = DisplaySize::Factor();
    QVERIFY2(k > 1.9, qPrintable(QString::number(k)));
    QCOMPARE(title->font().pointSizeF(), titlePoints * k);
    QVERIFY2(qAbs(card(1)->sizeHint().width() - cardSize.width() * k) <= 0.06 * cardSize.width() * k,
             qPrintable(QStringLiteral("%1 from %2").arg(card(1)->sizeHint().width()).arg(cardSize.width())));
    QVERIFY(qAbs(card(1)->sizeHint().height() - cardSize.height() * k) <= 0.06 * cardSize.height() * k);
    QTRY_VERIFY(card(1)->width() >= card(1)->sizeHint().width());
    OptionChoices::instance().chooseSize(DisplaySize::Normal);
    QCOMPARE(card(1)->sizeHint(), cardSize);
}

// In a main window smaller than the page, the page scrolls; it sets the window no least size.
void tst_StartPage::scrollsInASmallWindow()
{
    m_main->showNormal();
    m_main->resize(500, 400);
    QTRY_COMPARE(m_main->size(), QSize(500, 400));
    QTRY_VERIFY(page()->verticalScrollBar()->isVisible() || page()->horizontalScrollBar()->isVisible());
    QScrollBar* bar = page()->verticalScrollBar();
    bar->setValue(bar->maximum());
    auto* where = page()->findChild<QWidget*>(QStringLiteral("cmdWhereToStart"));
    QVERIFY(page()->viewport()->rect().intersects(QRect(where->mapTo(page()->viewport(), QPoint(0, 0)), where->size())));
}

QTEST_MAIN(tst_StartPage)
#include "tst_startpage.moc"

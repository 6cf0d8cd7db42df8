#include "app/about/frmIdentify.h"
#include "app/introduction/frmCollisionOptions.h"
#include "app/introduction/frmIntroduction.h"
#include "app/macroview/frmMacroView.h"
#include "app/microview/frmLGOptions.h"
#include "app/microview/frmMicroView.h"
#include "core/shell/ParameterStore.h"
#include "app/surface/Accessibility.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

// Every window can be worked from the keyboard in reading order, and tells assistive technology
// what each control is: its caption without the access-key mark, or its name, and its tooltip.

namespace {

// One window of the program as a user meets it: a dialog on its own, a view inside the main
// window's workspace.
struct Shown {
    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<QWidget> window;
    QWidget* view = nullptr;
};

Shown show(const QString& which)
{
    Shown s;
    Store() = ParameterStore();
    SetAllDefaults(RGB(0, 0, 0));
    if (which == QLatin1String("About")) {
        s.window = std::make_unique<frmIdentify>();
    } else if (which.startsWith(QLatin1String("Collision"))) {
        Store().CurrentPage = int16_t(which.right(1).toInt());
        s.window = std::make_unique<frmCollisionOptions>(RGB(0, 0, 0));
    } else if (which.startsWith(QLatin1String("Gas"))) {
        Store().CurrentPage = int16_t(which.right(1).toInt());
        s.window = std::make_unique<frmLGOptions>();
    } else {
        s.area = std::make_unique<QMdiArea>();
        s.area->resize(1000, 800);
        QWidget* view = which == QLatin1String("Macroscopic View")   ? static_cast<QWidget*>(new frmMacroView)
                        : which == QLatin1String("Microscopic View") ? static_cast<QWidget*>(new frmMicroView)
                                                                     : static_cast<QWidget*>(new frmIntroduction);
        QMdiSubWindow* sub = s.area->addSubWindow(view);
        s.area->show();
        sub->show();
        s.view = view;
    }
    QWidget* top = s.area ? static_cast<QWidget*>(s.area.get()) : s.window.get();
    if (!s.view)
        s.view = top;
    top->show();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        qWarning("the window did not become active");
    QCoreApplication::processEvents();
    return s;
}

// What Tab should stop at: every visible, enabled control that takes the focus from Tab; of a
// group of option buttons only the chosen one, since the arrow keys move within the group.
QStringList tabStops(QWidget* window)
{
    QStringList stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty())
            continue;
        if (auto* r = qobject_cast<QRadioButton*>(w); r && r->autoExclusive() && !r->isChecked())
            continue;
        stops << w->objectName();
    }
    stops.sort();
    return stops;
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Toolkit::ApplyProgramFont(); }

    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void namesFromCaptions_data();
    void namesFromCaptions();
    void descriptionsAndHandSetNames();
    void defaultAndCancelButtons_data();
    void defaultAndCancelButtons();
    void aboutClosesWithItsAccessKey();
};

void tst_Accessibility::tabFollowsReadingOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("About") << "About" << QStringList{"cmdClose"};
    // The bodies' numbers row by row, then the frames on the right from the top, the frame
    // below the numbers, and the buttons along the bottom from the left.
    QTest::newRow("Collision options, page 1")
        << "Collision 1"
        << QStringList{"txtm(0)", "txtm(1)", "txtR(0)", "txtR(1)", "txtx(0)", "txtx(1)", "txty(0)", "txty(1)",
                       "txtux(0)", "txtux(1)", "txtuy(0)", "txtuy(1)", "chkShowVelocities", "chkShowForces",
                       "chkShowMomenta", "optModel(0)", "OptType1(0)", "OptType2(0)", "txte", "cmdColorSelection(0)",
                       "cmdColorSelection(1)", "cmdColorSelection(2)", "cmdColorSelection(3)", "cmdCommand(2)",
                       "cmdCommand(1)", "cmdCommand(0)"};
    // On page 2 the y numbers are disabled and the graph switches take the place of the
    // collision kinds; the elasticity stands beside them, one group after the first switch.
    QTest::newRow("Collision options, page 2")
        << "Collision 2"
        << QStringList{"txtm(0)", "txtm(1)", "txtR(0)", "txtR(1)", "txtx(0)", "txtx(1)", "txtux(0)", "txtux(1)",
                       "chkShowVelocities", "chkShowForces", "chkShowMomenta", "optModel(0)", "chkGraphS",
                       "OptType2(0)", "txte", "chkGraphU", "chkGraphF", "chkProportional", "cmdColorSelection(0)",
                       "cmdColorSelection(1)",
                       "cmdColorSelection(2)", "cmdColorSelection(3)", "cmdCommand(2)", "cmdCommand(1)",
                       "cmdCommand(0)"};
    const QStringList gas{"txtNoOfRows", "txtNoOfColumns", "cmdColorSelection(0)", "cmdColorSelection(1)",
                          "cmdCommand(2)", "cmdCommand(0)", "cmdCommand(1)"};
    QTest::newRow("Gas molecules options, page 6") << "Gas 6" << gas;
    QTest::newRow("Gas molecules options, page 8 (buttons lifted)") << "Gas 8" << gas;
    // Placed by the window when it is shown: the film, the position bar with a step back and
    // on at its ends, then Loop and Play left of Exit ("Pause" waits for the film to play).
    QTest::newRow("Macroscopic View") << "Macroscopic View"
                                      << QStringList{"oleMovie", "cmdCommand(3)", "sldPosition", "cmdCommand(4)",
                                                     "chkLoop", "cmdCommand(1)", "cmdCommand(0)"};
    QTest::newRow("Introduction") << "Introduction"
                                  // "Options" is disabled on the first page: it has no laboratory.
                                  << QStringList{"txtIntro",      "txtUnit",       "txtPage",
                                                 "cmdCommand(6)", "HScrSimulationDelay",
                                                 "cmdCommand(1)", "cmdCommand(2)", "cmdCommand(3)",
                                                 "cmdCommand(4)", "cmdCommand(0)", "cmdOpenExperiment"};
    // The parameter scroll bars three to a row, the drawing switches in two rows with the chosen
    // pace beside them, the buttons.
    QTest::newRow("Microscopic View")
        << "Microscopic View"
        << QStringList{"HScrTemp",           "HScrRadius",      "HScrNoOfMolecules(0)", "HScrMass",
                       "HScrdt",             "HScrNoOfMolecules(1)", "chkFilledMolecules", "ChkRandomDrawColor",
                       "ChkObserveSingleMolecule", "ChkPerturbation", "optSpeed(1)", "chkDrawCenterLine",
                       "chkDrawGrid",        "ChkLeaveTrail",   "ChkPhaseChanges",   "cmdOpenExperiment",
                       "cmdSaveExperiment",  "cmdCommand(1)",
                       "cmdCommand(2)",      "cmdCommand(3)",   "cmdCommand(0)"};
}

void tst_Accessibility::tabFollowsReadingOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    Shown s = show(window);
    // Tab stops at every control that can take it, none left out (a clip's controls once it
    // has loaded).
    QTRY_COMPARE(tabStops(s.view), sorted(order));

    auto* first = s.view->findChild<QWidget*>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList visited;
    for (int i = 0; i <= order.size(); ++i) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        visited << f->objectName();
        if (i < order.size())
            QTest::keyClick(f, Qt::Key_Tab);
    }
    // Round the window once and back to the start.
    QCOMPARE(visited, order + QStringList{order.first()});

    // Shift+Tab walks the same way back, from the last control round to the first.
    QStringList back;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, order);
}

void tst_Accessibility::namesFromCaptions_data()
{
    QTest::addColumn<QString>("window");
    for (const char* w : {"About", "Collision 1", "Collision 2", "Gas 6", "Macroscopic View", "Introduction",
                          "Microscopic View"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void tst_Accessibility::namesFromCaptions()
{
    QFETCH(QString, window);
    Shown s = show(window);
    if (!s.view->windowTitle().isEmpty())
        QCOMPARE(s.view->accessibleName(), s.view->windowTitle());
    int named = 0, described = 0;
    for (QWidget* w : s.view->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            caption = g->title();
        caption = caption.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'))
                      .replace(QLatin1Char('\x01'), QLatin1Char('&')).simplified();
        // The film, its position bar and its step buttons (signs, "◀|") are named in words.
        static const std::map<QString, QString> inWords = {{"frmMacroView cmdCommand(3)", "One frame back"},
                                                           {"frmMacroView cmdCommand(4)", "One frame forward"},
                                                           {"frmMacroView oleMovie", "The film"},
                                                           {"frmMacroView sldPosition", "Position in the film"}};
        const auto hand = inWords.find(s.view->objectName() + QLatin1Char(' ') + w->objectName());
        const QString expected = hand != inWords.end() ? hand->second : caption.isEmpty() ? w->objectName() : caption;
        QVERIFY2(w->accessibleName() == expected,
                 qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"").arg(w->objectName(), w->accessibleName(), expected)));
        // What the tooltip says, the description says.
        QCOMPARE(w->accessibleDescription(), w->toolTip());
        described += !w->toolTip().isEmpty();
        ++named;
    }
    QVERIFY(named >= 3);
    // The Microscopic View explains its controls by tooltips.
    if (window == QLatin1String("Microscopic View"))
        QVERIFY(described >= 6);
    if (window == QLatin1String("About"))
        QCOMPARE(s.view->findChild<QWidget*>(QStringLiteral("cmdClose"))->accessibleName(), QStringLiteral("OK"));
}

void tst_Accessibility::descriptionsAndHandSetNames()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Panel"));
    auto* go = new QPushButton(QStringLiteral("&Go && see"), &window);
    go->setObjectName(QStringLiteral("cmdGo"));
    go->setToolTip(QStringLiteral("Starts the run"));
    go->setGeometry(10, 60, 80, 24);
    auto* box = new TextBox(&window);
    box->setObjectName(QStringLiteral("txtSpeed"));
    box->setGeometry(100, 10, 80, 24);
    auto* own = new QCheckBox(QStringLiteral("Trails"), &window);
    own->setObjectName(QStringLiteral("chkTrails"));
    own->setAccessibleName(QStringLiteral("Draw trails"));
    own->setGeometry(10, 12, 80, 20);
    auto* bar = new HScrollBar(&window);
    bar->setObjectName(QStringLiteral("HScrTemp"));
    bar->setGeometry(100, 62, 120, 16);

    Toolkit::ApplyAccessibility(&window);
    QCOMPARE(window.accessibleName(), QStringLiteral("Panel"));
    QCOMPARE(go->accessibleName(), QStringLiteral("Go & see"));
    QCOMPARE(go->accessibleDescription(), QStringLiteral("Starts the run"));
    QCOMPARE(box->accessibleName(), QStringLiteral("txtSpeed"));
    QCOMPARE(box->accessibleDescription(), QString());
    QCOMPARE(own->accessibleName(), QStringLiteral("Draw trails"));
    QCOMPARE(bar->accessibleName(), QStringLiteral("HScrTemp"));
    // The scroll bar is a control Tab reaches; rows from the top, each from the left.
    QVERIFY(bar->focusPolicy() & Qt::TabFocus);
    QCOMPARE(Toolkit::ReadingOrder(&window), (QList<QWidget*>{own, box, go, bar}));

    // Captions, tooltips and places that change are taken up when the window is next shown or
    // resized; a name set by hand stays.
    go->setText(QStringLiteral("&Stop"));
    go->setToolTip(QStringLiteral("Stops the run"));
    go->move(10, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(go->accessibleName(), QStringLiteral("Stop"));
    QCOMPARE(go->accessibleDescription(), QStringLiteral("Stops the run"));
    QCOMPARE(own->accessibleName(), QStringLiteral("Draw trails"));
    QTRY_COMPARE(Toolkit::ReadingOrder(&window), (QList<QWidget*>{own, box, bar, go}));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), go);
}

void tst_Accessibility::defaultAndCancelButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stored");
    QTest::newRow("gas: Enter is Ok") << "Gas 6" << "txtNoOfRows" << "3" << int(Qt::Key_Return) << true;
    QTest::newRow("gas: Esc is Cancel") << "Gas 6" << "txtNoOfRows" << "3" << int(Qt::Key_Escape) << false;
    QTest::newRow("gas: Enter with an invalid number") << "Gas 6" << "txtNoOfRows" << "9" << int(Qt::Key_Return) << false;
    QTest::newRow("collision: Enter is Ok") << "Collision 2" << "txtm(0)" << "12" << int(Qt::Key_Enter) << true;
    QTest::newRow("collision: Esc is Cancel") << "Collision 2" << "txtm(0)" << "12" << int(Qt::Key_Escape) << false;
}

void tst_Accessibility::defaultAndCancelButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(bool, stored);
    Shown s = show(window);
    auto* dialog = qobject_cast<QDialog*>(s.view);
    QVERIFY(dialog);
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdCommand(0)"));
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCommand(1)"));
    QVERIFY(ok && cancel);
    QVERIFY(ok->isDefault());
    QVERIFY(!cancel->isDefault());
    const int16_t before = window.startsWith(QLatin1String("Gas")) ? Store().MoleculeRows : Store().BodyMass(1);

    auto* box = dialog->findChild<TextBox*>(boxName);
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key(key));
    const int16_t after = window.startsWith(QLatin1String("Gas")) ? Store().MoleculeRows : Store().BodyMass(1);
    if (stored) {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(after, int16_t(text.toInt()));
    } else {
        QCOMPARE(after, before);
        // Esc closes as Cancel; Enter on a disabled Ok leaves the dialog open for a correction.
        QCOMPARE(dialog->isVisible(), key != Qt::Key_Escape);
    }
}

void tst_Accessibility::aboutClosesWithItsAccessKey()
{
    Shown s = show(QStringLiteral("About"));
    auto* about = qobject_cast<QDialog*>(s.view);
    QVERIFY(about && about->isVisible());
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!about->isVisible());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"

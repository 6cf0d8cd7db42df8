// The teacher's kit on the real windows: the ready set-ups open their views with their values,
// an experiment saved from the open views opens again as it was, a damaged file is refused with
// the field named and nothing of the views changed, the command line opens a file, and the
// worksheets reach paper (a PDF here) through the print dialog, answered by code, or the save
// dialog.
#include "app/introduction/frmIntroduction.h"
#include "app/microview/frmMeasure.h"
#include "app/microview/frmMicroView.h"
#include "app/shell/ExperimentMenu.h"
#include "app/shell/MDIMain.h"
#include "app/shell/StartUp.h"
#include "app/shell/Views.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/MessageBox.h"
#include "app/surface/OpenFileDialog.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"
#include "app/surface/WorksheetPrinting.h"
#include "core/experiment/ExperimentFile.h"
#include "core/experiment/ReadySetUps.h"
#include "core/shell/ParameterStore.h"
#include "core/support/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Drives a real MDIMain through its menu actions and buttons, while message boxes, file dialogs
// and the print dialog are answered by code. The file responders are installed once and read
// m_openPath and m_savePath only when asked, so a test sets its path first and triggers the action
// after. What the program saves is read back from disk with ExperimentFile::Read or PdfText::Words
// and compared with what the views held. init() gives each test a new window, cleared messages and
// empty paths. The folder m_dir is shared, so its files outlive the test that wrote them.
class tst_Experiments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readySetUpsOpenTheirViews_data();
    void readySetUpsOpenTheirViews();
    void gasSetUpOpensItsMeasurement();
    void savedExperimentOpensAsItWas();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void viewsOpenAndSaveTheirOwn();
    void commandLineOpensTheFile();
    void shortcutsWorkAfterTheMenuWasShown();
    void savedDuringARunKeepsItsSetUp();
    void pdfNotDrawnIsNotSaved();
    void worksheetReachesPaper_data();
    void worksheetReachesPaper();
    void measurementWindowPrintsItsWorksheet();

private:
    // Gives null when no action has this object name.
    QAction* action(const QString& name) const { return m_main->findChild<QAction*>(name); }
    // The view is looked up afresh at each call, so no test keeps a stale pointer to a window that
    // was closed. Null means there is no such view, which is how the tests ask whether it was
    // opened.
    frmIntroduction* intro() const { return qobject_cast<frmIntroduction*>(m_main->view(int(View::Introduction))); }
    frmMicroView* micro() const { return qobject_cast<frmMicroView*>(m_main->view(int(View::MicroView))); }
    int viewsOpen() const;
    QString write(const QString& name, const QByteArray& bytes);
    void runToTheEnd();

    MDIMain* m_main = nullptr;
    QTemporaryDir m_dir;
    // Each message box the program showed since init(), in order. An empty list is the tests'
    // proof that nothing was refused.
    QList<MsgRequest> m_messages;
    // The answers of the open and save dialogs. The responders return them as they stand at the
    // moment of the call.
    QString m_openPath, m_savePath;
};

void tst_Experiments::initTestCase()
{
    Toolkit::ApplyProgramFont();
    RegisterViews();
    // Each box is recorded and answered OK at once, so none waits for a person and blocks the run.
    SetMsgBoxResponder([this](const MsgRequest& r) {
        m_messages << r;
        return MsgResult::OK;
    });
    // The lambda captures the test object, not the path, so a path set later in a test still
    // counts.
    SetOpenFileResponder([this](const QString&) { return m_openPath; });
    SetSaveFileResponder([this](const QString&, const QString&) { return m_savePath; });
    // Ending the program is replaced by an empty function, so that this hook cannot end the test
    // process along with a main window.
    MDIMain::SetEndProgram([] {});
}

void tst_Experiments::init()
{
    m_messages.clear();
    m_openPath.clear();
    m_savePath.clear();
    m_main = new MDIMain;
    m_main->show();
    // If the window is not exposed in time, this fails and QtTest does not run the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void tst_Experiments::cleanup()
{
    // The print responder in worksheetReachesPaper() holds references to that test's local
    // variables. It is dropped here, where a test that left early also arrives, so that no later
    // test calls it.
    WorksheetPrinting::SetResponder({});
    // The pointer may be null, as commandLineOpensTheFile() leaves it for a while; delete then
    // does nothing.
    delete m_main;
    m_main = nullptr;
}

int tst_Experiments::viewsOpen() const
{
    // Only visible windows count, because the area's list may still hold a subwindow that is
    // hidden. Each true adds one.
    int n = 0;
    for (QMdiSubWindow* s : m_main->mdiArea()->subWindowList())
        n += s->isVisible();
    return n;
}

QString tst_Experiments::write(const QString& name, const QByteArray& bytes)
{
    // The same name gives the same path in every test. Truncate matters for this: the rows of
    // refusedFileChangesNothing() all write one name, and a short file must not keep the tail of a
    // longer one.
    const QString path = m_dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    // The file is closed as f goes out of scope, so the bytes are on disk before the caller hands
    // the path to the program.
    return path;
}

void tst_Experiments::runToTheEnd()
{
    // Starts the run by its command and then calls the timer's handler directly, so the result
    // does not hang on real time. The run must be idle before this, or the first comparison tells
    // nothing about the start.
    intro()->cmdCommand_Click(CmdSimulation);
    QCOMPARE(intro()->RunState(), Run::Running);
    // The limit of 200 ticks turns a run that never ends into a failed comparison below. A failed
    // QCOMPARE leaves only this helper, and the calling test goes on.
    for (int i = 0; i < 200 && intro()->RunState() != Run::Idle; ++i)
        intro()->Timer1_Timer();
    QCOMPARE(intro()->RunState(), Run::Idle);
}

void tst_Experiments::readySetUpsOpenTheirViews_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    // What the results table shows at the end of the run: body 2's speed after, the total
    // kinetic energy after.
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("energy");
    // The figures agree with two masses of 10 and a first speed of 100: the speed passes whole to
    // body 2, and ½ · 10 · 100² = 50000.
    QTest::newRow("equal masses") << 0 << 2 << "100.00" << "50000.00";
    // With masses 30 and 10, an elastic hit gives body 2 the speed 2 · 30 · 100 / 40 = 150, and
    // the total stays ½ · 30 · 100² = 150000.
    QTest::newRow("heavy on light") << 1 << 2 << "150.00" << "150000.00";
    // The masses the other way round: 2 · 10 · 100 / 40 = 50, with the energy again 50000.
    QTest::newRow("light on heavy") << 2 << 2 << "50.00" << "50000.00";
    // The bodies stay together: 10 · 100 / 20 = 50 for both, and ½ · 20 · 50² = 25000, half of
    // what there was.
    QTest::newRow("plastic") << 3 << 2 << "50.00" << "25000.00";
    // Body 2 leaves with (1 + 0.5) / 2 · 100 = 75 and body 1 with 25, so the energy is ½ · 10 ·
    // (75² + 25²) = 31250.
    QTest::newRow("e = 0.5") << 4 << 2 << "75.00" << "31250.00";
    // The one row on page 1. Its total energy is the same 50000 as for the head-on elastic hit of
    // equal masses.
    QTest::newRow("oblique") << 5 << 1 << "75.00" << "50000.00";
}

void tst_Experiments::readySetUpsOpenTheirViews()
{
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(QString, speed);
    QFETCH(QString, energy);
    QAction* item = action(Toolkit::IndexedName("mnuReadySetUpItem", index));
    QVERIFY(item);
    QCOMPARE(item->text(), ReadySetUps::Title(index));
    item->trigger();
    QVERIFY(intro());
    // A laboratory set-up opens the Introduction alone, without the Microscopic View.
    QCOMPARE(viewsOpen(), 1);
    QCOMPARE(int(intro()->UnitNo()), 3);
    QCOMPARE(int(intro()->PageNo()), page);
    // The laboratory predicts from the file's set-up, and may run at once.
    const LaboratoryExperiment expected = *ReadySetUps::Read(index).Value->Laboratory;
    QVERIFY(intro()->LaboratorySetUp() == expected);
    QCOMPARE(intro()->lab().Restitution(), expected.SetUp.Restitution);
    // Checked before the run, so a set-up that was refused or warned about is caught here and not
    // as a wrong result later.
    QVERIFY(m_messages.isEmpty());
    runToTheEnd();
    const QString results = intro()->findChild<QPlainTextEdit*>("txtResults")->toPlainText();
    QVERIFY2(results.contains(speed) && results.contains(energy), qPrintable(results));

    // A second set-up replaces the first in the same window.
    action(Toolkit::IndexedName("mnuReadySetUpItem", (index + 1) % 6))->trigger();
    QCOMPARE(viewsOpen(), 1);
    // The remainder keeps the second set-up within the laboratory's indices 0 to 5: after 5 comes
    // 0, not the gas set-up at 6.
    QVERIFY(intro()->LaboratorySetUp() == *ReadySetUps::Read((index + 1) % 6).Value->Laboratory);
}

void tst_Experiments::gasSetUpOpensItsMeasurement()
{
    // The measurement window opens once the menu's handler is over, ready with both temperatures.
    QStringList seen;
    action(Toolkit::IndexedName("mnuReadySetUpItem", 6))->trigger();
    QVERIFY(micro());
    // The view itself takes the first of the two temperatures; the pair belongs to the
    // measurement.
    QCOMPARE(micro()->findChild<QLabel*>("lblTemp")->text(), QStringLiteral("T=290"));
    QCOMPARE(micro()->Measurement().Temperatures, (std::vector<int16_t>{290, 330}));
    // Queued after the menu's own request, so it is expected to fire inside the event loop of the
    // measurement window, when that window is the active modal widget. Closing the window ends
    // that loop and lets the test go on. If no such window is up, the list stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&seen] {
        if (auto* d = qobject_cast<frmMeasure*>(QApplication::activeModalWidget())) {
            seen << d->findChild<TextBox*>("txtTemperatures")->Text() << d->findChild<TextBox*>("txtSeconds")->Text();
            d->close();
        }
    });
    // This wait runs the event loop, and only here do the window and the lambda above get their
    // turn.
    QTRY_COMPARE(seen, (QStringList{"290, 330", "20000"}));
}

void tst_Experiments::savedExperimentOpensAsItWas()
{
    action(Toolkit::IndexedName("mnuReadySetUpItem", 5))->trigger();
    m_main->openView(View::MicroView);
    // Settings a teacher chose by hand, every kind of control.
    micro()->findChild<HScrollBar*>("HScrMass")->setValue(123);
    micro()->findChild<HScrollBar*>("HScrNoOfMolecules(0)")->setValue(2);
    micro()->findChild<QCheckBox*>("ChkPhaseChanges")->setChecked(true);
    micro()->findChild<HScrollBar*>("HScrTemp")->setValue(150);
    micro()->findChild<QCheckBox*>("chkDrawGrid")->setChecked(true);
    // The speed belongs to the experiment too, although it is set from the main window's menu and
    // not in a view.
    m_main->mnuOptionsSpeedItem_Click(SimulationSpeed::Fast);
    // The reference for the rest of the test: the set-ups of both open views, as the program would
    // save them.
    const Experiment before = m_main->experiments()->OpenParts();
    QVERIFY(before.Laboratory && before.Gas);
    // Proves that the moved bars reached the experiment. Without this, a file of untouched
    // starting values could match itself and pass.
    QCOMPARE(int(before.Gas->MoleculesMass), 123);
    QCOMPARE(int(before.Gas->Temperature), 150);

    // Saved under a name without an extension: the program's own is added.
    m_savePath = m_dir.filePath("lesson");
    action("mnuExperimentItem(1)")->trigger();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
    // m_savePath still has no extension, since the program adds its own to the name it was given.
    // The test must add it too to find the file.
    const ExperimentReading saved = ExperimentFile::Read(m_savePath + ".nimbulo");
    QVERIFY2(saved.Ok(), qPrintable(saved.Message()));
    QVERIFY(*saved.Value == before);

    // Both views closed and other values set; the file brings everything back.
    for (QMdiSubWindow* s : m_main->mdiArea()->subWindowList())
        s->close();
    // Closing may need the event loop to finish, hence the wait instead of a plain comparison.
    QTRY_COMPARE(viewsOpen(), 0);
    // A speed other than the saved one, so that Fast further down can only have come from the
    // file.
    m_main->mnuOptionsSpeedItem_Click(SimulationSpeed::Slow);
    m_openPath = m_savePath + ".nimbulo";
    action("mnuExperimentItem(0)")->trigger();
    // The file has both parts, so opening it must bring up both windows.
    QCOMPARE(viewsOpen(), 2);
    QVERIFY(m_main->experiments()->OpenParts() == before);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Fast);
    // The settings must reach each of the view's three samples, not just the experiment that
    // OpenParts() gathers.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(micro()->Sample(i)->MoleculesMass(), int16_t(123));
        QCOMPARE(micro()->Sample(i)->ColumnsOfMolecules(), int16_t(2));
        QVERIFY(micro()->Sample(i)->GridOn());
    }
    // init() does not reset the speed, so it is put back for the tests that follow.
    m_main->mnuOptionsSpeedItem_Click(SimulationSpeed::Normal);
}

void tst_Experiments::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    // A file with both parts, so that a fault in one can be shown to hold back the other.
    Experiment both;
    both.Laboratory = *ReadySetUps::Read(1).Value->Laboratory;
    both.Gas = GasExperiment();
    const QByteArray good = ExperimentFile::Write(both);
    // The laboratory's part is good and read first: the gas's fault refuses the whole.
    QTest::newRow("gas too hot") << QByteArray(good).replace("\"temperature\": 293", "\"temperature\": 400")
                                 << "gas.temperature";
    // One step past the limit of 999. The replacements look for the exact text that Write()
    // produces: if it is not found, the file stays good, no message comes, and the row fails.
    QTest::newRow("a mass past 999") << QByteArray(good).replace("\"mass\": 30", "\"mass\": 1000")
                                     << "laboratory.body1.mass";
    // Without its last 40 bytes the file has no proper end. No single field is to blame, so the
    // name is empty and the test skips that check.
    QTest::newRow("cut short") << good.left(good.size() - 40) << "";
    // Write() puts version 1; a file that claims 2 is refused by its version field.
    QTest::newRow("newer") << QByteArray(good).replace("\"version\": 1", "\"version\": 2") << "version";
}

void tst_Experiments::refusedFileChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    // Nothing open: a refused file opens no view.
    m_openPath = write("damaged.nimbulo", file);
    action("mnuExperimentItem(0)")->trigger();
    QCOMPARE(viewsOpen(), 0);
    QCOMPARE(m_messages.size(), 1);

    // The plastic set-up differs from the one in the file, so a laboratory part that was applied
    // before the refusal would show.
    action(Toolkit::IndexedName("mnuReadySetUpItem", 3))->trigger();
    m_main->openView(View::MicroView);
    const Experiment before = m_main->experiments()->OpenParts();
    // The parameter store is watched as well as the views, since a half-read file could leave its
    // trace there.
    const float restitution = Store().CollisionRestitution;
    // Forgets the first refusal, so that the count of one below belongs to the second.
    m_messages.clear();
    action("mnuExperimentItem(0)")->trigger();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, MsgIcon::Critical);
    // The message shows the path in the platform's own form, so the expected text is converted
    // before the search.
    QVERIFY2(m_messages[0].text.contains(QDir::toNativeSeparators(m_openPath)), qPrintable(m_messages[0].text));
    if (!field.isEmpty())
        QVERIFY2(m_messages[0].text.contains(QStringLiteral("\"%1\"").arg(field)), qPrintable(m_messages[0].text));
    // Everything the views held must be equal to what it was before, including the part of the
    // file that was good.
    QVERIFY(m_main->experiments()->OpenParts() == before);
    QCOMPARE(Store().CollisionRestitution, restitution);
    QCOMPARE(viewsOpen(), 2);
}

void tst_Experiments::viewsOpenAndSaveTheirOwn()
{
    // The Microscopic View's own Save writes its settings alone.
    m_main->openView(View::MicroView);
    micro()->findChild<HScrollBar*>("HScrRadius")->setValue(42);
    m_savePath = m_dir.filePath("gas-alone.nimbulo");
    QTest::mouseClick(micro()->findChild<QPushButton*>("cmdSaveExperiment"), Qt::LeftButton);
    const ExperimentReading gas = ExperimentFile::Read(m_savePath);
    // The file must hold the gas and no laboratory part at all, not an empty or default one.
    QVERIFY2(gas.Ok() && gas.Value->Gas && !gas.Value->Laboratory, qPrintable(gas.Message()));
    QCOMPARE(int(gas.Value->Gas->Radius), 42);

    // The Introduction's Open gives a file's gas to the Microscopic View, through the main window.
    micro()->findChild<HScrollBar*>("HScrRadius")->setValue(90);
    m_main->openView(View::Introduction);
    QPushButton* open = intro()->findChild<QPushButton*>("cmdOpenExperiment");
    QVERIFY(open->isEnabled());
    m_openPath = m_savePath;
    QTest::mouseClick(open, Qt::LeftButton);
    // The bar was moved to 90 after saving, so 42 can only come from the file.
    QCOMPARE(int(micro()->Settings().Radius), 42);

    // Its Save is for a page with the laboratory.
    QPushButton* save = intro()->findChild<QPushButton*>("cmdSaveExperiment");
    // The Introduction was just opened and is not on a laboratory page, so there is no set-up to
    // save.
    QVERIFY(!save->isEnabled());
    action(Toolkit::IndexedName("mnuReadySetUpItem", 4))->trigger();
    // The ready set-up took the same window to a laboratory page, so the button found earlier is
    // still the right one.
    QVERIFY(save->isEnabled());
    m_savePath = m_dir.filePath("laboratory-alone.nimbulo");
    QTest::mouseClick(save, Qt::LeftButton);
    const ExperimentReading lab = ExperimentFile::Read(m_savePath);
    // The Microscopic View is open as well, yet its gas must stay out of a file saved from the
    // Introduction.
    QVERIFY2(lab.Ok() && lab.Value->Laboratory && !lab.Value->Gas, qPrintable(lab.Message()));
    QCOMPARE(lab.Value->Laboratory->SetUp.Restitution, 0.5f);
}

void tst_Experiments::commandLineOpensTheFile()
{
    // The window from init() has to go first, because ending the splash brings up the program's
    // own main window. The pointer is set to null so that cleanup() does not delete it twice if
    // the test stops before the new one is found.
    delete m_main;
    m_main = nullptr;
    Experiment e;
    e.Laboratory = *ReadySetUps::Read(2).Value->Laboratory;
    // The file must be named before the splash ends. Its name has spaces, so the path has to be
    // passed on whole.
    SetStartExperiment(write("from the command line.nimbulo", ExperimentFile::Write(e)));
    // As the splash ends.
    EndSplash();
    // Taking over the program's window here also hands it to cleanup(), which deletes it.
    m_main = MainWindow();
    QVERIFY(m_main);
    QTRY_VERIFY(intro());
    QVERIFY(intro()->LaboratorySetUp() == *e.Laboratory);
    QVERIFY(m_messages.isEmpty());
}

void tst_Experiments::worksheetReachesPaper_data()
{
    // "how" chooses the menu item and the dialog's answer, "view" what is opened first; an empty
    // view opens nothing.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("view");
    QTest::newRow("laboratory on the printer") << "print" << "laboratory";
    QTest::newRow("laboratory without a printer") << "no printer" << "laboratory";
    QTest::newRow("laboratory as PDF") << "pdf" << "laboratory";
    QTest::newRow("laboratory, print cancelled") << "cancel" << "laboratory";
    QTest::newRow("gas on the printer") << "print" << "gas";
    QTest::newRow("nothing open") << "pdf" << "";
}

void tst_Experiments::worksheetReachesPaper()
{
    QFETCH(QString, how);
    QFETCH(QString, view);
    // Without a printer the print item is expected to show no print dialog and to write a PDF to
    // the path from the save dialog. That can only be seen on a computer that has none.
    if (how == "no printer" && !QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is set up on this computer");
    // The row's name is part of the file name, and any older file is removed, so a sheet found
    // later was made by this row.
    const QString pdf = m_dir.filePath(QStringLiteral("sheet %1.pdf").arg(QTest::currentDataTag()));
    QFile::remove(pdf);
    // The print dialog, answered: print into a file, or cancel.
    int dialogs = 0;
    bool a4 = false;
    if (how == "print" || how == "cancel")
        WorksheetPrinting::SetResponder([&](QPrinter& printer) -> bool {
            ++dialogs;
            // Read before anything is changed, so it is the paper the program proposed.
            a4 = printer.pageLayout().pageSize().id() == QPageSize::A4;
            // A name that ends in .pdf makes QPrinter write a PDF in place of using a device.
            printer.setOutputFileName(pdf);
            return how == "print";
        });
    m_savePath = pdf;
    if (view == "laboratory") {
        action(Toolkit::IndexedName("mnuReadySetUpItem", 1))->trigger();
        // The run must have ended, because a worksheet is refused while one is going on.
        runToTheEnd();
    } else if (view == "gas") {
        m_main->openView(View::MicroView);
    }
    action(how == "pdf" ? "mnuExperimentItem(4)" : "mnuExperimentItem(3)")->trigger();
    QCOMPARE(dialogs, how == "print" || how == "cancel" ? 1 : 0);
    // The dialog offers the worksheet's own paper first.
    QCOMPARE(a4, dialogs > 0);
    // With nothing open the program says so in one message; a cancelled dialog passes in silence.
    // Neither may leave a file, though the cancelled one had already been given a name.
    if (view.isEmpty() || how == "cancel") {
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(m_messages.size(), view.isEmpty() ? 1 : 0);
        return;
    }
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
    QString problem;
    const QString text = PdfText::Words(pdf, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The gas sheet shows the two temperatures to measure at. For the laboratory, 150.00 is body
    // 2's speed after the hit and 112500.00 its energy: ½ · 10 · 150².
    const QStringList expected = view == "gas" ? QStringList{"Worksheet: the force of a gas", "290", "330"}
                                               : QStringList{"Worksheet: ", "150.00", "112500.00", "e measured"};
    for (const QString& e : expected)
        QVERIFY2(text.contains(e), qPrintable(QString("\"%1\" is missing from:\n%2").arg(e, text)));
}

void tst_Experiments::measurementWindowPrintsItsWorksheet()
{
    // The measurement window is modal: its own buttons print what it shows, here before measuring.
    m_main->openView(View::MicroView);
    const QString pdf = m_dir.filePath("measurement.pdf");
    m_savePath = pdf;
    bool done = false;
    // Queued before Measure() is called, because that call does not return until the modal window
    // closes. The lambda runs inside the window's event loop and does the person's part.
    QTimer::singleShot(0, [&done] {
        auto* d = qobject_cast<frmMeasure*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->findChild<TextBox*>("txtTemperatures")->setText("295, 325");
        QTest::mouseClick(d->findChild<QPushButton*>("cmdCommand(5)"), Qt::LeftButton);
        // Shows that the lambda got past its own check; a failed QVERIFY there leaves the lambda
        // only, and the flag stays false.
        done = true;
        d->close();
    });
    micro()->Measure();
    QVERIFY(done);
    QString problem;
    const QString text = PdfText::Words(pdf, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The temperatures typed in the window must be on the sheet, and since nothing was measured
    // yet, so must the note about copying from the screen.
    QVERIFY2(text.contains("295") && text.contains("325") && text.contains("copy it from the screen"), qPrintable(text));
    // The view remembers what its measurement measures.
    QCOMPARE(micro()->Measurement().Temperatures, (std::vector<int16_t>{295, 325}));
}

// The generated main() runs the private slots in the order the class declares them, so the tests
// defined below this line run too.
QTEST_MAIN(tst_Experiments)
void tst_Experiments::shortcutsWorkAfterTheMenuWasShown()
{
    // The menu looked at while nothing is open greys its save and print items...
    QMenu* menu = m_main->findChild<QMenu*>("mnuExperiment");
    QVERIFY(menu);
    // The signals are sent by hand, so the menu's handlers run without a popup that would hold the
    // mouse and keyboard.
    emit menu->aboutToShow();
    QVERIFY(!action("mnuExperimentItem(1)")->isEnabled());
    emit menu->aboutToHide();
    // ...but their keys still work once a view is open.
    m_main->openView(View::MicroView);
    // A disabled QAction does not answer its shortcut, so greying that outlasted the menu would
    // leave the keys dead.
    for (const char* item : {"mnuExperimentItem(1)", "mnuExperimentItem(3)", "mnuExperimentItem(4)"})
        QVERIFY2(action(item)->isEnabled(), item);
    m_savePath = m_dir.filePath("keys.nimbulo");
    // Sent to the main window and not to the view, as the shortcut must work from there.
    QTest::keyClick(m_main, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
    QVERIFY(QFileInfo::exists(m_savePath));
}

void tst_Experiments::savedDuringARunKeepsItsSetUp()
{
    action(Toolkit::IndexedName("mnuReadySetUpItem", 1))->trigger();
    QVERIFY(intro());
    intro()->cmdCommand_Click(CmdSimulation);
    QVERIFY(intro()->RunState() != Run::Idle);
    // The set-up the run started from is saved; the run goes on.
    m_savePath = m_dir.filePath("running.nimbulo");
    action("mnuExperimentItem(1)")->trigger();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
    const ExperimentReading saved = ExperimentFile::Read(m_savePath);
    QVERIFY2(saved.Ok(), qPrintable(saved.Message()));
    // By now the run has been started, but the file must hold the bodies as they were set up and
    // not where the run has taken them.
    QVERIFY(*saved.Value->Laboratory == *ReadySetUps::Read(1).Value->Laboratory);
    QVERIFY(intro()->RunState() != Run::Idle);
    // Its worksheet waits for the end of the run, and says so.
    action("mnuExperimentItem(4)")->trigger();
    // Saving gave no message, so this one comes from asking for the worksheet.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].text.contains("print it when the run has ended"));
}

void tst_Experiments::pdfNotDrawnIsNotSaved()
{
    const QString path = m_dir.filePath("undrawn.pdf");
    // The result is the text of the problem, empty on success. A drawing function that draws
    // nothing must give a problem and leave no file behind.
    QVERIFY(!WorksheetPrinting::WritePdf(path, [](QPagedPaintDevice&) {}).isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    // A single line is enough for a valid sheet. The painter is a temporary and ends with its
    // statement, before the function returns to WritePdf().
    QVERIFY(WorksheetPrinting::WritePdf(path, [](QPagedPaintDevice& d) { QPainter(&d).drawLine(0, 0, 9, 9); }).isEmpty());
    QVERIFY(QFileInfo(path).size() > 0);
}

#include "tst_experiments.moc"

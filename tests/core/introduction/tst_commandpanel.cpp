/*
 * Checks the rules that turn the state of a run into the look and behaviour of a ten-button panel.
 * CommandPanel::For takes the run, the page's laboratory, whether a run is allowed, whether the
 * boxes name a page and, for some pages, a view to open; it returns the enabled buttons, the
 * captions and the timer flag. Hint words a button's tip from the run, the laboratory and the
 * view, and AfterPause and AfterStep name the state that follows a press. The tests need no window
 * and no order between the calls.
 */
#include "core/introduction/CommandPanel.h"

#include <QtTest>

namespace {
// Which of the ten buttons are enabled, as a string of 0s and 1s from index 0.
QString enabledOf(const CommandPanel& p)
{
    // Written as text so that a failed comparison prints both patterns whole and the differing
    // button can be counted off.
    QString s;
    for (bool e : p.Enabled)
        s += e ? '1' : '0';
    return s;
}
} // namespace

class tst_CommandPanel : public QObject {
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void hints_data();
    void hints();
    void pagesThatOpenAView_data();
    void pagesThatOpenAView();
    void pauseAndStep_data();
    void pauseAndStep();
};

void tst_CommandPanel::states_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("lab");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("goTo");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<QString>("simulation");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<QString>("step");
    const int idle = int(Run::Idle), running = int(Run::Running), paused = int(Run::Paused),
              stepping = int(Run::Stepping);
    const int none = int(Laboratory::None), demo = int(Laboratory::ParticleDemonstration),
              collision = int(Laboratory::Collision);
    //                                                                            0123456789
    QTest::newRow("page without a laboratory") << idle << none << true << true << "1111101000" << false
                                               << "Simulation" << "" << "";
    // Idle with everything granted, buttons 0 to 7 are on, while 8 and 9, which serve a run in
    // progress, are off. The next two rows each take one permission away from this one.
    QTest::newRow("collision ready") << idle << collision << true << true << "1111111100" << false << "Simulation"
                                     << "" << "";
    // Only button 5 goes off when the run is not allowed: 1111111100 becomes 1111101100.
    QTest::newRow("collision refused") << idle << collision << false << true << "1111101100" << false
                                       << "Simulation" << "" << "";
    // Only button 6 depends on goTo here: with no page named, 1111111100 becomes 1111110100.
    QTest::newRow("boxes name no page") << idle << collision << true << false << "1111110100" << false
                                        << "Simulation" << "" << "";
    // During a collision's run only buttons 0, 8 and 9 stay on, and button 6 is off although goTo
    // is true. The timer is on in this state and off when paused or stepping.
    QTest::newRow("collision running") << running << collision << false << true << "1000000011" << true
                                       << "Simulation" << "Pause" << "Step";
    QTest::newRow("collision paused") << paused << collision << false << true << "1000000011" << false
                                      << "Simulation" << "Continue" << "Step";
    // Stepping keeps the buttons of a running collision but stops the timer and gives two of them
    // new work: Next for one step, Restore for the way back to running.
    QTest::newRow("collision stepping") << stepping << collision << false << true << "1000000011" << false
                                        << "Simulation" << "Next" << "Restore";
    QTest::newRow("demonstration ready") << idle << demo << true << true << "1111111100" << false << "Simulation"
                                         << "" << "";
    // Unlike a collision, a demonstration keeps button 5 on while it runs, since the simulation
    // button now reads Finish and ends it.
    QTest::newRow("demonstration running") << running << demo << true << true << "1000010011" << true << "Finish"
                                           << "Pause" << "Step";
    QTest::newRow("demonstration stepping") << stepping << demo << true << false << "1000010011" << false
                                            << "Finish" << "Next" << "Restore";
}

void tst_CommandPanel::states()
{
    QFETCH(int, run);
    QFETCH(int, lab);
    QFETCH(bool, allowed);
    QFETCH(bool, goTo);
    QFETCH(QString, enabled);
    QFETCH(bool, timer);
    QFETCH(QString, simulation);
    QFETCH(QString, pause);
    QFETCH(QString, step);
    const CommandPanel p = CommandPanel::For(Run(run), Laboratory(lab), allowed, goTo);
    QCOMPARE(enabledOf(p), enabled);
    QCOMPARE(p.TimerOn, timer);
    QCOMPARE(p.Caption[CmdSimulation], simulation);
    // An idle panel leaves Pause and Step with the captions the run ended with.
    QCOMPARE(p.Caption[CmdPause], pause);
    QCOMPARE(p.Caption[CmdStep], step);
}

void tst_CommandPanel::hints_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("hint");
    const int idle = int(Run::Idle), running = int(Run::Running), paused = int(Run::Paused),
              stepping = int(Run::Stepping);
    const int demo = int(Laboratory::ParticleDemonstration), collision = int(Laboratory::Collision);
    QTest::newRow("exit") << int(CmdExit) << idle << collision << "Exit introduction";
    QTest::newRow("next unit") << int(CmdNextUnit) << idle << collision << "Go to next unit";
    QTest::newRow("simulation") << int(CmdSimulation) << idle << collision << "Simulation of phenomenon";
    // The same index gets another hint once a demonstration runs: the words depend on run and
    // laboratory together, as the caption Finish does in states_data.
    QTest::newRow("finish") << int(CmdSimulation) << running << demo << "Stop simulation";
    QTest::newRow("options") << int(CmdOptions) << idle << collision << "Define collision parameters";
    QTest::newRow("pause") << int(CmdPause) << running << collision << "Pause simulation";
    QTest::newRow("continue") << int(CmdPause) << paused << collision << "Resume simulation";
    QTest::newRow("next") << int(CmdPause) << stepping << collision << "Next snapshot of simulation process";
    QTest::newRow("step") << int(CmdStep) << running << collision << "Activate step by step simulation";
    QTest::newRow("restore") << int(CmdStep) << stepping << demo << "Deactivate step by step simulation";
}

void tst_CommandPanel::hints()
{
    QFETCH(int, index);
    QFETCH(int, run);
    QFETCH(int, lab);
    QFETCH(QString, hint);
    QCOMPARE(CommandPanel::Hint(index, Run(run), Laboratory(lab)), hint);
}

void tst_CommandPanel::pagesThatOpenAView_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("hint");
    const int none = int(Laboratory::None), collision = int(Laboratory::Collision);
    const int noView = int(BookText::View::None), micro = int(BookText::View::Microscopic),
              macro = int(BookText::View::Macroscopic);
    //                                                                     0123456789
    QTest::newRow("a plain page") << none << noView << "1111101000" << "Simulation of phenomenon";
    // A view turns button 5 on without a laboratory and with the run not allowed: 1111101000
    // becomes 1111111000. Button 7 stays off, as on the plain page.
    QTest::newRow("a page about the Microscopic View") << none << micro << "1111111000" << "Open the Microscopic View";
    QTest::newRow("a page about the Macroscopic View") << none << macro << "1111111000" << "Open the Macroscopic View";
    // A laboratory's page starts its own run, whatever view it names.
    QTest::newRow("a refused collision naming a view") << collision << micro << "1111101100"
                                                       << "Simulation of phenomenon";
}

void tst_CommandPanel::pagesThatOpenAView()
{
    QFETCH(int, lab);
    QFETCH(int, view);
    QFETCH(QString, enabled);
    QFETCH(QString, hint);
    const auto opens = BookText::View(view);
    // Opening a view is no run: the set-up's check plays no part in it.
    const CommandPanel p = CommandPanel::For(Run::Idle, Laboratory(lab), false, true, opens);
    QCOMPARE(enabledOf(p), enabled);
    QVERIFY(!p.TimerOn);
    // The caption does not tell the two uses apart; only the hint changes when the press would
    // open a view.
    QCOMPARE(p.Caption[CmdSimulation], QString("Simulation"));
    QCOMPARE(CommandPanel::Hint(CmdSimulation, Run::Idle, Laboratory(lab), opens), hint);
}

void tst_CommandPanel::pauseAndStep_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("afterPause");
    QTest::addColumn<int>("afterStep");
    const int idle = int(Run::Idle), running = int(Run::Running), paused = int(Run::Paused),
              stepping = int(Run::Stepping);
    // With no run there is nothing to pause or step, so both presses leave Idle as it is.
    QTest::newRow("idle") << idle << idle << idle;
    QTest::newRow("running") << running << paused << stepping;
    // Step from a pause does not lead back to it: Paused goes to Stepping, and a second Step gives
    // Running, because the state alone keeps no memory of where stepping began.
    QTest::newRow("paused") << paused << running << stepping;
    // Stepping, "Pause" is "Next": it takes a step and the state stays.
    QTest::newRow("stepping") << stepping << stepping << running;
}

void tst_CommandPanel::pauseAndStep()
{
    QFETCH(int, run);
    // QTEST compares with the named column of the current row, so these two need no QFETCH; the
    // types must match, hence the casts to int.
    QTEST(int(CommandPanel::AfterPause(Run(run))), "afterPause");
    QTEST(int(CommandPanel::AfterStep(Run(run))), "afterStep");
}

QTEST_GUILESS_MAIN(tst_CommandPanel)
#include "tst_commandpanel.moc"

#include "core/introduction/PageLaboratory.h"

#include "core/shell/ParameterStore.h"
#include "core/surface/ImageSurface.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

/// A page's laboratory on a picture the size of the window's, with the options the window
/// loads with.
struct ShownPage {
    QTemporaryDir folder;
    ImageSurface canvas{601, 401};
    PageLaboratory lab{canvas, folder.path()};

    ShownPage(int16_t page, Laboratory kind)
    {
        Store() = ParameterStore{};
        SetAllDefaults(RGB(0, 0, 0));
        canvas.setBackColor(0);
        canvas.Cls();
        lab.ResetExperiment();
        lab.ShowPage(page, kind);
        if (kind == Laboratory::ParticleDemonstration)
            lab.SetUpParticleDemonstration(QString());
        if (kind == Laboratory::Collision) {
            lab.SelectGraphs();
            lab.CheckInitialConditions();
        }
    }

    /// Ticks as the timer does until the run ends; answers the ticks taken.
    int RunToEnd()
    {
        int ticks = 1;
        while (!lab.Tick() && ticks < 100000)
            ++ticks;
        return ticks;
    }
};

} // namespace

class tst_PageLaboratory : public QObject {
    Q_OBJECT
private slots:
    void runStates_data();
    void runStates();
    void collisionRunEndsAtTwiceTheContactTime_data();
    void collisionRunEndsAtTwiceTheContactTime();
    void replayOnlyAfterARun();
    void failedCheckStartsNothing();
};

void tst_PageLaboratory::runStates_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("allowedAfterStop");
    QTest::newRow("collision, top view") << 1 << int(Laboratory::Collision) << false;
    QTest::newRow("collision, side view") << 2 << int(Laboratory::Collision) << false;
    QTest::newRow("demonstration") << 6 << int(Laboratory::ParticleDemonstration) << true;
}

// Start, pause, continue, step and finish lead through the states the buttons show, and a
// finished run leaves only the demonstration free to start again at once.
void tst_PageLaboratory::runStates()
{
    QFETCH(int, page);
    QFETCH(int, kind);
    QFETCH(bool, allowedAfterStop);
    ShownPage p{int16_t(page), Laboratory(kind)};
    PageLaboratory& lab = p.lab;
    QVERIFY(lab.SimulationAllowed());
    QCOMPARE(lab.RunState(), Run::Idle);
    QVERIFY(!lab.Pause());
    QVERIFY(!lab.Step());

    QVERIFY(!lab.StartSimulation());
    QCOMPARE(lab.RunState(), Run::Running);
    QVERIFY(lab.Panel(true, BookText::View::None).TimerOn);
    QVERIFY(lab.Pause());
    QCOMPARE(lab.RunState(), Run::Paused);
    QVERIFY(lab.Pause());
    QCOMPARE(lab.RunState(), Run::Running);
    QVERIFY(lab.Step());
    QCOMPARE(lab.RunState(), Run::Stepping);
    QVERIFY(!lab.Pause());
    QCOMPARE(lab.RunState(), Run::Stepping);
    QVERIFY(!lab.Tick());

    lab.StopSimulation();
    QCOMPARE(lab.RunState(), Run::Idle);
    QCOMPARE(lab.RunFinished(), int16_t(-1));
    QCOMPARE(lab.SimulationAllowed(), allowedAfterStop);
    QVERIFY(!lab.Panel(true, BookText::View::None).TimerOn);
    QVERIFY(!lab.Tick());

    // The demonstration starts again from its lattice, so its words are shown afresh.
    if (allowedAfterStop) {
        QVERIFY(lab.StartSimulation());
        QCOMPARE(lab.RunFinished(), int16_t(0));
        QCOMPARE(lab.RunState(), Run::Running);
    }
    // A page shown again forgets the run.
    lab.ShowPage(int16_t(page), Laboratory(kind));
    QCOMPARE(lab.RunFinished(), int16_t(0));
    QVERIFY(lab.Record().IsEmpty());
}

void tst_PageLaboratory::collisionRunEndsAtTwiceTheContactTime_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("top view") << 1;
    QTest::newRow("side view") << 2;
}

// The timer's ticks run the collision to twice its contact time, record every tick and leave
// the results table at the last one, the run's clock back at 0.
void tst_PageLaboratory::collisionRunEndsAtTwiceTheContactTime()
{
    QFETCH(int, page);
    ShownPage p{int16_t(page), Laboratory::Collision};
    PageLaboratory& lab = p.lab;
    lab.StartSimulation();
    QCOMPARE(lab.ResultsTime(), 0.0f);
    const int ticks = p.RunToEnd();
    QVERIFY2(ticks >= 100 && ticks <= 101, qPrintable(QString::number(ticks)));
    QCOMPARE(lab.Record().Count(), ticks + 1);
    const float end = lab.Record().Row(ticks).T;
    QVERIFY(end >= 2 * lab.Lab().ContactTime());
    QCOMPARE(lab.ResultsTime(), end);
    QCOMPARE(lab.SimulationTime(), 0.0f);
    QCOMPARE(lab.RunState(), Run::Idle);
    QVERIFY(!lab.SimulationAllowed());
    QVERIFY(lab.Ran());
    QVERIFY(!lab.ResultsText().isEmpty());
    const CollisionResultControls c = lab.ResultControls();
    QVERIFY(c.Replay);
    QCOMPARE(c.ReplayMax, ticks);
}

// The replay bar moves the bodies only over a finished run of the collision.
void tst_PageLaboratory::replayOnlyAfterARun()
{
    ShownPage p(2, Laboratory::Collision);
    PageLaboratory& lab = p.lab;
    QVERIFY(!lab.Replay(0));
    lab.StartSimulation();
    lab.Tick();
    QVERIFY(!lab.Replay(0));
    p.RunToEnd();
    const auto T = lab.Replay(50);
    QVERIFY(T);
    QCOMPARE(*T, lab.Record().Row(50).T);
    QCOMPARE(lab.Scene().ShownTime(), *T);

    ShownPage demo(6, Laboratory::ParticleDemonstration);
    demo.lab.StartSimulation();
    demo.lab.StopSimulation();
    QVERIFY(!demo.lab.Replay(0));
}

// Bodies standing still never meet: they leave nothing to start, and no results table.
void tst_PageLaboratory::failedCheckStartsNothing()
{
    ShownPage p(2, Laboratory::Collision);
    for (int b = 1; b <= 2; ++b)
        Store().BodyUx(b) = Store().BodyUy(b) = 0;
    QVERIFY(p.lab.CheckInitialConditions() != CollisionLab::Collides);
    QVERIFY(!p.lab.SimulationAllowed());
    QVERIFY(!p.lab.Panel(true, BookText::View::None).Enabled[CmdSimulation]);
    QVERIFY(p.lab.ResultsText().isEmpty());
}

QTEST_GUILESS_MAIN(tst_PageLaboratory)
#include "tst_pagelaboratory.moc"

#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRun.h"
#include "core/introduction/CollisionScene.h"

#include "core/surface/ImageSurface.h"

#include <QtTest>

namespace {

/// The side view's head-on set-up the window loads with: body 1 catches body 2 up.
void predictSideRun(CollisionLab& lab)
{
    CollisionSetUp s;
    s.Body1 = {10, 10, 0, 0, 100, 0};
    s.Body2 = {15, 10, 100, 0, 50, 0};
    lab.setSetUp(s);
    lab.setPage(2);
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(code, int16_t(CollisionLab::Collides));
}

/// A run of `lab` stepped as the timer does, up to its end.
void runToEnd(CollisionRun& run, CollisionLab& lab)
{
    run.Start(lab);
    for (int i = 0; i < 100000 && !run.IsOver(lab); ++i) {
        run.Advance(lab);
        run.RecordTick(lab);
    }
}

/// The side view's picture, black and drawn in XOR like the window's, after a whole run with
/// every graph drawn as the timer draws them.
struct RunPicture {
    ImageSurface canvas{301, 301};
    CollisionLab lab;
    CollisionScene scene{lab, canvas};
    CollisionGraphs graphs{lab, canvas};
    CollisionRun run;

    RunPicture()
    {
        canvas.setBackColor(0);
        canvas.setDrawMode(DrawModeXor);
        canvas.setFillStyle(0);
        canvas.Cls();
        predictSideRun(lab);
        CollisionDisplay d;
        d.Body1Color = RGB(80, 255, 80);
        d.Body2Color = RGB(255, 80, 80);
        d.ShowVelocities = d.GraphDistance = d.GraphVelocity = d.GraphForce = true;
        scene.setPage(2);
        scene.setDisplay(d);
        scene.ResetGround();
        scene.CalculateViewScale();
        scene.RedrawScene();
        graphs.SelectGraphs(d, 2);
        run.Start(lab);
        graphs.StartRun(2 * lab.ContactTime());
        while (!run.IsOver(lab)) {
            scene.DrawBodies();
            scene.MoveTo(run.Advance(lab));
            scene.DrawBodies();
            graphs.ExtendGraphs();
            run.RecordTick(lab);
        }
    }
};

} // namespace

class tst_CollisionRun : public QObject {
    Q_OBJECT
private slots:
    void runRecordsEachTickToTwiceTheContactTime();
    void startAndClearForgetTheLastRun();
    void replayMovesBodiesAndCursorWithoutTraces();
    void controls_data();
    void controls();
    void resultsText();
    void fileNames();
};

void tst_CollisionRun::runRecordsEachTickToTwiceTheContactTime()
{
    CollisionLab lab;
    predictSideRun(lab);
    CollisionRun run;
    runToEnd(run, lab);
    const CollisionRecord& r = run.Record();
    QVERIFY(r.Count() > 2);
    QCOMPARE(r.Row(0).T, 0.0f);
    // Each tick is one time step on, and the run stops at the first past twice the contact time.
    const float step = lab.CollisionTimeStep();
    for (int i = 1; i < r.Count(); ++i)
        QCOMPARE(r.Row(i).T, r.Row(i - 1).T + step);
    QCOMPARE(run.Time(), r.Row(r.Count() - 1).T);
    QVERIFY(2 * lab.ContactTime() <= run.Time());
    QVERIFY(r.Row(r.Count() - 2).T < 2 * lab.ContactTime());
}

void tst_CollisionRun::startAndClearForgetTheLastRun()
{
    CollisionLab lab;
    predictSideRun(lab);
    CollisionRun run;
    QVERIFY(!run.HasCursor());
    runToEnd(run, lab);
    run.setCursorTime(run.Time() / 2);
    QVERIFY(run.HasCursor());

    run.Start(lab);
    QCOMPARE(run.Time(), 0.0f);
    QCOMPARE(run.Record().Count(), 1);
    QVERIFY(!run.HasCursor());

    run.setCursorTime(0);
    run.Clear();
    QVERIFY(run.Record().IsEmpty());
    QVERIFY(!run.HasCursor());
}

void tst_CollisionRun::replayMovesBodiesAndCursorWithoutTraces()
{
    RunPicture p;
    const QImage ended = p.canvas.image();
    const int last = p.run.Record().Count() - 1;
    QVERIFY(!p.run.HasCursor());

    const CollisionTick start = p.run.ShowRecordedTick(0, p.scene, p.graphs);
    QCOMPARE(start.T, 0.0f);
    QCOMPARE(p.run.CursorTime(), 0.0f);
    QCOMPARE(p.scene.CurrentX(1), start.X[0]);
    const QImage atStart = p.canvas.image();
    QVERIFY(atStart != ended);

    // Back and forth: each step rubs out the bodies and the cursor it drew before.
    p.run.ShowRecordedTick(last / 2, p.scene, p.graphs);
    QCOMPARE(p.run.CursorTime(), p.run.Record().Row(last / 2).T);
    p.run.ShowRecordedTick(last + 5, p.scene, p.graphs);
    QCOMPARE(p.run.CursorTime(), p.run.Time());
    p.run.ShowRecordedTick(0, p.scene, p.graphs);
    QCOMPARE(p.canvas.image(), atStart);

    // Redrawn on the cleared picture, the cursor stands where it stood.
    const QImage withCursor = p.canvas.image();
    p.run.RedrawCursor(p.graphs);
    QVERIFY(p.canvas.image() != withCursor);
    p.run.RedrawCursor(p.graphs);
    QCOMPARE(p.canvas.image(), withCursor);
}

void tst_CollisionRun::controls_data()
{
    QTest::addColumn<bool>("collision");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("resultsEnabled");
    QTest::addColumn<bool>("replay");
    QTest::addColumn<bool>("savePicture");
    QTest::newRow("no laboratory, a run recorded") << false << true << true << false << false << false;
    QTest::newRow("collision, running") << true << false << true << true << false << false;
    QTest::newRow("collision, idle, only the first tick") << true << true << false << true << false << true;
    QTest::newRow("collision, idle, run finished") << true << true << true << true << true << true;
}

void tst_CollisionRun::controls()
{
    QFETCH(bool, collision);
    QFETCH(bool, idle);
    QFETCH(bool, finished);
    CollisionLab lab;
    predictSideRun(lab);
    CollisionRun run;
    if (finished)
        runToEnd(run, lab);
    else
        run.Start(lab);

    const CollisionResultControls c = run.Controls(collision, idle);
    QTEST(c.ResultsEnabled, "resultsEnabled");
    QTEST(c.Replay, "replay");
    QTEST(c.SavePicture, "savePicture");
    // The bar stands at the end of the run it replays, its time shown; without a replay, at 0.
    QCOMPARE(c.ReplayMax, c.Replay ? run.Record().Count() - 1 : 0);
    QCOMPARE(c.TimeText, c.Replay ? CollisionRun::TimeText(run.Time()) : QString());
}

void tst_CollisionRun::resultsText()
{
    CollisionLab lab;
    predictSideRun(lab);
    CollisionRun run;
    QVERIFY(run.ResultsText(lab, 0, false, true).isEmpty());
    QVERIFY(run.ResultsText(lab, 0, true, false).isEmpty());
    const QString ready = run.ResultsText(lab, 0, true, true);
    QVERIFY(!ready.isEmpty());
    // A finished run keeps its table although no new run may start.
    runToEnd(run, lab);
    QVERIFY(!run.ResultsText(lab, run.Time(), true, false).isEmpty());
    QVERIFY(run.ResultsText(lab, run.Time(), false, false).isEmpty());
    QCOMPARE(CollisionRun::TimeText(0.01234f), QStringLiteral("t = 0.012 s"));
}

void tst_CollisionRun::fileNames()
{
    QCOMPARE(CollisionRun::DataFileName(2, 0.5f), QStringLiteral("collision-page2-e0.5.csv"));
    QCOMPARE(CollisionRun::DataFileName(1, 1.0f), QStringLiteral("collision-page1-e1.csv"));
    QCOMPARE(CollisionRun::PictureFileName(2), QStringLiteral("collision-page2.png"));
}

QTEST_GUILESS_MAIN(tst_CollisionRun)
#include "tst_collisionrun.moc"

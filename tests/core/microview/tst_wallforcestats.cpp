// The force statistics of the Microscopic View without its window: sums, means, the bars'
// normalisers and values, the grid's drift and its wrap, the charts' history, and the texts of
// the latest tick.
#include "core/microview/ForceFormat.h"
#include "core/microview/WallForceStats.h"

#include <QSet>
#include <QtTest>
#include <cmath>
#include <limits>

class tst_WallForceStats : public QObject {
    Q_OBJECT
private slots:
    void sumsAndMeans();
    void textsOfTheLatestTick_data();
    void textsOfTheLatestTick();
    void constantTopForce();
    void resets_data();
    void resets();
    void zeroTotalAfterClearKeepsTheBar();
    void gridWraps_data();
    void gridWraps();
    void gridKeepsMovingWhenTheStepExceedsTheSpacing();
    void countGoesPast32Bits();
    void changedMarksEveryTick();
    void timeStepsAndStrikes();
    void chartHistoryFollowsTheTicks();
};

void tst_WallForceStats::sumsAndMeans()
{
    WallForceStats s;
    const float ticks[3][4] = {{-10, 30, -90, 0}, {-20, 0, -60, 0}, {0, 60, 0, 0}};
    for (const auto& t : ticks)
        s.AddSnapshot(t[0], t[1], t[2], t[3]);
    QCOMPARE(s.NoOfSnapshots(), int64_t(3));
    QCOMPARE(s.SumFLeft(), -30.0);
    QCOMPARE(s.SumFRight(), 90.0);
    QCOMPARE(s.SumFTop(), -150.0);
    QCOMPARE(s.SumFBottom(), 0.0);
    // Snapshots of a second each: the means are the impulses per second, over three seconds
    // and the strikes that gave them; too few for an error.
    QCOMPARE(s.Text(WallForceStats::MeanLeft), QString("<Fleft> = -10.0 ± … units\nin 3 s, 2 hits"));
    QCOMPARE(s.Text(WallForceStats::MeanRight), QString("<Fright> = 30.0 ± … units\nin 3 s, 2 hits"));
    QCOMPARE(s.Text(WallForceStats::MeanTop), QString("<Ftop> = -50.0 ± … units\nin 3 s, 2 hits"));
    QCOMPARE(s.Text(WallForceStats::MeanX), QString("<Fhorizontal> = 20.0 ± … units\nin 3 s, 4 hits"));
    QCOMPARE(s.Text(WallForceStats::MeanY), QString("<Fvertical> = -50.0 ± … units\nin 3 s, 2 hits"));
    // The normalisers take twice the largest running total: Sx was 20, 0 and 60; Sy -90, -150.
    QCOMPARE(s.MaxFx(), 120.0f);
    QCOMPARE(s.MaxFy(), 300.0f);
    QCOMPARE(*s.BarX(), 0.25f);
    QCOMPARE(*s.BarY(), -0.25f);
}

void tst_WallForceStats::textsOfTheLatestTick_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    QTest::addColumn<float>("top");
    QTest::newRow("strikes on every wall") << -588.0f << 590.5f << -600.25f;
    QTest::newRow("no strike") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("one wall") << -1176.8f << 0.0f << 0.0f;
}

void tst_WallForceStats::textsOfTheLatestTick()
{
    QFETCH(float, left);
    QFETCH(float, right);
    QFETCH(float, top);
    WallForceStats s;
    // Before the first tick the labels say what they will say later, with nothing in them yet.
    QCOMPARE(s.Text(WallForceStats::CurrentLeft), QString("Fleft = 0 units"));
    QCOMPARE(s.Text(WallForceStats::MeanTop), QString("<Ftop> = –\nin 0 s, 0 hits"));
    QCOMPARE(s.Text(WallForceStats::MeanX), QString("<Fhorizontal> = –\nin 0 s, 0 hits"));
    s.AddSnapshot(-10, 10, -10, 0);
    s.InitialiseCounters();
    s.AddSnapshot(left, right, top, 0, 0.1f);
    const auto current = [&](WallForceStats::Series w) { return ForceFormat::WithUnit(s.Force(w).Current()); };
    QCOMPARE(s.Text(WallForceStats::CurrentLeft), "Fleft = " + current(WallForceStats::Left));
    QCOMPARE(s.Text(WallForceStats::CurrentRight), "Fright = " + current(WallForceStats::Right));
    QCOMPARE(s.Text(WallForceStats::CurrentTop), "Ftop = " + current(WallForceStats::Top));
    // After a restart the first means are the impulses of that snapshot per second.
    const auto mean = [](double impulse, int hits) {
        return ForceFormat::Mean(impulse / double(0.1f), std::nullopt) + "\n" + ForceFormat::Coverage(0.1, hits);
    };
    QCOMPARE(s.Text(WallForceStats::MeanLeft), "<Fleft> = " + mean(left, left != 0));
    QCOMPARE(s.Text(WallForceStats::MeanTop), "<Ftop> = " + mean(top, top != 0));
    QCOMPARE(s.Text(WallForceStats::MeanX),
             "<Fhorizontal> = " + mean(double(left) + right, int(left != 0) + int(right != 0)));
    // A reset changes no text: they show the latest tick until the next one.
    const QString shown = s.Text(WallForceStats::MeanRight);
    s.ClearHistory();
    QCOMPARE(s.Text(WallForceStats::MeanRight), shown);
    s.AddSnapshot(0, 0, 0, 0, 0.1f);
    QCOMPARE(s.Text(WallForceStats::CurrentLeft), QString("Fleft = 0 units"));
    QCOMPARE(s.Text(WallForceStats::MeanLeft), QString("<Fleft> = 0 ± … units\nin 0 s, 0 hits"));
}

void tst_WallForceStats::constantTopForce()
{
    WallForceStats s;
    s.setMaxFx(1.0f);
    s.setMaxFy(1.0f);
    float previous = s.GridOffsetY();
    for (int t = 1; t <= 4; ++t) {
        s.AddSnapshot(0, 0, -100, 0);
        QCOMPARE(s.MaxFy(), 200.0f * t);
        QCOMPARE(*s.BarY(), -0.25f);
        // Falling by 0.01, 0.02, 0.03 ...
        QVERIFY2(std::fabs((previous - s.GridOffsetY()) - 0.01f * t) < 1e-5f, qPrintable(QString::number(t)));
        previous = s.GridOffsetY();
    }
    // No horizontal total: the normaliser stays 1 and the bar sits at the middle.
    QCOMPARE(s.MaxFx(), 1.0f);
    QCOMPARE(*s.BarX(), 0.0f);
    QCOMPARE(s.GridOffsetX(), 0.0f);
}

void tst_WallForceStats::resets_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("initialise counters (Simulate)") << false;
    QTest::newRow("clear history") << true;
}

void tst_WallForceStats::resets()
{
    QFETCH(bool, clear);
    WallForceStats s;
    for (int k = 0; k < 3; ++k)
        s.AddSnapshot(-50, 80, -100, 0);
    const float gridX = s.GridOffsetX(), gridY = s.GridOffsetY();
    const float barX = *s.BarX(), barY = *s.BarY();
    if (clear)
        s.ClearHistory();
    else
        s.InitialiseCounters();
    QCOMPARE(s.NoOfSnapshots(), int64_t(0));
    QCOMPARE(s.SumFLeft() + s.SumFRight() + s.SumFTop() + s.SumFBottom(), 0.0);
    QCOMPARE(s.MaxFx(), clear ? 0.0f : 180.0f);
    QCOMPARE(s.MaxFy(), clear ? 0.0f : 600.0f);
    // The grid and the bars stand where they were until the next tick.
    QCOMPARE(s.GridOffsetX(), gridX);
    QCOMPARE(s.GridOffsetY(), gridY);
    QCOMPARE(*s.BarX(), barX);
    QCOMPARE(*s.BarY(), barY);
    // The next tick counts from the start again.
    s.AddSnapshot(-50, 80, -100, 0);
    QCOMPARE(s.NoOfSnapshots(), int64_t(1));
    QCOMPARE(s.Text(WallForceStats::MeanY), QString("<Fvertical> = -100 ± … units\nin 1 s, 1 hits"));
    QCOMPARE(*s.BarY(), clear ? -0.25f : float(-100 / (2.0 * 600)));
}

void tst_WallForceStats::zeroTotalAfterClearKeepsTheBar()
{
    WallForceStats s;
    QVERIFY(!s.BarX() && !s.BarY());
    // Cleared before any tick: a zero total leaves its normaliser at 0 and no bar to draw.
    s.ClearHistory();
    s.AddSnapshot(0, 0, -100, 0);
    QCOMPARE(s.MaxFx(), 0.0f);
    QVERIFY(!s.BarX());
    QCOMPARE(s.MaxFy(), 200.0f);
    QCOMPARE(*s.BarY(), -0.25f);
    // With a bar drawn, a later zero total after a clear keeps the old value.
    s.AddSnapshot(-40, 0, 0, 0);
    const float barX = *s.BarX();
    QCOMPARE(barX, -0.25f);
    s.ClearHistory();
    s.AddSnapshot(0, 0, -10, 0);
    QCOMPARE(s.MaxFx(), 0.0f);
    QCOMPARE(*s.BarX(), barX);
}

void tst_WallForceStats::gridWraps_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("force");
    QTest::addColumn<float>("offset");
    QTest::newRow("right past 200 starts again at 0") << false << 199.99f << 200.0f << 0.0f;
    QTest::newRow("left past -200 jumps to 200") << false << -199.99f << -200.0f << 200.0f;
    QTest::newRow("within the range it moves on") << false << 150.0f << 200.0f << 150.02f;
    QTest::newRow("down past 200 starts again at 0") << true << 199.99f << 200.0f << 0.0f;
    QTest::newRow("up past -200 jumps to 200") << true << -199.99f << -200.0f << 200.0f;
    QTest::newRow("up within the range") << true << -100.0f << -200.0f << -100.02f;
}

void tst_WallForceStats::gridWraps()
{
    QFETCH(bool, vertical);
    QFETCH(float, start);
    QFETCH(float, force);
    QFETCH(float, offset);
    WallForceStats s;
    s.setGridOffsetX(vertical ? 0.0f : start);
    s.setGridOffsetY(vertical ? start : 0.0f);
    // Forces on the right and the bottom count positive, on the left and the top negative.
    const float negative = force < 0 ? force : 0, positive = force > 0 ? force : 0;
    if (vertical)
        s.AddSnapshot(0, 0, negative, positive);
    else
        s.AddSnapshot(negative, positive, 0, 0);
    const float moved = vertical ? s.GridOffsetY() : s.GridOffsetX();
    QVERIFY2(std::fabs(moved - offset) < 1e-4f, qPrintable(QString::number(double(moved))));
    QCOMPARE(vertical ? s.GridOffsetX() : s.GridOffsetY(), 0.0f);
}

void tst_WallForceStats::gridKeepsMovingWhenTheStepExceedsTheSpacing()
{
    // A total of -5 000 000 moves the grid by -500 twips a tick: it must not stop at 200.
    QSet<float> seen;
    float offset = 0;
    for (int i = 0; i < 6; ++i) {
        offset = WallForceStats::MoveGrid(offset, -500.0);
        QVERIFY(offset >= -200 && offset <= 200);
        seen.insert(offset);
    }
    QVERIFY2(seen.size() > 1, "the grid stood still");
    QCOMPARE(WallForceStats::MoveGrid(0, -500.0), -100.0f);
    QCOMPARE(WallForceStats::MoveGrid(199.99f, 0.02), 0.0f);
}

void tst_WallForceStats::countGoesPast32Bits()
{
    WallForceStats s;
    s.setNoOfSnapshots(std::numeric_limits<int32_t>::max());
    s.AddSnapshot(-2147483648.0f, 0, 0, 0);
    QCOMPARE(s.NoOfSnapshots(), int64_t(1) << 31);
    QCOMPARE(s.SumFLeft(), -2147483648.0);
    s.AddSnapshot(0, 0, 0, 0);
    QCOMPARE(s.NoOfSnapshots(), (int64_t(1) << 31) + 1);
}

void tst_WallForceStats::changedMarksEveryTick()
{
    WallForceStats s;
    QVERIFY(!s.takeChanged());
    s.AddSnapshot(1, 2, 3, 0);
    s.AddSnapshot(1, 2, 3, 0);
    QVERIFY(s.takeChanged());
    QVERIFY(!s.takeChanged());
    // A reset draws nothing new.
    s.ClearHistory();
    QVERIFY(!s.takeChanged());
}

void tst_WallForceStats::timeStepsAndStrikes()
{
    // Three snapshots of 0.1 s and one of 0.5 s (the time step changed in between): the means
    // are impulse per second over the 0.8 s, the strikes as the samples counted them.
    WallForceStats s;
    s.AddSnapshot(-600, 0, -300, 0, 0.1f, WallForceStats::Strikes{1, 0, 1});
    s.AddSnapshot(-1200, 580, 0, 0, 0.1f, WallForceStats::Strikes{2, 1, 0});
    s.AddSnapshot(0, 0, 0, 0, 0.1f, WallForceStats::Strikes{0, 0, 0});
    s.AddSnapshot(0, 620, -900, 0, 0.5f, WallForceStats::Strikes{0, 1, 3});
    const double time = 3 * double(0.1f) + double(0.5f);
    QCOMPARE(s.Force(WallForceStats::Left).Strikes(), int64_t(3));
    QCOMPARE(s.Force(WallForceStats::Top).Strikes(), int64_t(4));
    QCOMPARE(s.Force(WallForceStats::Horizontal).Strikes(), int64_t(5));
    QCOMPARE(s.Force(WallForceStats::Vertical).Strikes(), int64_t(4));
    QVERIFY(std::fabs(s.Force(WallForceStats::Left).Time() - time) < 1e-12);
    QVERIFY(std::fabs(*s.Force(WallForceStats::Left).Mean() - -1800 / time) < 1e-9);
    QVERIFY(std::fabs(*s.Force(WallForceStats::Horizontal).Mean() - -600 / time) < 1e-9);
    QVERIFY(std::fabs(*s.Force(WallForceStats::Vertical).Mean() - -1200 / time) < 1e-9);
    QVERIFY(std::fabs(s.Clock() - time) < 1e-12);
    // The sums of the bars and the grid stay per tick.
    QCOMPARE(s.SumFLeft(), -1800.0);
    QCOMPARE(s.NoOfSnapshots(), int64_t(4));
    // Starting the means again keeps the clock; clearing the history starts it again too.
    s.InitialiseCounters();
    QVERIFY(!s.Force(WallForceStats::Left).Mean());
    QCOMPARE(s.Force(WallForceStats::Top).Strikes(), int64_t(0));
    QVERIFY(s.Clock() > 0);
    s.ClearHistory();
    QCOMPARE(s.Clock(), 0.0);
}

void tst_WallForceStats::chartHistoryFollowsTheTicks()
{
    WallForceStats s;
    // Two seconds of 0.1 s snapshots with a strike on the left wall at the start.
    s.AddSnapshot(-588, 0, 0, 0, 0.1f, WallForceStats::Strikes{1, 0, 0});
    for (int k = 1; k < 20; ++k)
        s.AddSnapshot(0, 0, 0, 0, 0.1f, WallForceStats::Strikes{0, 0, 0});
    const ForceHistory& h = s.History(0);
    QCOMPARE(h.Count(), size_t(20));
    // The current force jumps at the strike and decays from there.
    QVERIFY(h.At(0).force < -400);
    for (size_t i = 1; i < h.Count(); ++i)
        QVERIFY(h.At(i).force > h.At(i - 1).force && h.At(i).t > h.At(i - 1).t);
    QCOMPARE(s.History(1).At(0).force, 0.0f);
    // The mean is kept every half second: at 0.1, 0.6, 1.1 and 1.6 s.
    QCOMPARE(h.MeanCount(), size_t(4));
    QVERIFY(std::fabs(h.MeanAt(0).mean - -5880) < 1);
    // A restart of the means breaks the mean line, the points stay; a clear drops them.
    s.InitialiseCounters();
    s.AddSnapshot(0, 0, 0, 0, 0.1f, WallForceStats::Strikes{0, 0, 0});
    QCOMPARE(h.MeanCount(), size_t(5));
    QVERIFY(h.BreakBefore(4) && !h.BreakBefore(3));
    QCOMPARE(h.Count(), size_t(21));
    s.ClearHistory();
    QCOMPARE(h.Count(), size_t(0));
    QCOMPARE(h.MeanCount(), size_t(0));
}

QTEST_GUILESS_MAIN(tst_WallForceStats)
#include "tst_wallforcestats.moc"

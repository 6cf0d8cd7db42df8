// The force statistics of the Microscopic View without its window: sums, means, the bars'
// normalisers and values, the grid's drift and its wrap, and the texts of the latest tick.
#include "microview/WallForceStats.h"

#include <QSet>
#include <QtTest>
#include <cmath>
#include <limits>

// A test that needs totals builds its own WallForceStats, so no sum, bar or grid offset carries
// over and the slots do not depend on their order. Qt Test runs a function ending in _data first,
// then its partner once for each row.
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
    void formatForce_data();
    void formatForce();
};

// The zeros in the table count as ticks too: the third one leaves the top total at -150 and still
// makes its mean -150 / 3 = -50.0, not -150 / 2.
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
    QCOMPARE(s.Text(WallForceStats::MeanLeft), QString("<Fleft> = -10.0"));
    QCOMPARE(s.Text(WallForceStats::MeanRight), QString("<Fright> = 30.0"));
    QCOMPARE(s.Text(WallForceStats::MeanTop), QString("<Ftop> = -50.0"));
    QCOMPARE(s.Text(WallForceStats::MeanX), QString("<Fhorizontal> = 20.0"));
    QCOMPARE(s.Text(WallForceStats::MeanY), QString("<Fvertical> = -50.0"));
    // The normalisers take twice the largest running total: Sx was 20, 0 and 60; Sy -90, -150.
    QCOMPARE(s.MaxFx(), 120.0f);
    QCOMPARE(s.MaxFy(), 300.0f);
    // A bar is its total over twice the normaliser: 60 / (2 x 120) = 0.25 and -150 / (2 x 300) =
    // -0.25. A total at its record size therefore stands at a quarter.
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
    QVERIFY(s.Text(WallForceStats::CurrentLeft).isEmpty());
    s.AddSnapshot(-10, 10, -10, 0);
    // The restart must drop the first tick from the means: otherwise the first row's mean on the
    // left would be (-10 - 588) / 2 = -299.0 instead of -588.0.
    s.InitialiseCounters();
    s.AddSnapshot(left, right, top, 0);
    QCOMPARE(s.Text(WallForceStats::CurrentLeft), "  Fleft = " + WallForceStats::FormatForce(left));
    QCOMPARE(s.Text(WallForceStats::CurrentRight), "  Fright = " + WallForceStats::FormatForce(right));
    QCOMPARE(s.Text(WallForceStats::CurrentTop), "  Ftop = " + WallForceStats::FormatForce(top));
    // After a restart the first means are the currents.
    QCOMPARE(s.Text(WallForceStats::MeanLeft), "<Fleft> = " + WallForceStats::FormatForce(left));
    QCOMPARE(s.Text(WallForceStats::MeanTop), "<Ftop> = " + WallForceStats::FormatForce(top));
    QCOMPARE(s.Text(WallForceStats::MeanX), "<Fhorizontal> = " + WallForceStats::FormatForce(float(left + double(right))));
    // A reset changes no text: they show the latest tick until the next one.
    const QString shown = s.Text(WallForceStats::MeanRight);
    s.ClearHistory();
    QCOMPARE(s.Text(WallForceStats::MeanRight), shown);
    s.AddSnapshot(0, 0, 0, 0);
    QCOMPARE(s.Text(WallForceStats::CurrentLeft), QString("  Fleft = 0.0"));
}

void tst_WallForceStats::constantTopForce()
{
    WallForceStats s;
    // Starting both normalisers at 1 gives the idle horizontal one a value to keep, so that its
    // bar is 0 / (2 x 1) = 0 and not missing.
    s.setMaxFx(1.0f);
    s.setMaxFy(1.0f);
    // A tick moves the grid by the running total / 10000, not by the latest force alone. That is
    // why a constant -100 makes growing steps: at the third tick the total is -300 and the step
    // -0.03.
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
    // The resets differ in the normalisers. Three ticks of 30 across and -100 down brought the
    // totals to 90 and -300, hence 180 and 600: InitialiseCounters keeps them, ClearHistory puts
    // them to 0.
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
    QCOMPARE(s.Text(WallForceStats::MeanY), QString("<Fvertical> = -100.0"));
    // After a clear the normaliser grows anew to 200 and the bar is -100 / 400. Otherwise the old
    // 600 is still above 2 x 100 and stays, which gives -100 / 1200, about -0.083.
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
    // After this clear the horizontal total and its normaliser are both 0, and 0 / 0 is no bar
    // value, so the -0.25 from -40 / (2 x 80) has to stay.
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
    // One tick of 200 is a step of 200 / 10000 = 0.02, so 199.99 becomes 200.01 and just crosses
    // the edge.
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
    // Near 200 a float resolves about 0.000015, so the offset is compared with a margin, still far
    // below the step of 0.02.
    QVERIFY2(std::fabs(moved - offset) < 1e-4f, qPrintable(QString::number(double(moved))));
    QCOMPARE(vertical ? s.GridOffsetX() : s.GridOffsetY(), 0.0f);
}

void tst_WallForceStats::gridKeepsMovingWhenTheStepExceedsTheSpacing()
{
    // A total of -5 000 000 moves the grid by -500 twips a tick: it must not stop at 200.
    QSet<float> seen;
    float offset = 0;
    for (int i = 0; i < 6; ++i) {
        // A plain jump to 200 from below -200 would not do here: 200 - 500 = -300 would land on
        // 200 again at the next tick. The set then would hold one offset however long the loop
        // ran.
        offset = WallForceStats::MoveGrid(offset, -500.0);
        QVERIFY(offset >= -200 && offset <= 200);
        seen.insert(offset);
    }
    QVERIFY2(seen.size() > 1, "the grid stood still");
    // A large step keeps its surplus, so -500 from 0 gives -100 and not the edge. A small step
    // over the edge starts at exactly 0, without the 0.01 left over.
    QCOMPARE(WallForceStats::MoveGrid(0, -500.0), -100.0f);
    QCOMPARE(WallForceStats::MoveGrid(199.99f, 0.02), 0.0f);
}

void tst_WallForceStats::countGoesPast32Bits()
{
    WallForceStats s;
    // The count is set directly, since ticking up to it would take too long. The next tick makes
    // it 2147483648, one above what int32_t holds. The force of -2147483648 is a power of two,
    // exact as a float, and gives a mean of -1.0; a count wrapped to negative would turn its sign.
    s.setNoOfSnapshots(std::numeric_limits<int32_t>::max());
    s.AddSnapshot(-2147483648.0f, 0, 0, 0);
    QCOMPARE(s.NoOfSnapshots(), int64_t(1) << 31);
    QCOMPARE(s.Text(WallForceStats::MeanLeft), QString("<Fleft> = -1.0"));
    s.AddSnapshot(0, 0, 0, 0);
    QCOMPARE(s.NoOfSnapshots(), (int64_t(1) << 31) + 1);
}

void tst_WallForceStats::changedMarksEveryTick()
{
    WallForceStats s;
    QVERIFY(!s.takeChanged());
    // takeChanged reads the mark and clears it, so two ticks before a reading leave one mark, not
    // two.
    s.AddSnapshot(1, 2, 3, 0);
    s.AddSnapshot(1, 2, 3, 0);
    QVERIFY(s.takeChanged());
    QVERIFY(!s.takeChanged());
    // A reset draws nothing new.
    s.ClearHistory();
    QVERIFY(!s.takeChanged());
}

void tst_WallForceStats::formatForce_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << "3.0";
    QTest::newRow("two decimals") << 12.25 << "12.25";
    QTest::newRow("one decimal") << 0.5 << "0.5";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative") << -600.0 << "-600.0";
    QTest::newRow("rounded to two") << -3.456 << "-3.46";
    // 0.125 is exact in binary and so a true half; rounding halves to even would give 0.12.
    QTest::newRow("half away from zero") << 0.125 << "0.13";
    QTest::newRow("second decimal zero after rounding") << 2.996 << "3.0";
    QTest::newRow("small") << 0.05 << "0.05";
    // The sign is judged after rounding, or this would read "-0.0".
    QTest::newRow("tiny negative has no sign") << -0.001 << "0.0";
    QTest::newRow("large") << 123456.7 << "123456.7";
    QTest::newRow("not a number") << std::nan("") << "0.0";
}

void tst_WallForceStats::formatForce()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(WallForceStats::FormatForce(value), text);
}

QTEST_GUILESS_MAIN(tst_WallForceStats)
#include "tst_wallforcestats.moc"

#include "core/surface/GraphTicks.h"

#include <QtTest>
#include <cmath>

// The one rule for the ticks of every graph: round steps far enough apart for their labels,
// every tick labelled, large and small values in units of a power of ten.
class tst_GraphTicks : public QObject {
    Q_OBJECT
private slots:
    void axes_data();
    void axes();
    void stepsAreRound();
    void nothingToTick_data();
    void nothingToTick();
    void raisedDigits();
};

void tst_GraphTicks::axes_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("length");  // twips the whole range takes on the axis
    QTest::addColumn<double>("spacing"); // twips a label needs between two ticks
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("power");
    // The default run's graphs, as the side view lays them out.
    QTest::newRow("times of a run") << 0.0 << 3.2 << 3800.0 << 450.0
                                    << QStringList{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"} << 0;
    QTest::newRow("positions") << 0.0 << 324.0 << 900.0 << 160.0
                               << QStringList{"0", "100", "200", "300"} << 0;
    QTest::newRow("velocities") << 0.0 << 100.0 << 900.0 << 160.0
                                << QStringList{"0", "20", "40", "60", "80", "100"} << 0;
    QTest::newRow("the linear model's spike") << -1e9 << 1e9 << 900.0 << 160.0
                                              << QStringList{"-10", "-5", "0", "5", "10"} << 8;
    QTest::newRow("a triangular force") << -3125.0 << 3125.0 << 900.0 << 160.0
                                        << QStringList{"-2000", "0", "2000"} << 0;
    QTest::newRow("the contact of a run") << 1.408 << 2.176 << 3800.0 << 450.0
                                          << QStringList{"1.5", "1.6", "1.7", "1.8", "1.9", "2.0", "2.1"} << 0;
    QTest::newRow("tiny times") << 0.0 << 0.005 << 3800.0 << 450.0
                                << QStringList{"0", "1", "2", "3", "4", "5"} << -3;
    QTest::newRow("a long run") << 0.0 << 19580.0 << 3800.0 << 450.0
                                << QStringList{"0", "5", "10", "15"} << 3;
}

void tst_GraphTicks::axes()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, length);
    QFETCH(double, spacing);
    QFETCH(QStringList, labels);
    QFETCH(int, power);
    const double perUnit = length / (high - low);
    const double step = GraphTicks::Step(perUnit, [&](double) { return spacing; });
    // Far enough apart, and the next smaller round step would not be.
    QVERIFY(step * perUnit >= spacing);
    const std::vector<double> ticks = GraphTicks::Values(low, high, step);
    const double largest = std::max(std::fabs(low), std::fabs(high));
    QCOMPARE(GraphTicks::PowerOfTen(largest, step), power);
    QStringList shown;
    for (double t : ticks)
        shown << GraphTicks::Label(t, step, power);
    QCOMPARE(shown, labels);
    for (double t : ticks) {
        QVERIFY(t >= low - 1e-9 * std::fabs(step) && t <= high + 1e-9 * std::fabs(step));
        QVERIFY(std::fabs(std::remainder(t, step)) < 1e-6 * step);
    }
}

void tst_GraphTicks::stepsAreRound()
{
    // Over a wide span of scales and label sizes, only 1, 2 or 5 times a power of ten, each
    // the smallest that keeps the labels apart.
    for (double perUnit = 1e-7; perUnit < 1e9; perUnit *= 3.7)
        for (double spacing : {120.0, 300.0, 700.0}) {
            const double step = GraphTicks::Step(perUnit, [&](double) { return spacing; });
            QVERIFY(step > 0);
            const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            const double mantissa = step / power;
            QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9,
                     qPrintable(QString::number(step)));
            QVERIFY(step * perUnit >= spacing);
            const double smaller = mantissa == 1 ? 0.5 * step : mantissa == 2 ? 0.5 * step : 0.4 * step;
            QVERIFY(smaller * perUnit < spacing);
        }
    // A label that grows with the step is given its room too.
    const double step = GraphTicks::Step(100, [](double s) { return s < 1 ? 400.0 : 150.0; });
    QCOMPARE(step, 2.0);
}

void tst_GraphTicks::nothingToTick_data()
{
    QTest::addColumn<double>("length");
    QTest::newRow("no length") << 0.0;
    QTest::newRow("not a number") << double(NAN);
    QTest::newRow("endless") << double(INFINITY);
}

void tst_GraphTicks::nothingToTick()
{
    QFETCH(double, length);
    QCOMPARE(GraphTicks::Step(length, [](double) { return 100.0; }), 0.0);
    QVERIFY(GraphTicks::Values(0, 10, 0).empty());
    QVERIFY(GraphTicks::Values(0, 1e9, 1).empty());
}

void tst_GraphTicks::raisedDigits()
{
    QCOMPARE(GraphTicks::TenToThe(8), QStringLiteral("10⁸"));
    QCOMPARE(GraphTicks::TenToThe(-12), QStringLiteral("10⁻¹²"));
    QString lowered;
    for (const QChar c : GraphTicks::TenToThe(-12).mid(2)) {
        QVERIFY(GraphTicks::IsRaised(c));
        lowered += GraphTicks::Lowered(c);
    }
    QCOMPARE(lowered, QStringLiteral("-12"));
    QVERIFY(!GraphTicks::IsRaised(QLatin1Char('8')));
    QCOMPARE(GraphTicks::Lowered(QLatin1Char('x')), QLatin1Char('x'));
}

QTEST_APPLESS_MAIN(tst_GraphTicks)
#include "tst_graphticks.moc"

// Kinetic theory in the model: with the view's start options, the mean force on each wall grows
// in proportion to the temperature, from 290 K to 330 K by 330 / 290, measured over enough
// seeded snapshots that the standard error of the ratio is below 1 %.
#include "core/model/GasRun.h"

#include <QtTest>
#include <cmath>

namespace {

struct Measured {
    double mean = 0, error = 0;
};

Measured measure(int wall, int16_t temperature, uint64_t seed, int64_t snapshots)
{
    GasSetup setup;
    setup.Temperature = temperature;
    const ForceSeries f = RunSample(wall, setup, seed, snapshots);
    return {*f.Mean(), f.StandardError().value_or(INFINITY)};
}

} // namespace

class tst_ForceTemperature : public QObject {
    Q_OBJECT
private slots:
    void forceInProportionToTemperature_data();
    void forceInProportionToTemperature();
};

void tst_ForceTemperature::forceInProportionToTemperature_data()
{
    QTest::addColumn<int>("wall");
    QTest::newRow("left wall") << 0;
    QTest::newRow("right wall") << 1;
    QTest::newRow("top wall") << 2;
}

void tst_ForceTemperature::forceInProportionToTemperature()
{
    QFETCH(int, wall);
    const int64_t snapshots = 3000000;
    const Measured cold = measure(wall, 290, uint64_t(100 + wall), snapshots);
    const Measured hot = measure(wall, 330, uint64_t(200 + wall), snapshots);
    const double ratio = hot.mean / cold.mean;
    const double error = ratio * std::hypot(cold.error / cold.mean, hot.error / hot.mean);
    qInfo("wall %d: F(290 K) = %.2f +- %.2f, F(330 K) = %.2f +- %.2f, ratio %.4f +- %.4f", wall, cold.mean,
          cold.error, hot.mean, hot.error, ratio, error);
    // Every wall is pushed outwards: the left and top walls' forces count negative.
    QVERIFY(wall == 1 ? cold.mean > 0 : cold.mean < 0);
    QVERIFY2(error < 0.01 * ratio, qPrintable(QString::number(error)));
    QVERIFY2(std::fabs(ratio - 330.0 / 290.0) < 0.03, qPrintable(QString::number(ratio)));
}

QTEST_GUILESS_MAIN(tst_ForceTemperature)
#include "tst_forcetemperature.moc"

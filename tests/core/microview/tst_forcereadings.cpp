// The Microscopic View's readings without its window: the current force over its sliding
// window, the mean with a standard error that is honest for snapshots bound together, the
// digits and the unit every force is written with, and the round scales of its pictures.
#include "core/microview/ForceFormat.h"
#include "core/microview/ForceSeries.h"
#include "core/microview/NiceScale.h"
#include "core/microview/WallForceStats.h"
#include "core/model/GasRun.h"
#include "core/shell/ProgramLanguage.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <random>

namespace {

// Mean, spread and the share within one error of the truth (their mean, when the truth is not
// known), over runs of a source of impulses.
struct Spread {
    double meanError = 0, spreadOfMeans = 0, covered = 0;
    int withError = 0;
};

Spread spreadOver(int runs, const std::function<ForceSeries(int run)>& run, double truth)
{
    std::vector<double> means, errors;
    for (int r = 0; r < runs; ++r) {
        const ForceSeries f = run(r);
        if (!f.StandardError())
            continue;
        means.push_back(*f.Mean());
        errors.push_back(*f.StandardError());
    }
    Spread s;
    s.withError = int(means.size());
    if (means.size() < 2)
        return s;
    double m = 0, e = 0;
    for (size_t i = 0; i < means.size(); ++i) {
        m += means[i];
        e += errors[i];
    }
    m /= double(means.size());
    if (std::isnan(truth))
        truth = m;
    s.meanError = e / double(means.size());
    for (size_t i = 0; i < means.size(); ++i) {
        s.spreadOfMeans += (means[i] - m) * (means[i] - m);
        s.covered += std::fabs(means[i] - truth) <= errors[i];
    }
    s.spreadOfMeans = std::sqrt(s.spreadOfMeans / double(means.size() - 1));
    s.covered /= double(means.size());
    return s;
}

} // namespace

class tst_ForceReadings : public QObject {
    Q_OBJECT
private slots:
    void currentForceJumpsAndDecays_data();
    void currentForceJumpsAndDecays();
    void meanIsImpulsePerSecond();
    void errorOnlyWithEnoughBatches();
    void errorIsHonest_data();
    void errorIsHonest();
    void number_data();
    void number();
    void meanWithError_data();
    void meanWithError();
    void oneUnitEverywhere();
    void niceScale_data();
    void niceScale();
};

void tst_ForceReadings::currentForceJumpsAndDecays_data()
{
    QTest::addColumn<double>("dt");
    QTest::newRow("shortest step") << 0.01;
    QTest::newRow("start step") << 0.1;
    QTest::newRow("longest step") << 0.5;
}

void tst_ForceReadings::currentForceJumpsAndDecays()
{
    QFETCH(double, dt);
    ForceSeries f;
    QCOMPARE(f.Current(), 0.0);
    // A strike: the force jumps by its share of the impulse over the window...
    f.Add(-600, dt, 1);
    const double jump = f.Current();
    QVERIFY(jump < 0);
    QVERIFY2(std::fabs(jump - -600 * (1 - std::exp(-dt / ForceSeries::Window)) / dt) < 1e-9, qPrintable(QString::number(jump)));
    // ... and decays by e in a window's time.
    const int steps = int(std::lround(ForceSeries::Window / dt));
    for (int k = 0; k < steps; ++k)
        f.Add(0, dt, 0);
    QVERIFY2(std::fabs(f.Current() / jump - std::exp(-1.0)) < 1e-6, qPrintable(QString::number(f.Current() / jump)));
    // Averaged over a long run of strikes, the current force is the mean force.
    ForceSeries g;
    std::mt19937 random(7);
    std::bernoulli_distribution strike(0.3 * dt);
    double sum = 0;
    const int n = int(20000 / dt);
    for (int k = 0; k < n; ++k) {
        const bool hit = strike(random);
        g.Add(hit ? 500.0 : 0.0, dt, hit);
        sum += g.Current();
    }
    QVERIFY2(std::fabs(sum / n / *g.Mean() - 1) < 0.01, qPrintable(QString::number(sum / n / *g.Mean())));
}

void tst_ForceReadings::meanIsImpulsePerSecond()
{
    ForceSeries f;
    QVERIFY(!f.Mean());
    f.Add(-300, 0.1, 1);
    f.Add(-900, 0.5, 2);
    f.Add(0, 0.4, 0);
    QCOMPARE(f.Snapshots(), int64_t(3));
    QCOMPARE(f.Strikes(), int64_t(3));
    QVERIFY(std::fabs(f.Time() - 1.0) < 1e-12);
    QVERIFY(std::fabs(*f.Mean() - -1200.0) < 1e-9);
    // A snapshot without time adds nothing.
    f.Add(-500, 0, 1);
    QCOMPARE(f.Snapshots(), int64_t(3));
    f.Reset();
    QVERIFY(!f.Mean());
    QCOMPARE(f.Strikes(), int64_t(0));
    QCOMPARE(f.Current(), 0.0);
}

void tst_ForceReadings::errorOnlyWithEnoughBatches()
{
    // A strike every second: the error waits until the run holds MinBatches batches of
    // MinBatchSeconds each, however many strikes came before.
    ForceSeries f;
    const int enough = int(ForceSeries::MinBatches * ForceSeries::MinBatchSeconds);
    for (int k = 0; k < enough - 1; ++k)
        f.Add(k % 2 ? -100 : -300, 1.0, 1);
    QVERIFY(!f.StandardError());
    for (int k = 0; k < enough; ++k)
        f.Add(k % 2 ? -100 : -300, 1.0, 1);
    QVERIFY(f.StandardError());
    // No strike at all: no error however long the run, the mean known all the same.
    ForceSeries quiet;
    for (int k = 0; k < 100000; ++k)
        quiet.Add(0, 0.1, 0);
    QCOMPARE(*quiet.Mean(), 0.0);
    QVERIFY(!quiet.StandardError());
    // A long run keeps at most MaxBatches batches and still knows its error.
    ForceSeries busy;
    for (int k = 0; k < 1000000; ++k)
        busy.Add(k % 3 ? 0.0 : -600.0, 0.1, k % 3 == 0);
    QVERIFY(busy.StandardError());
    QVERIFY(*busy.StandardError() < 1);
}

void tst_ForceReadings::errorIsHonest_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("seconds");
    // Strikes each on their own; strikes that come in trains of a hundred snapshots, as bound
    // together as a molecule's round trips; and the view's own gas at the left and the top wall.
    QTest::newRow("independent strikes") << 0 << 8000.0;
    QTest::newRow("strikes in long trains") << 1 << 40000.0;
    QTest::newRow("left wall's gas") << 2 << 8000.0;
    QTest::newRow("top wall's gas") << 3 << 8000.0;
}

void tst_ForceReadings::errorIsHonest()
{
    QFETCH(int, source);
    QFETCH(double, seconds);
    const double dt = 0.1;
    const int64_t snapshots = int64_t(seconds / dt);
    const auto synthetic = [&](int run) {
        std::mt19937 random(uint32_t(run + 1));
        std::bernoulli_distribution strike(0.05);
        ForceSeries f;
        bool on = false;
        for (int64_t k = 0; k < snapshots; ++k) {
            // In trains, a strike's state holds for a hundred snapshots at a time.
            if (source == 0 || k % 100 == 0)
                on = source == 0 ? strike(random) : std::bernoulli_distribution(0.5)(random);
            const bool hit = source == 0 ? on : on && k % 4 == 0;
            f.Add(hit ? -588.0 : 0.0, dt, hit);
        }
        return f;
    };
    const auto gas = [&](int run) {
        return RunSample(source == 2 ? 0 : 2, GasSetup(), uint64_t(5000 + run), snapshots);
    };
    const std::function<ForceSeries(int)> run = source < 2 ? std::function<ForceSeries(int)>(synthetic) : gas;
    // The truth: the mean of the source's force, known, or for the gas the mean of all the runs
    // (its own error is a tenth of a run's).
    const double truth = source == 0 ? -588.0 * 0.05 / dt : source == 1 ? -588.0 * 0.5 / 4 / dt : NAN;
    const Spread s = spreadOver(120, run, truth);
    qInfo("spread of the means %.3f, mean error %.3f, within one error %.0f %%", s.spreadOfMeans, s.meanError,
          100 * s.covered);
    QVERIFY2(s.withError >= 115, qPrintable(QString::number(s.withError)));
    // The error says how far a run's mean strays: neither much less (dishonest) nor much more.
    QVERIFY2(s.meanError > 0.75 * s.spreadOfMeans && s.meanError < 1.35 * s.spreadOfMeans,
             qPrintable(QString("%1 against %2").arg(s.meanError).arg(s.spreadOfMeans)));
    // About two runs in three lie within one error of the truth (a little fewer, as each error
    // comes from ten batches or more and is itself uncertain).
    QVERIFY2(s.covered > 0.5 && s.covered < 0.8, qPrintable(QString::number(s.covered)));
}

void tst_ForceReadings::number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("hundreds") << -258.4 << "-258";
    QTest::newRow("tens") << 25.84 << "25.8";
    QTest::newRow("ones") << 2.584 << "2.58";
    QTest::newRow("a tenth") << 0.2584 << "0.258";
    QTest::newRow("whole, keeps its digits") << 10.0 << "10.0";
    QTest::newRow("thousands, rounded") << 1523.0 << "1520";
    QTest::newRow("rounds up a digit") << 999.7 << "1000";
    QTest::newRow("three decimals") << 0.125 << "0.125";
    QTest::newRow("ten thousands, rounded") << -12345.0 << "-12300";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("long decayed: 0") << -8.57e-20 << "0";
    QTest::newRow("smallest shown") << 0.0412 << "0.041";
    QTest::newRow("not a number") << std::nan("") << "0";
}

void tst_ForceReadings::number()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ForceFormat::Number(value), text);
}

void tst_ForceReadings::meanWithError_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("error smaller: the mean's digits") << -257.63 << 4.3 << "-258 ± 4 units";
    QTest::newRow("tens") << 25.763 << 0.43 << "25.8 ± 0.4 units";
    QTest::newRow("error below the last digit: its first digit") << 257.63 << 0.043 << "258 ± 0.04 units";
    QTest::newRow("error larger: its digits") << 1.234 << 5.27 << "1.23 ± 5.27 units";
    QTest::newRow("mean about 0") << 0.0004 << 5.27 << "0.00 ± 5.27 units";
    QTest::newRow("no error at all") << 150.0 << 0.0 << "150 ± 0 units";
    QTest::newRow("thousands") << 1523.0 << 41.0 << "1520 ± 40 units";
}

void tst_ForceReadings::meanWithError()
{
    QFETCH(double, mean);
    QFETCH(double, error);
    QFETCH(QString, text);
    QCOMPARE(ForceFormat::Mean(mean, error), text);
    // Until the error is known the mean stands alone; without a mean, a dash.
    QCOMPARE(ForceFormat::Mean(-257.63, std::nullopt), QString("-258 ± … units"));
    QCOMPARE(ForceFormat::Mean(std::nullopt, std::nullopt), QString("–"));
}

void tst_ForceReadings::oneUnitEverywhere()
{
    // Every reading of the view is written with the same unit, in each language.
    for (ProgramLanguage::Language language : {ProgramLanguage::AsDesigned, ProgramLanguage::Greek}) {
        QVERIFY(ProgramLanguage::setCurrent(language));
        const QString unit = ForceFormat::Unit();
        QVERIFY(!unit.isEmpty());
        WallForceStats s;
        s.AddSnapshot(-600, 580, -300, 0, 0.1f, WallForceStats::Strikes{1, 1, 1});
        s.RenewTexts();
        for (int i = 0; i < WallForceStats::ForceTextCount; ++i)
            QVERIFY2(s.Text(WallForceStats::ForceText(i)).contains(QLatin1Char(' ') + unit),
                     qPrintable(s.Text(WallForceStats::ForceText(i))));
        QVERIFY(ForceFormat::WithUnit(3).endsWith(QLatin1Char(' ') + unit));
    }
    QCOMPARE(ForceFormat::Unit(), QString("μονάδες"));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned));
    QCOMPARE(ForceFormat::Unit(), QString("units"));
    QCOMPARE(ForceFormat::Coverage(1234.4, 530), QString("in 1234 s, 530 hits"));
}

void tst_ForceReadings::niceScale_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QList<double>>("needs");
    QTest::addColumn<QList<double>>("scales");
    QTest::newRow("nothing yet") << true << QList<double>{0} << QList<double>{100};
    QTest::newRow("round numbers") << true << QList<double>{0.7, 1.2, 2.5, 3.5, 4.5, 5.5, 7, 9.5, 1000}
                                   << QList<double>{0.8, 1.5, 3, 4, 5, 6, 8, 10, 1000};
    // Once grown it stays while what it shows fills half of it or more, then shrinks at once.
    QTest::newRow("holds, then shrinks") << false << QList<double>{560, 330, 290, 250, 700}
                                         << QList<double>{600, 600, 300, 300, 800};
}

void tst_ForceReadings::niceScale()
{
    QFETCH(bool, fresh);
    QFETCH(QList<double>, needs);
    QFETCH(QList<double>, scales);
    NiceScale s(100);
    for (int i = 0; i < needs.size(); ++i) {
        if (fresh)
            s.Reset();
        QVERIFY2(std::fabs(s.Fit(needs[i]) / scales[i] - 1) < 1e-9,
                 qPrintable(QString("%1 for %2").arg(s.Full()).arg(needs[i])));
    }
}

QTEST_MAIN(tst_ForceReadings)
#include "tst_forcereadings.moc"

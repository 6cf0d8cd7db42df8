// The measurement of force against temperature without its window, driven on a short list of
// temperatures: its slices, progress and cancel, the table and its CSV, the best lines through
// the origin and their plot; and kinetic theory's prediction beside the measured force.
#include "core/microview/ForceMeasurement.h"
#include "core/microview/ForceSeries.h"
#include "core/microview/MeasurementPlot.h"
#include "core/model/Gas.h"
#include "core/model/GasSetup.h"
#include "core/model/KineticPrediction.h"
#include "core/support/NullSurface.h"
#include "core/model/SharedRandom.h"
#include "core/surface/ImageSurface.h"

#include <QtTest>
#include <cmath>

namespace {

const QSizeF Box(4530, 4290);

int countColour(const ImageSurface& s, Color c)
{
    const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    const QImage img = s.image().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == want;
    return n;
}

} // namespace

class tst_ForceMeasurement : public QObject {
    Q_OBJECT
private slots:
    void parseLists_data();
    void parseLists();
    void measuresAShortList();
    void stopKeepsWhatWasMeasured();
    void plotShowsPointsOnTheirLines();
    void predictionMatchesTheMeasuredForce_data();
    void predictionMatchesTheMeasuredForce();
};

void tst_ForceMeasurement::parseLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("temperatures");
    QTest::newRow("commas") << "290, 300,310" << QList<int>{290, 300, 310};
    QTest::newRow("blanks and semicolons") << " 50 100;150 " << QList<int>{50, 100, 150};
    QTest::newRow("the defaults") << ForceMeasurement::TemperaturesText(ForceMeasurement::DefaultTemperatures())
                                  << QList<int>{290, 300, 310, 320, 330};
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("a fraction") << "290, 300.5" << QList<int>{};
    QTest::newRow("a letter") << "290, 3OO" << QList<int>{};
    QTest::newRow("0 K") << "0, 300" << QList<int>{};
    QTest::newRow("too hot") << "2001" << QList<int>{};
    QTest::newRow("too many") << QString("300 ").repeated(ForceMeasurement::MaxTemperatures + 1) << QList<int>{};
}

void tst_ForceMeasurement::parseLists()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, temperatures);
    const auto parsed = ForceMeasurement::ParseTemperatures(text);
    QCOMPARE(parsed.has_value(), !temperatures.isEmpty());
    if (parsed)
        QCOMPARE(QList<int>(parsed->begin(), parsed->end()), temperatures);
    // Times: from a hundred seconds to a million.
    QVERIFY(ForceMeasurement::ParseSeconds(" 20000 ") == 20000.0);
    QVERIFY(!ForceMeasurement::ParseSeconds("99"));
    QVERIFY(!ForceMeasurement::ParseSeconds("1e7"));
    QVERIFY(!ForceMeasurement::ParseSeconds("lots"));
}

void tst_ForceMeasurement::measuresAShortList()
{
    SharedRandom::seed(31);
    const double seconds = 8000;
    ForceMeasurement m(GasSetup(), Box, {290, 330}, seconds);
    QCOMPARE(m.Progress(), 0.0);
    QCOMPARE(*m.Current(), int16_t(290));
    // In slices, the progress only grows; the first temperature is done halfway.
    double progress = 0;
    int slices = 0;
    while (!m.Step(7001)) {
        QVERIFY(m.Progress() >= progress);
        progress = m.Progress();
        if (m.Points().size() == 1 && m.Current() == int16_t(330))
            QVERIFY(progress >= 0.5 && progress < 1);
        ++slices;
    }
    QVERIFY(slices > 10);
    QCOMPARE(m.Progress(), 1.0);
    QVERIFY(!m.Current() && !m.Cancelled());
    QCOMPARE(m.Points().size(), size_t(2));

    // Each wall pushed outwards, harder in the hotter gas, about by 330 / 290.
    for (int w = 0; w < 3; ++w) {
        const ForceMeasurement::Point& cold = m.Points()[0];
        const ForceMeasurement::Point& hot = m.Points()[1];
        QCOMPARE(cold.Temperature, int16_t(290));
        QVERIFY(std::fabs(cold.Seconds - seconds) < 1);
        QVERIFY(cold.Error[size_t(w)] && hot.Error[size_t(w)]);
        QVERIFY(w == 1 ? cold.Mean[1] > 0 : cold.Mean[size_t(w)] < 0);
        QVERIFY(cold.Strikes[size_t(w)] > 1000);
        const double ratio = hot.Mean[size_t(w)] / cold.Mean[size_t(w)];
        const double error = ratio * std::hypot(*cold.Error[size_t(w)] / cold.Mean[size_t(w)],
                                                *hot.Error[size_t(w)] / hot.Mean[size_t(w)]);
        QVERIFY2(std::fabs(ratio - 330.0 / 290.0) < 3 * error, qPrintable(QString("%1 +- %2").arg(ratio).arg(error)));
        // The line through the origin weights each point by its error: k = sum(T F / e^2) / sum(T^2 / e^2).
        double tf = 0, tt = 0;
        for (const ForceMeasurement::Point& p : m.Points()) {
            const double e2 = std::pow(*p.Error[size_t(w)], 2);
            tf += p.Temperature * p.Mean[size_t(w)] / e2;
            tt += double(p.Temperature) * p.Temperature / e2;
        }
        const ForceMeasurement::Line line = m.Fit(w);
        QVERIFY(std::fabs(*line.Slope - tf / tt) < 1e-12 * std::fabs(tf / tt));
        QVERIFY(std::fabs(*line.Error - 1 / std::sqrt(tt)) < 1e-12);
        // Both points lie on it within their errors.
        for (const ForceMeasurement::Point& p : m.Points())
            QVERIFY(std::fabs(p.Mean[size_t(w)] - *line.Slope * p.Temperature) < 3 * *p.Error[size_t(w)]);
    }

    // The table: a heading, a line a temperature, the slopes; the CSV likewise, every line with
    // the same columns.
    const QStringList table = m.TableText().split('\n');
    QCOMPARE(table.size(), 4);
    QVERIFY(table[1].startsWith("290: ") && table[1].count("units") == 3);
    QVERIFY(table[3].startsWith("k (per K): "));
    const QStringList csv = m.Csv().trimmed().split('\n');
    QCOMPARE(csv.size(), 4);
    QVERIFY(csv[0].startsWith("T (K),Fleft (units),"));
    for (const QString& line : csv)
        QCOMPARE(line.count(','), 10);
    const QStringList row = csv[2].split(',');
    QCOMPARE(row[0], QString("330"));
    QCOMPARE(row[1], QLocale::c().toString(m.Points()[1].Mean[0], 'g', 9));
    QCOMPARE(row[3].toLongLong(), m.Points()[1].Strikes[0]);
    QVERIFY(csv[3].startsWith("k (units per K),"));
    QCOMPARE(csv[3].split(',')[4], QLocale::c().toString(*m.Fit(1).Slope, 'g', 9));
}

void tst_ForceMeasurement::stopKeepsWhatWasMeasured()
{
    ForceMeasurement m(GasSetup(), Box, {290, 300, 310}, 1000);
    QVERIFY(!m.Fit(0).Slope);
    // Done with the first temperature and into the second: then stopped.
    while (m.Points().empty())
        m.Step(1000);
    m.Step(1000);
    m.Cancel();
    QVERIFY(m.Done() && m.Cancelled());
    QVERIFY(m.Step(1000));
    QCOMPARE(m.Points().size(), size_t(1));
    QVERIFY(m.Progress() < 1);
    QVERIFY(!m.Current());
    // One point with an unknown error still has its line, without an error of the slope.
    QVERIFY(!m.Points()[0].Error[0]);
    const ForceMeasurement::Line line = m.Fit(0);
    QCOMPARE(*line.Slope, m.Points()[0].Mean[0] / 290);
    QVERIFY(!line.Error);
}

void tst_ForceMeasurement::plotShowsPointsOnTheirLines()
{
    ForceMeasurement m(GasSetup(), Box, {150, 300}, 8000);
    while (!m.Step(100000)) {
    }
    ImageSurface s(600, 280, ImageSurface::ScaleMode::Pixels);
    MeasurementPlot plot;
    plot.Draw(s, m);
    // The axes reach past the hottest temperature and the strongest force.
    QCOMPARE(plot.TopTemperature(), 300.0);
    QVERIFY(plot.TopForce() > std::fabs(m.Points()[1].Mean[2]));
    // The origin is the corner; each wall's colour is drawn, its points on its line.
    const QPointF origin = plot.At(0, 0);
    QVERIFY(origin.x() > 0 && origin.y() < 280);
    for (int w = 0; w < 3; ++w) {
        QVERIFY(countColour(s, MeasurementPlot::WallColour(w)) > 100);
        const ForceMeasurement::Line line = m.Fit(w);
        for (const ForceMeasurement::Point& p : m.Points()) {
            const QPointF dot = plot.At(p.Temperature, p.Mean[size_t(w)]);
            const QPointF onLine = plot.At(p.Temperature, *line.Slope * p.Temperature);
            QVERIFY2(std::fabs(dot.y() - onLine.y()) < 4, qPrintable(QString("wall %1 at %2 K").arg(w).arg(p.Temperature)));
            const QRgb c = s.image().pixel(qRound(dot.x()), qRound(dot.y())) & 0xFFFFFF;
            QVERIFY(c != (qRgb(255, 255, 255) & 0xFFFFFF));
        }
    }
}

void tst_ForceMeasurement::predictionMatchesTheMeasuredForce_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("size");
    QTest::addColumn<float>("timeStep");
    QTest::newRow("left wall, start options") << 0 << 3 << 0.1f;
    QTest::newRow("right wall, 5 x 5") << 1 << 5 << 0.1f;
    QTest::newRow("left wall, longest step") << 0 << 3 << 0.5f;
}

void tst_ForceMeasurement::predictionMatchesTheMeasuredForce()
{
    QFETCH(int, wall);
    QFETCH(int, size);
    QFETCH(float, timeStep);
    SharedRandom::seed(uint64_t(60 + wall + size));
    NullSurface canvas(float(Box.width()), float(Box.height()));
    Gas g;
    GasSetup setup;
    setup.Columns = setup.Rows = int16_t(size);
    setup.TimeStep = timeStep;
    setup.ApplyTo(g, canvas, int16_t(wall));
    QVERIFY(KineticPrediction::Applies(g));
    KineticPrediction prediction;
    ForceSeries measured;
    const int64_t snapshots = int64_t(100000 / double(timeStep));
    for (int64_t k = 0; k < snapshots; ++k) {
        float s[4] = {0, 0, 0, 0};
        g.ShowNextSnapshot(s[0], s[1], s[2], s[3]);
        measured.Add(wall == 0 ? s[0] : s[1], timeStep, g.WallStrikes());
        prediction.Add(g);
    }
    // The molecules' speeds and the box predict the force within a few per cent: a molecule's
    // own size takes a little of the box (5 x 5), the step's flight is taken into account.
    const double ratio = *measured.Mean() / *prediction.Mean();
    qInfo("measured %.2f +- %.2f, predicted %.2f", *measured.Mean(), *measured.StandardError(), *prediction.Mean());
    QVERIFY2(std::fabs(ratio - 1) < 0.03, qPrintable(QString::number(ratio)));

    // Bound to their sites, the molecules have no such prediction; nor has the top wall.
    g.setMoleculesKapaX(5);
    QVERIFY(!KineticPrediction::Force(g));
    prediction.Add(g);
    QVERIFY(!prediction.Mean());
    Gas top;
    setup.ApplyTo(top, canvas, 2);
    QVERIFY(!KineticPrediction::Applies(top) && !KineticPrediction::Force(top));
}

QTEST_MAIN(tst_ForceMeasurement)
#include "tst_forcemeasurement.moc"

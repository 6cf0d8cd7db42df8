// The ready set-ups: each opens as a file of the experiment format, on the page it names, and
// the laboratory predicts from it the velocities, momenta and energies worked out by hand (the
// teacher's page of the guide lists the same); the gas, measured cold and hot, pushes harder by
// the ratio of the temperatures.
#include "core/experiment/ReadySetUps.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionResults.h"
#include "core/microview/ForceMeasurement.h"
#include "core/model/SharedRandom.h"
#include "core/shell/ProgramLanguage.h"

#include <QFile>
#include <QSet>
#include <QtTest>
#include <cmath>

class tst_ReadySetUps : public QObject {
    Q_OBJECT
private slots:
    void everySetUpOpens();
    void laboratoryPredicts_data();
    void laboratoryPredicts();
    void gasPushesHarderWhenHot();
};

void tst_ReadySetUps::everySetUpOpens()
{
    QSet<QString> titles;
    for (int i = 0; i < ReadySetUps::Count; ++i) {
        const ExperimentReading r = ReadySetUps::Read(i);
        QVERIFY2(r.Ok(), qPrintable(QString("%1: %2").arg(ReadySetUps::Path(i), r.Message())));
        // Each is one view's experiment.
        QVERIFY(bool(r.Value->Laboratory) != bool(r.Value->Gas));
        // Kept as the program writes it, so a teacher's saved copy compares line by line.
        QFile f(ReadySetUps::Path(i));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(ExperimentFile::Write(*r.Value), f.readAll());
        titles.insert(ReadySetUps::Title(i));
    }
    QCOMPARE(titles.size(), ReadySetUps::Count);

    // Titled in the reader's language.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    QCOMPARE(ReadySetUps::Title(3), QString::fromUtf8("Πλαστική κρούση (e = 0)"));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::English));
    QCOMPARE(ReadySetUps::Title(3), QStringLiteral("Plastic collision (e = 0)"));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned));
}

void tst_ReadySetUps::laboratoryPredicts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    // Velocities after the collision (m/s), total momentum (kg·m/s) and kinetic energies (J).
    QTest::addColumn<QList<double>>("after");
    QTest::addColumn<QList<double>>("momentum");
    QTest::addColumn<QList<double>>("energy");

    // 10 kg at 100 m/s on 10 kg at rest: the velocities are exchanged.
    QTest::newRow("equal masses, head-on") << 0 << 2 << QList<double>{0, 0, 100, 0} << QList<double>{1000, 0}
                                           << QList<double>{0, 50000, 50000};
    // 30 kg on 10 kg: υ1 = (30 − 10)/40 · 100 = 50, υ2 = 2 · 30/40 · 100 = 150.
    QTest::newRow("heavy on light") << 1 << 2 << QList<double>{50, 0, 150, 0} << QList<double>{3000, 0}
                                    << QList<double>{37500, 112500, 150000};
    // 10 kg on 30 kg: body 1 bounces back at 50, body 2 leaves at 50.
    QTest::newRow("light on heavy") << 2 << 2 << QList<double>{-50, 0, 50, 0} << QList<double>{1000, 0}
                                    << QList<double>{12500, 37500, 50000};
    // Stuck together: 1000 kg·m/s over 20 kg; half the energy is lost.
    QTest::newRow("plastic") << 3 << 2 << QList<double>{50, 0, 50, 0} << QList<double>{1000, 0}
                             << QList<double>{12500, 12500, 50000};
    // e = 0.5: separating at 50 m/s, υ1 = (1 − e)/2 · 100 = 25, υ2 = (1 + e)/2 · 100 = 75.
    QTest::newRow("e = 0.5") << 4 << 2 << QList<double>{25, 0, 75, 0} << QList<double>{1000, 0}
                             << QList<double>{3125, 28125, 50000};
    // Body 2 half the radii's sum off body 1's path: the line of centres at 30°. Equal masses,
    // elastic: body 2 takes the normal part, 100 cos 30° = 86.60 along 30°; body 1 keeps the
    // tangent part, 100 sin 30° = 50 along −60°; the paths stand at right angles.
    QTest::newRow("oblique at 30°") << 5 << 1 << QList<double>{25, -43.3013, 75, 43.3013} << QList<double>{1000, 0}
                                    << QList<double>{12500, 37500, 50000};
}

void tst_ReadySetUps::laboratoryPredicts()
{
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(QList<double>, after);
    QFETCH(QList<double>, momentum);
    QFETCH(QList<double>, energy);

    const ExperimentReading r = ReadySetUps::Read(index);
    QVERIFY2(r.Ok() && r.Value->Laboratory, qPrintable(r.Message()));
    const LaboratoryExperiment& e = *r.Value->Laboratory;
    QCOMPARE(int(e.Unit), 3);
    QCOMPARE(int(e.Page), page);

    CollisionLab lab;
    lab.setPage(e.Page);
    lab.setSetUp(e.SetUp);
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(code, int16_t(CollisionLab::Collides));
    const float finals[4] = {lab.FinalVx(1), lab.FinalVy(1), lab.FinalVx(2), lab.FinalVy(2)};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(finals[i] - after[i]) < 1e-3, qPrintable(QString("%1: %2").arg(i).arg(finals[i])));

    // The results table at the end of the run, as the window shows it.
    const CollisionResults table = CollisionResults::At(lab, 2 * lab.ContactTime());
    QVERIFY(table.IsAfter());
    QVERIFY(std::fabs(table.TotalPx0() - momentum[0]) < 1e-3 && std::fabs(table.TotalPx() - momentum[0]) < 0.05);
    QVERIFY(std::fabs(table.TotalPy0() - momentum[1]) < 1e-3 && std::fabs(table.TotalPy() - momentum[1]) < 0.05);
    QVERIFY2(std::fabs(table.Body(1).Energy - energy[0]) < 0.5, qPrintable(QString::number(table.Body(1).Energy)));
    QVERIFY2(std::fabs(table.Body(2).Energy - energy[1]) < 0.5, qPrintable(QString::number(table.Body(2).Energy)));
    QVERIFY(std::fabs(table.TotalEnergy0() - energy[2]) < 0.5);
    QVERIFY(std::fabs(table.MeasuredRestitution() - e.SetUp.Restitution) < 1e-4);
}

void tst_ReadySetUps::gasPushesHarderWhenHot()
{
    const ExperimentReading r = ReadySetUps::Read(6);
    QVERIFY2(r.Ok() && r.Value->Gas, qPrintable(r.Message()));
    const GasExperiment& g = *r.Value->Gas;
    QCOMPARE(g.MeasureTemperatures, (std::vector<int16_t>{290, 330}));
    QVERIFY(g.OpenMeasurement);
    QCOMPARE(int(g.Temperature), 290);

    // As the measurement window runs it, on boxes of the view's pictures at Normal size.
    SharedRandom::seed(33);
    ForceMeasurement m(g.Sample(), QSizeF(4530, 4290), g.MeasureTemperatures, g.MeasureSeconds);
    while (!m.Step(50000)) {
    }
    QCOMPARE(m.Points().size(), size_t(2));
    const ForceMeasurement::Point& cold = m.Points()[0];
    const ForceMeasurement::Point& hot = m.Points()[1];
    for (int w = 0; w < 3; ++w) {
        const double ratio = hot.Mean[size_t(w)] / cold.Mean[size_t(w)];
        const double error = ratio * std::hypot(*cold.Error[size_t(w)] / cold.Mean[size_t(w)],
                                                *hot.Error[size_t(w)] / hot.Mean[size_t(w)]);
        qInfo("wall %d: %.1f +- %.1f at 290 K, %.1f +- %.1f at 330 K, ratio %.3f +- %.3f", w, cold.Mean[size_t(w)],
              *cold.Error[size_t(w)], hot.Mean[size_t(w)], *hot.Error[size_t(w)], ratio, error);
        QVERIFY2(std::fabs(ratio - 330.0 / 290.0) < 3 * error, qPrintable(QString("%1 +- %2").arg(ratio).arg(error)));
    }
    // The left wall's force the book and the teacher's page quote: about 114 and 131 units.
    QVERIFY2(std::fabs(-cold.Mean[0] - 114) < 3 * *cold.Error[0] + 1, qPrintable(QString::number(cold.Mean[0])));
    QVERIFY2(std::fabs(-hot.Mean[0] - 131) < 3 * *hot.Error[0] + 1, qPrintable(QString::number(hot.Mean[0])));
}

QTEST_GUILESS_MAIN(tst_ReadySetUps)
#include "tst_readysetups.moc"

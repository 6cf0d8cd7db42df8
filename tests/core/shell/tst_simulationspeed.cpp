// The paces of the Microscopic View: what each means in ticks a second, and that the choice is
// one for the whole program.
#include "core/shell/SimulationSpeed.h"

#include <QtTest>

class tst_SimulationSpeed : public QObject {
    Q_OBJECT
private slots:
    void paces_data();
    void paces();
    void oneChoiceForTheProgram();
};

void tst_SimulationSpeed::paces_data()
{
    QTest::addColumn<int>("pace");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("interval");
    QTest::newRow("slow, 20 a second") << int(SimulationSpeed::Slow) << "Slow" << 50;
    QTest::newRow("normal, one a displayed frame") << int(SimulationSpeed::Normal) << "Normal" << 16;
    QTest::newRow("fast, four a frame") << int(SimulationSpeed::Fast) << "Fast" << 4;
    QTest::newRow("fastest, as fast as the timer goes") << int(SimulationSpeed::Fastest) << "Fastest" << 1;
}

void tst_SimulationSpeed::paces()
{
    QFETCH(int, pace);
    QFETCH(QString, caption);
    QFETCH(int, interval);
    const auto p = SimulationSpeed::FromIndex(pace);
    QCOMPARE(int(p), pace);
    QCOMPARE(SimulationSpeed::Caption(p), caption);
    QCOMPARE(SimulationSpeed::TimerInterval(p), interval);
}

void tst_SimulationSpeed::oneChoiceForTheProgram()
{
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Normal);
    SimulationSpeed::setCurrent(SimulationSpeed::Fastest);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Fastest);
    // A number from elsewhere that is no pace gives Normal, never a timer of no interval.
    QCOMPARE(SimulationSpeed::FromIndex(4), SimulationSpeed::Normal);
    QCOMPARE(SimulationSpeed::FromIndex(-1), SimulationSpeed::Normal);
    SimulationSpeed::setCurrent(SimulationSpeed::Pace(7));
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Normal);
    QCOMPARE(SimulationSpeed::TimerInterval(SimulationSpeed::Pace(7)), 16);
}

QTEST_GUILESS_MAIN(tst_SimulationSpeed)
#include "tst_simulationspeed.moc"

#include "core/macroview/ClipTime.h"

#include <QtTest>
#include <limits>

// The clip's clock: the time as the window writes it, and where one frame on or back lies.
class tst_ClipTime : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void step_data();
    void step();
};

void tst_ClipTime::text_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << "00:00.0";
    QTest::newRow("tenths are cut") << qint64(99) << "00:00.0";
    QTest::newRow("a tenth") << qint64(100) << "00:00.1";
    QTest::newRow("seconds and tenths") << qint64(3450) << "00:03.4";
    QTest::newRow("the end of the clip") << qint64(15000) << "00:15.0";
    QTest::newRow("just under a minute") << qint64(59999) << "00:59.9";
    QTest::newRow("a minute") << qint64(60000) << "01:00.0";
    QTest::newRow("an hour counts as minutes") << qint64(3600000) << "60:00.0";
    QTest::newRow("more than 99 minutes") << qint64(6000000) << "100:00.0";
    QTest::newRow("before the start") << qint64(-40) << "00:00.0";
}

void tst_ClipTime::text()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ClipTime::Text(ms), text);
    QCOMPARE(ClipTime::PositionText(ms, 15000), text + QStringLiteral(" / 00:15.0"));
}

void tst_ClipTime::step_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("steps");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<qint64>("lastFrame");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The shipped clip: 15 s at 25 frames a second, frames 0 to 374, each 40 ms.
    QTest::newRow("on from the start") << qint64(0) << qint64(15000) << 25.0 << 1 << qint64(40) << qint64(374);
    QTest::newRow("back to the start") << qint64(40) << qint64(15000) << 25.0 << -1 << qint64(0) << qint64(374);
    QTest::newRow("held at the first frame") << qint64(0) << qint64(15000) << 25.0 << -1 << qint64(0) << qint64(374);
    QTest::newRow("held at the last frame") << qint64(14960) << qint64(15000) << 25.0 << 1 << qint64(14960)
                                            << qint64(374);
    // At its end the player stands at the clip's length and shows the last frame.
    QTest::newRow("back from the end") << qint64(15000) << qint64(15000) << 25.0 << -1 << qint64(14920)
                                       << qint64(374);
    QTest::newRow("a second on") << qint64(1000) << qint64(15000) << 25.0 << 25 << qint64(2000) << qint64(374);
    QTest::newRow("past both ends at once") << qint64(7000) << qint64(15000) << 25.0 << -1000 << qint64(0)
                                            << qint64(374);
    // 29.97 frames a second: a frame starts between two milliseconds, and is given to the one
    // below; the place to go to is rounded down too, or the player would show the frame after.
    QTest::newRow("29.97: frame 1 to 2") << qint64(33) << qint64(10000) << 29.97 << 1 << qint64(66) << qint64(299);
    QTest::newRow("29.97: frame 100 to 101") << qint64(3336) << qint64(10000) << 29.97 << 1 << qint64(3370)
                                             << qint64(299);
    QTest::newRow("29.97: frame 101 back to 100") << qint64(3370) << qint64(10000) << 29.97 << -1 << qint64(3336)
                                                  << qint64(299);
    // A last frame that starts before the end but does not fill a whole frame's time.
    QTest::newRow("a clip of 375 and a quarter frames") << qint64(14960) << qint64(15010) << 25.0 << 2
                                                        << qint64(15000) << qint64(375);
    QTest::newRow("no rate counts as 25") << qint64(40) << qint64(15000) << 0.0 << 1 << qint64(80) << qint64(374);
    QTest::newRow("a rate that is no number") << qint64(40) << qint64(15000) << nan << 1 << qint64(80) << qint64(374);
    QTest::newRow("a rate beyond reason") << qint64(40) << qint64(15000) << 1e9 << 1 << qint64(80) << qint64(374);
    QTest::newRow("a clip without length") << qint64(0) << qint64(0) << 25.0 << 1 << qint64(0) << qint64(0);
}

void tst_ClipTime::step()
{
    QFETCH(qint64, ms);
    QFETCH(qint64, duration);
    QFETCH(double, rate);
    QFETCH(int, steps);
    QFETCH(qint64, to);
    QFETCH(qint64, lastFrame);
    QCOMPARE(ClipTime::LastFrame(duration, rate), lastFrame);
    QCOMPARE(ClipTime::Step(ms, duration, rate, steps), to);
    // The place stepped to is the start of the frame it shows.
    QCOMPARE(ClipTime::StartOf(ClipTime::FrameAt(to, duration, rate), rate), to);
}

QTEST_APPLESS_MAIN(tst_ClipTime)
#include "tst_cliptime.moc"

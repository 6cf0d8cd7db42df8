// The force–time chart and the drift display without their window, drawn on off-screen
// pictures: a spike where a strike came, the mean and its band where the mean stands, the
// prediction dashed only when there is one, the force now as a bar; the net force's arrow
// along the force and as long as it is strong, the balloon's path and how far it went.
#include "core/microview/DriftDisplay.h"
#include "core/microview/ForceChart.h"
#include "core/microview/ForceHistory.h"
#include "core/surface/ImageSurface.h"

#include <QtTest>
#include <cmath>

namespace {

int countIn(const ImageSurface& s, QRgb colour, QRect box)
{
    const QImage img = s.image().convertToFormat(QImage::Format_RGB32);
    box &= img.rect();
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == colour;
    return n;
}

// The colours the chart draws with.
const QRgb Spike = qRgb(235, 120, 120) & 0xFFFFFF;
const QRgb MeanLine = qRgb(0, 40, 200) & 0xFFFFFF;
const QRgb Prediction = qRgb(0, 160, 0) & 0xFFFFFF;
const QRgb NowBar = qRgb(210, 0, 0) & 0xFFFFFF;

// A minute of 0.1 s snapshots with strikes at 10 s and 40 s, the current force decaying after
// each as the statistics keep it, and a steady mean of 150 with an error of 60 from 20 s on.
ForceHistory aMinute()
{
    ForceHistory h;
    double current = 0;
    for (int k = 1; k <= 600; ++k) {
        const double t = k * 0.1;
        current *= std::exp(-0.1);
        if (k == 100 || k == 400)
            current += -560;
        h.AddForce(t, float(current));
        h.AddMean(t, -150, t >= 20 ? 60.0f : -1.0f);
    }
    return h;
}

} // namespace

class tst_ForceDisplays : public QObject {
    Q_OBJECT
private slots:
    void chartShowsStrikesMeanAndPrediction_data();
    void chartShowsStrikesMeanAndPrediction();
    void chartScrollsAndKeepsItsScale();
    void arrowFollowsTheNetForce_data();
    void arrowFollowsTheNetForce();
    void pathAndDistance();
};

void tst_ForceDisplays::chartShowsStrikesMeanAndPrediction_data()
{
    QTest::addColumn<bool>("predicted");
    QTest::newRow("left wall, with kinetic theory's prediction") << true;
    QTest::newRow("top wall, no prediction") << false;
}

void tst_ForceDisplays::chartShowsStrikesMeanAndPrediction()
{
    QFETCH(bool, predicted);
    ImageSurface s(300, 60, ImageSurface::ScaleMode::Pixels);
    ForceChart chart;
    const ForceHistory h = aMinute();
    ForceChart::Reading r;
    r.clock = 60;
    r.current = h.At(h.Count() - 1).force;
    r.mean = -150;
    r.error = 60;
    if (predicted)
        r.prediction = -140;
    chart.Draw(s, h, r);
    // Scaled to the strikes' spikes, which show the size of the force.
    QVERIFY(chart.FullScale() >= 560 && chart.FullScale() <= 1000);
    // A spike at each strike, reaching its height; none between them.
    for (double t : {10.0, 40.0}) {
        const int x = int(chart.XOf(t)) + 1;
        const int top = int(chart.YOf(560)) + 2;
        QVERIFY2(countIn(s, Spike, QRect(x - 1, top, 3, int(chart.PlotBottom()) - top - 1)) > 0, qPrintable(QString::number(t)));
    }
    QCOMPARE(countIn(s, Spike, QRect(int(chart.XOf(25)), 0, int(chart.XOf(35) - chart.XOf(25)), 60)), 0);
    // The mean's line where the mean stands, its band from 20 s on only.
    const int y = qRound(chart.YOf(150));
    QVERIFY(countIn(s, MeanLine, QRect(int(chart.XOf(45)), y - 2, 20, 5)) > 10);
    QVERIFY(countIn(s, MeanLine, QRect(int(chart.XOf(5)), y - 2, 20, 5)) > 10);
    const int bandTop = qRound(chart.YOf(210)) + 1;
    const QRgb band = qRgb(200, 215, 255) & 0xFFFFFF;
    QVERIFY(countIn(s, band, QRect(int(chart.XOf(50)), bandTop, 3, y - 2 - bandTop)) > 0);
    QCOMPARE(countIn(s, band, QRect(int(chart.XOf(5)), 0, int(chart.XOf(15) - chart.XOf(5)), 60)), 0);
    // The prediction dashed across the plot, or nowhere.
    const int dashes = countIn(s, Prediction, QRect(0, 0, 300, 60));
    if (predicted) {
        const int py = qRound(chart.YOf(140));
        // Two pixels wide, broken: well short of a solid line's 300 pixels over these 150.
        const int shown = countIn(s, Prediction, QRect(int(chart.PlotLeft()), py - 1, 150, 3));
        QVERIFY2(shown > 80 && shown < 250, qPrintable(QString::number(shown)));
    } else {
        QCOMPARE(dashes, 0);
    }
    // The force now: a bar at the right edge as high as the current force.
    const int barHeight = countIn(s, NowBar, QRect(295, 0, 1, 60));
    QVERIFY(std::abs(barHeight - int(chart.PlotBottom() - chart.YOf(r.current))) <= 2);
}

void tst_ForceDisplays::chartScrollsAndKeepsItsScale()
{
    ImageSurface s(300, 60, ImageSurface::ScaleMode::Pixels);
    ForceChart chart;
    ForceHistory h = aMinute();
    ForceChart::Reading r;
    r.clock = 60;
    r.mean = -150;
    chart.Draw(s, h, r);
    const double scale = chart.FullScale();
    const float x40 = chart.XOf(40);
    // Thirty seconds later the strike at 40 s stands half a chart to the left.
    r.clock = 90;
    chart.Draw(s, h, r);
    QVERIFY(std::fabs((x40 - chart.XOf(40)) - (chart.PlotRight() - chart.PlotLeft()) / 2) < 0.5);
    QCOMPARE(chart.FullScale(), scale);
    // With nothing left to show but the mean, the scale comes down to it.
    r.clock = 200;
    chart.Draw(s, h, r);
    QVERIFY(chart.FullScale() < scale && chart.FullScale() >= 150);
    // Cleared, with nothing at all: a round hundred.
    chart.Reset();
    chart.Draw(s, ForceHistory(), ForceChart::Reading());
    QCOMPARE(chart.FullScale(), ForceChart::EmptyScale);
}

void tst_ForceDisplays::arrowFollowsTheNetForce_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::newRow("up, as the top wall pushes") << 0.0 << -140.0;
    QTest::newRow("to the right") << 60.0 << 0.0;
    QTest::newRow("down and to the left") << -30.0 << 40.0;
}

void tst_ForceDisplays::arrowFollowsTheNetForce()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    ImageSurface s(240, 150, ImageSurface::ScaleMode::Pixels);
    DriftDisplay d;
    d.Draw(s, fx, fy, 0, 0);
    const QPointF along = d.ArrowTip() - d.ArrowBase();
    const double length = std::hypot(along.x(), along.y());
    QVERIFY(length > 5);
    // Along the force: the picture's y grows downwards, like the vertical force.
    QVERIFY2(std::fabs(along.x() / length - fx / std::hypot(fx, fy)) < 0.02, qPrintable(QString::number(along.x())));
    QVERIFY(std::fabs(along.y() / length - fy / std::hypot(fx, fy)) < 0.02);
    QVERIFY(countIn(s, qRgb(200, 0, 0) & 0xFFFFFF, QRect(0, 0, 120, 150)) > 10);
    // A weaker force, a shorter arrow in proportion, against the same ring.
    d.Draw(s, 0.6 * fx, 0.6 * fy, 0, 0);
    const QPointF weaker = d.ArrowTip() - d.ArrowBase();
    QVERIFY(std::fabs(std::hypot(weaker.x(), weaker.y()) - 0.6 * length) < 0.5);
    // No force yet: no arrow.
    d.Draw(s, std::nullopt, std::nullopt, 0, 0);
    QCOMPARE(d.ArrowTip(), d.ArrowBase());
}

void tst_ForceDisplays::pathAndDistance()
{
    DriftDisplay d;
    // Rising steadily and wobbling sideways: the path keeps every point it is given, until
    // full, then half of them.
    for (int k = 1; k <= 1000; ++k)
        d.Record(20 * std::sin(k / 50.0), -10.0 * k);
    QVERIFY(d.PathLength() <= DriftDisplay::PathCapacity && d.PathLength() > DriftDisplay::PathCapacity / 2);
    ImageSurface s(240, 150, ImageSurface::ScaleMode::Pixels);
    d.Draw(s, 0, -140, 20 * std::sin(20.0), -10000);
    const QRgb path = qRgb(0, 40, 200) & 0xFFFFFF;
    QVERIFY(countIn(s, path, QRect(120, 0, 120, 110)) > 40);
    QCOMPARE(countIn(s, path, QRect(0, 0, 110, 110)), 0);
    // In squares of the grid, 200 twips each: 10 000 twips up is 50 squares.
    QCOMPARE(DriftDisplay::VerticalText(-10000), QString("50.0 squares up"));
    QCOMPARE(DriftDisplay::VerticalText(300), QString("1.50 squares down"));
    QCOMPARE(DriftDisplay::HorizontalText(-246), QString("1.23 to the left"));
    QCOMPARE(DriftDisplay::HorizontalText(0), QString("0 to the right"));
    d.Clear();
    QCOMPARE(d.PathLength(), size_t(0));
}

QTEST_MAIN(tst_ForceDisplays)
#include "tst_forcedisplays.moc"

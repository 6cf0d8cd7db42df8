// The Microscopic View's two force bars and its grid without the window: each picture is drawn
// again only when the latest tick would show something else on it, or something else drew on it.
#include "core/microview/MacroIndicators.h"
#include "core/microview/WallForceStats.h"
#include "core/surface/ImageSurface.h"

#include <QtTest>

class tst_MacroIndicators : public QObject {
    Q_OBJECT
private slots:
    void drawsOnlyWhatWouldChange_data();
    void drawsOnlyWhatWouldChange();
};

namespace {
enum Change { Nothing, DrawnOnBarX, DrawnOnGrid, GridMoved, GrowingTotal };
}

void tst_MacroIndicators::drawsOnlyWhatWouldChange_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("barX");
    QTest::addColumn<bool>("barY");
    QTest::addColumn<bool>("grid");
    QTest::newRow("the same tick again") << int(Nothing) << false << false << false;
    QTest::newRow("something drew on the horizontal bar") << int(DrawnOnBarX) << true << false << false;
    QTest::newRow("something drew on the grid") << int(DrawnOnGrid) << false << false << true;
    QTest::newRow("the grid was moved") << int(GridMoved) << false << false << true;
    // Twice the running total is the bar's scale: a growing total keeps its bar at a quarter.
    QTest::newRow("a growing total") << int(GrowingTotal) << false << false << true;
}

void tst_MacroIndicators::drawsOnlyWhatWouldChange()
{
    QFETCH(int, change);
    QFETCH(bool, barX);
    QFETCH(bool, barY);
    QFETCH(bool, grid);
    ImageSurface x(120, 12, ImageSurface::ScaleMode::Pixels), y(12, 120, ImageSurface::ScaleMode::Pixels);
    ImageSurface g(200, 200);
    WallForceStats stats;
    stats.setMaxFx(1.0f);
    stats.setMaxFy(1.0f);
    stats.AddSnapshot(-10, 30, -90, 0);
    MacroIndicators indicators;
    indicators.Show(stats, x, y, g);
    QVERIFY(x.figureCount() > 0 && y.figureCount() > 0 && g.figureCount() > 0);
    const QImage shownX = x.image(), shownY = y.image();
    const std::array<QPoint, 4> corners = {indicators.SquarePoints(0), indicators.SquarePoints(1),
                                           indicators.SquarePoints(2), indicators.SquarePoints(3)};

    switch (change) {
    case DrawnOnBarX:
        x.PSet(1, 1, RGB(0, 0, 255));
        break;
    case DrawnOnGrid:
        g.Cls();
        break;
    case GridMoved:
        stats.setGridOffsetX(stats.GridOffsetX() + 50);
        break;
    case GrowingTotal:
        stats.AddSnapshot(-10, 30, -90, 0);
        break;
    default: break;
    }
    const long before[3] = {x.figureCount(), y.figureCount(), g.figureCount()};
    indicators.Show(stats, x, y, g);
    QCOMPARE(x.figureCount() != before[0], barX);
    QCOMPARE(y.figureCount() != before[1], barY);
    QCOMPARE(g.figureCount() != before[2], grid);
    // Whatever was drawn again shows what it showed; the corners are the vertical bar's, drawn last.
    QCOMPARE(x.image(), shownX);
    QCOMPARE(y.image(), shownY);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(indicators.SquarePoints(i), corners[size_t(i)]);
}

QTEST_GUILESS_MAIN(tst_MacroIndicators)
#include "tst_macroindicators.moc"

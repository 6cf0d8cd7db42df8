// A million snapshots of each kind of sample the microscopic view runs, without drawing: every
// position, velocity and sum stays finite, the molecules stay near their box, and the gas
// pushes only its own wall, outwards. The build makes one executable of this file for each
// wall (NIMBULO_SOAK_WALL 0, 1 or 2), so that the three soaks run side by side.
#include "core/model/Gas.h"
#include "core/model/GasSetup.h"
#include "core/model/SharedRandom.h"
#include "core/model/GasBox.h"

#include <QtTest>
#include <cmath>

namespace {

// The rows of a soak of one wall: 3 x 3 and 5 x 5 molecules, perturbation off and on.
void addSoakRows()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("perturbation");
    for (int size : {3, 5})
        for (bool perturbation : {false, true})
            QTest::addRow("%dx%d, perturbation %s", size, size, perturbation ? "on" : "off")
                << size << perturbation;
}

void soakSample(int wall, int size, bool perturbation)
{
    SharedRandom::seed(uint64_t(1000 + wall * 10 + size + (perturbation ? 1 : 0)));
    const float W = 3000, H = 3000;
    const GasBox box(W, H);
    Gas g;
    GasSetup setup;
    setup.Perturbation = perturbation;
    setup.Columns = int16_t(size);
    setup.Rows = int16_t(size);
    const float wc = GasSetup::WallCoordFor(int16_t(wall), box);
    setup.ApplyToBox(g, box, int16_t(wall));
    const int n = size * size;
    QCOMPARE(int(g.NoOfMolecules()), n);

    // The gas region, and how far outside it a molecule may stray before it is sent back:
    // a few steps' flight beyond an open side, less than a radius into the wall.
    const float x0 = wall == 0 ? wc : 0, x1 = wall == 1 ? wc : W;
    const float y0 = wall == 2 ? wc : 0, y1 = H;
    const float margin = 300;
    double left = 0, right = 0, up = 0, down = 0;
    float worstOutside = 0, worstSpeed = 0;
    bool finite = true;
    const int snapshots = 1000000;
    for (int s = 0; s < snapshots; ++s) {
        float sl = 0, sr = 0, su = 0, sd = 0;
        g.ShowNextSnapshot(sl, sr, su, sd);
        finite = finite && std::isfinite(sl) && std::isfinite(sr) && std::isfinite(su) && std::isfinite(sd);
        left += sl;
        right += sr;
        up += su;
        down += sd;
        if ((s & 63) != 0 && s != snapshots - 1)
            continue;
        for (int k = 1; k <= n; ++k) {
            const Particle& p = *g.Molecules(k);
            const float x = p.Xcoord(), y = p.Ycoord();
            finite = finite && std::isfinite(x) && std::isfinite(y) && std::isfinite(p.Vx())
                     && std::isfinite(p.Vy());
            const float outside = std::max({x0 - x, x - x1, y0 - y, y - y1, 0.0f});
            worstOutside = std::max(worstOutside, outside);
            worstSpeed = std::max({worstSpeed, std::fabs(p.Vx()), std::fabs(p.Vy())});
        }
        if (!finite)
            QFAIL(qPrintable(QString("not finite at snapshot %1").arg(s)));
    }
    QVERIFY2(worstOutside < margin, qPrintable(QString("strayed %1 outside").arg(worstOutside)));
    // The speed control keeps the molecules near the thermal speed of 294.
    QVERIFY2(worstSpeed < 2000, qPrintable(QString("speed %1").arg(worstSpeed)));

    // Only the sample's own wall is struck, and the gas pushes it outwards.
    QCOMPARE(down, 0.0);
    switch (wall) {
    case 0:
        QVERIFY(left / snapshots < 0);
        QCOMPARE(right, 0.0);
        QCOMPARE(up, 0.0);
        break;
    case 1:
        QVERIFY(right / snapshots > 0);
        QCOMPARE(left, 0.0);
        QCOMPARE(up, 0.0);
        break;
    default:
        QVERIFY(up / snapshots < 0);
        QCOMPARE(left, 0.0);
        QCOMPARE(right, 0.0);
        break;
    }
    qDebug("mean force %.2f %.2f %.2f, worst outside %.1f, worst speed %.1f", left / snapshots,
           right / snapshots, up / snapshots, double(worstOutside), double(worstSpeed));
}

} // namespace

class tst_GasSoak : public QObject {
    Q_OBJECT
private slots:
    void soak_data() { addSoakRows(); }
    void soak()
    {
        QFETCH(int, size);
        QFETCH(bool, perturbation);
        soakSample(NIMBULO_SOAK_WALL, size, perturbation);
    }
};

QTEST_GUILESS_MAIN(tst_GasSoak)
#include "tst_gassoak.moc"

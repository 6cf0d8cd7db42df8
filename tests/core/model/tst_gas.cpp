/*
 * Exercises a Gas sample through its public calls: the lattice it builds, its response to
 * temperature, pair collisions, wall sums and the pixels it leaves on a surface. Many tests build
 * through configure(), which applies GasSetup, then advance with snapshot() and compare molecules,
 * sums or images; the two collision tests set the sample up by hand so that just one pair matters.
 * Motion is checked on a NullSurface, pictures on an ImageSurface, mostly in XOR mode, where a
 * figure drawn twice vanishes. Random draws come from SharedRandom, seeded again before each test,
 * so results do not depend on which tests ran earlier.
 */
#include "core/model/Gas.h"
#include "core/model/GasSetup.h"
#include "core/support/NullSurface.h"
#include "core/model/SharedRandom.h"
#include "core/surface/ImageSurface.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <vector>

namespace {

// A sample with the microscopic view's start values but for its size; `warm` false leaves it
// at rest.
void configure(Gas& g, DrawingSurface* canvas, int wall, int columns, int rows, bool warm = true)
{
    // Settings go into GasSetup first, because ApplyTo is the step that hands them to the sample.
    // Columns and rows are narrowed to 16 bits here, so a test's larger int can change its value
    // on the way in.
    GasSetup setup;
    setup.Columns = int16_t(columns);
    setup.Rows = int16_t(rows);
    setup.AtRest = !warm;
    // The wall coordinate is derived from the canvas, so a null canvas has nothing to derive it
    // from and gets a fixed 1000 instead.
    setup.ApplyTo(g, canvas, int16_t(wall), canvas ? GasSetup::WallCoordFor(int16_t(wall), *canvas) : 1000.0f);
}

// Four different nonzero starts tell three mistakes apart: a sum that is overwritten instead of
// added to, one that is reset to zero, and two that are swapped.
struct Sums {
    float left = 1, right = 2, up = 3, down = 4; // the step adds to what is there
};

// Each call begins with fresh Sums, so the result covers just these `times` snapshots and an
// untouched side reads 1, 2, 3 or 4. The sample itself goes on from where it was.
Sums snapshot(Gas& g, int times = 1)
{
    Sums s;
    for (int n = 0; n < times; ++n)
        g.ShowNextSnapshot(s.left, s.right, s.up, s.down);
    return s;
}

// Alpha is masked off, so just the red, green and blue parts are compared, and exactly. minY is
// only lowered and maxY only raised: the caller seeds them outside the image, such as 1000 and -1
// for 200 rows, and can pass the same pair to several calls to get the range over several colours.
// With no match they keep their seeds.
int countPixels(const QImage& image, QRgb colour, int* minY = nullptr, int* maxY = nullptr)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu)) {
                ++n;
                if (minY)
                    *minY = std::min(*minY, y);
                if (maxY)
                    *maxY = std::max(*maxY, y);
            }
    return n;
}

} // namespace

class tst_Gas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again for each data row, so every row
    // starts from the same random sequence and can be run alone.
    void init() { SharedRandom::seed(11); }

    void latticePositions_data();
    void latticePositions();
    void builtAtRestWithoutTemperature();
    void temperatureChange();
    void phaseStiffening_data();
    void phaseStiffening();
    void springsFollowThePhase_data();
    void springsFollowThePhase();
    void headOnCollision_data();
    void headOnCollision();
    void obliqueCollisionConserves();
    void wallImpulseSums_data();
    void wallImpulseSums();
    void emptySampleIsHarmless_data();
    void emptySampleIsHarmless();
    void largestSampleKeepsContacts();
    void observeMolecule();
    void observationSurvivesRebuild();
    void snapshotsKeepPictureExact_data();
    void snapshotsKeepPictureExact();
    void drawGasTopWall();
    void radiusChangeLeavesNoGhost();
    void trailsOffClears();
    void gridThroughAnchors();
};

// The sites divide the gas region evenly, with a full gap at both ends. With the left wall the
// region runs from 1000 to 3000, so three columns lie 2000 / 4 = 500 apart at 1500, 2000 and 2500,
// and three rows 3000 / 4 = 750 apart. Molecule 3 is column 1, row 3, hence (1500, 2250). With the
// top wall it is y that has the shorter region: molecule 8 is column 3, row 2, hence (2250, 2000).
void tst_Gas::latticePositions_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("site");
    // Box 3000 x 3000, 3 x 3 molecules; the wall at 1000 (left, top) or 2000 (right).
    QTest::newRow("left wall, molecule 1") << 0 << 1 << QPointF(1500, 750);
    QTest::newRow("left wall, molecule 3") << 0 << 3 << QPointF(1500, 2250);
    QTest::newRow("left wall, molecule 9") << 0 << 9 << QPointF(2500, 2250);
    QTest::newRow("right wall, molecule 1") << 1 << 1 << QPointF(500, 750);
    QTest::newRow("right wall, molecule 4") << 1 << 4 << QPointF(1000, 750);
    QTest::newRow("right wall, molecule 9") << 1 << 9 << QPointF(1500, 2250);
    QTest::newRow("top wall, molecule 1") << 2 << 1 << QPointF(750, 1500);
    QTest::newRow("top wall, molecule 3") << 2 << 3 << QPointF(750, 2500);
    QTest::newRow("top wall, molecule 8") << 2 << 8 << QPointF(2250, 2000);
}

void tst_Gas::latticePositions()
{
    QFETCH(int, wall);
    QFETCH(int, index);
    QFETCH(QPointF, site);
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, wall, 3, 3);
    QCOMPARE(g.NoOfMolecules(), int16_t(9));
    const Particle* p = g.Molecules(index);
    QVERIFY(p);
    QCOMPARE(p->OriginalXCenter(), float(site.x()));
    QCOMPARE(p->OriginalYCenter(), float(site.y()));
    QCOMPARE(p->XCenter(), p->OriginalXCenter());
    QCOMPARE(p->Xcoord(), p->OriginalXCenter());
    QCOMPARE(p->Ycoord(), p->OriginalYCenter());
    // Index = (column - 1) x rows + row.
    QCOMPARE((p->Column() - 1) * 3 + p->Row(), index);
    // Speed MaxV along each axis, in the direction the setters note.
    QCOMPARE(std::fabs(p->Vx()), 294.0f);
    QCOMPARE(std::fabs(p->Vy()), 294.0f);
    QCOMPARE(int(p->DirectionX()), p->Vx() > 0 ? 1 : -1);
    QCOMPARE(int(p->DirectionY()), p->Vy() > 0 ? 1 : -1);
    // The molecule holds the wall coordinate rounded to a whole number, so the expected value is
    // rounded the same way before the exact comparison.
    QCOMPARE(p->WallCoord(), std::nearbyint(GasSetup::WallCoordFor(int16_t(wall), canvas)));
    QCOMPARE(p->FluxProbability(), 1.0f);
    QCOMPARE(p->mass(), 10.0f);
    QCOMPARE(p->radius(), int16_t(70));
}

// At rest the direction is 0, a third value beside the 1 and -1 of a moving molecule.
void tst_Gas::builtAtRestWithoutTemperature()
{
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, 0, 2, 2, false);
    for (int k = 1; k <= 4; ++k) {
        const Particle* p = g.Molecules(k);
        QCOMPARE(p->Vx(), 0.0f);
        QCOMPARE(p->Vy(), 0.0f);
        QCOMPARE(p->DirectionX(), int16_t(0));
        QCOMPARE(p->DirectionY(), int16_t(0));
    }
}

void tst_Gas::temperatureChange()
{
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, 0, 3, 3);
    QCOMPARE(g.TemperatureChange(), int16_t(0));
    QCOMPARE(g.MaxV(), int16_t(294));
    // TemperatureChange() tells about the latest call alone: 1 after a lowering, 0 after a repeat
    // or a rise. The speed here is 294 x sqrt(292 / 293) = 293.50, just under the half, and comes
    // out as 293.
    g.setTemperature(292);
    QCOMPARE(g.TemperatureChange(), int16_t(1));
    QCOMPARE(g.MaxV(), int16_t(293));
    QCOMPARE(g.PreviousTemperature(), int16_t(292));
    // Each free molecule's speed of 294 lies within the band of the new thermal speed.
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(g.Molecules(k)->Vxmax(), 293.0f);
        QCOMPARE(std::fabs(g.Molecules(k)->Vx()), 293.0f);
        QCOMPARE(std::fabs(g.Molecules(k)->Vy()), 293.0f);
    }
    g.setTemperature(292);
    QCOMPARE(g.TemperatureChange(), int16_t(0));
    g.setTemperature(330);
    QCOMPARE(g.TemperatureChange(), int16_t(0));
    // The kinetic energy grows in proportion to the temperature, the speed as its root:
    // 294 x sqrt(330 / 293) = 312.01.
    QCOMPARE(g.MaxV(), int16_t(312));
    QCOMPARE(g.Molecules(1)->Vxmax(), 312.0f);
    // Four times the temperature, twice the speed; none at 0 K and below.
    g.setTemperature(1172);
    QCOMPARE(g.MaxV(), int16_t(588));
    g.setTemperature(0);
    QCOMPARE(g.MaxV(), int16_t(0));
    g.setTemperature(-5);
    QCOMPARE(g.MaxV(), int16_t(0));
    // The top of the 16-bit range keeps the thermal speed within it.
    g.setTemperature(32767);
    QCOMPARE(g.MaxV(), int16_t(3109));
}

// Each lowering that ends at a cold enough temperature adds 1 to the stiffness, up to a limit set
// by how cold it is: 5 near boiling, 50 near melting. In "three lowerings to boiling" the first
// step, from 293 to 210, is a lowering too but still too warm to count, so three arrivals at 200
// give 3. In "raising never softens" four arrivals at 110 give 4, and the closing 300 and 320 take
// neither the stiffness nor the flux value of 70 back.
void tst_Gas::phaseStiffening_data()
{
    QTest::addColumn<QList<int>>("temperatures");
    QTest::addColumn<int>("kapa");
    QTest::addColumn<float>("flux");
    auto alternate = [](int high, int low, int times) {
        QList<int> list;
        for (int i = 0; i < times; ++i)
            list << high << low;
        return list;
    };
    QTest::newRow("warm gas never stiffens") << alternate(330, 290, 20) << 0 << 1.0f;
    QTest::newRow("near boiling: up to 5") << alternate(202, 201, 12) << 5 << 1.0f;
    QTest::newRow("three lowerings to boiling") << alternate(210, 200, 3) << 3 << 70.0f;
    QTest::newRow("near melting: up to 50") << alternate(126, 125, 60) << 50 << 70.0f;
    QTest::newRow("liquid, then on to solid") << alternate(202, 201, 8) + alternate(130, 100, 60) << 50 << 90.0f;
    QTest::newRow("raising never softens") << alternate(300, 110, 4) + QList<int>{300, 320} << 4 << 70.0f;
    QTest::newRow("one lowering by any amount counts once") << QList<int>{330, 50} << 1 << 90.0f;
}

void tst_Gas::phaseStiffening()
{
    QFETCH(QList<int>, temperatures);
    QFETCH(int, kapa);
    QFETCH(float, flux);
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, 0, 2, 2);
    for (int t : temperatures)
        g.setTemperature(int16_t(t));
    QCOMPARE(int(g.MoleculesKapaX()), kapa);
    QCOMPARE(int(g.MoleculesKapaY()), kapa);
    for (int k = 1; k <= 4; ++k) {
        // The molecules keep their springs until the lattice is built again.
        QCOMPARE(g.Molecules(k)->KapaX(), 0.0f);
        // Unlike the springs, the flux probability reaches the existing molecules at once.
        QCOMPARE(g.Molecules(k)->FluxProbability(), flux);
    }
    // Destroying comes before building, and only the new molecules carry the stiffness that the
    // sample has gathered.
    g.DestroyMolecules();
    g.InitialiseParticles();
    QCOMPARE(g.Molecules(1)->KapaX(), float(kapa));
    QCOMPARE(g.Molecules(1)->KapaY(), float(kapa));
}

// down() lists each whole degree with both ends included, so nearly every step is a separate
// lowering and there are more than enough to reach the limit of 5 or 50. The rows that warm up
// again show the difference from phaseStiffening: the same rise now cuts 50 to 5 at 150 K and to 0
// at 300 K.
void tst_Gas::springsFollowThePhase_data()
{
    QTest::addColumn<QList<int>>("temperatures");
    QTest::addColumn<int>("kapa");
    auto down = [](int from, int to) {
        QList<int> list;
        for (int t = from; t >= to; --t)
            list << t;
        return list;
    };
    QTest::newRow("cooled into the liquid") << down(300, 150) << 5;
    QTest::newRow("cooled into the solid") << down(300, 50) << 50;
    QTest::newRow("solid warmed into the liquid: loosened") << down(300, 50) + QList<int>{150} << 5;
    QTest::newRow("solid warmed into the gas: free") << down(300, 50) + QList<int>{300} << 0;
    QTest::newRow("liquid warmed within its band keeps its springs") << down(300, 150) + QList<int>{202} << 5;
    QTest::newRow("warm gas stays free") << QList<int>{330, 290, 330} << 0;
}

void tst_Gas::springsFollowThePhase()
{
    QFETCH(QList<int>, temperatures);
    QFETCH(int, kapa);
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, 0, 2, 2);
    // This has to be on before the temperatures are set, since the springs are adjusted while
    // setTemperature runs.
    g.setSpringsFollowPhase(true);
    for (int t : temperatures)
        g.setTemperature(int16_t(t));
    QCOMPARE(int(g.MoleculesKapaX()), kapa);
    QCOMPARE(int(g.MoleculesKapaY()), kapa);
    // The molecules take the springs at once, without a new lattice.
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(g.Molecules(k)->KapaX(), float(kapa));
        QCOMPARE(g.Molecules(k)->KapaY(), float(kapa));
    }
    // Bound, each molecule comes back to its site within a few swings and stays near it;
    // free, it crosses the box.
    float farthest = 0;
    for (int s = 0; s < 3000; ++s) {
        snapshot(g);
        // The first 1000 snapshots let the molecules settle after the change of springs; only the
        // remaining 2000 count towards the farthest distance, which is measured along x alone.
        if (s < 1000)
            continue;
        for (int k = 1; k <= 4; ++k) {
            const Particle* p = g.Molecules(k);
            farthest = std::max(farthest, std::fabs(p->Xcoord() - p->OriginalXCenter()));
        }
    }
    // Only the stiffest and the free case have a bound. For a stiffness of 5 the distance is left
    // unchecked, and the row rests on the spring values compared above.
    if (kapa >= 50)
        QVERIFY2(farthest < 200, qPrintable(QString::number(farthest)));
    else if (kapa == 0)
        QVERIFY2(farthest > 500, qPrintable(QString::number(farthest)));
}

// The speeds follow from an elastic collision at 50 and -50. For masses 10 and 30 the first leaves
// at ((10 - 30) x 50 + 2 x 30 x -50) / 40 = -100 and the second at ((30 - 10) x -50 + 2 x 10 x 50)
// / 40 = 0.
void tst_Gas::headOnCollision_data()
{
    QTest::addColumn<float>("mass2");
    QTest::addColumn<float>("after1");
    QTest::addColumn<float>("after2");
    QTest::newRow("equal masses exchange") << 10.0f << -50.0f << 50.0f;
    QTest::newRow("heavier partner") << 30.0f << -100.0f << 0.0f;
}

void tst_Gas::headOnCollision()
{
    QFETCH(float, mass2);
    QFETCH(float, after1);
    QFETCH(float, after2);
    NullSurface canvas(3000, 3000);
    Gas g;
    g.setCanvas(&canvas);
    g.setWall(0);
    g.setWallCoord(-1000); // far away: only the pair matters
    g.setMoleculesMass(10);
    g.setRadius(70);
    g.setColumnsOfMolecules(1);
    g.setRowsOfMolecules(2);
    // Mass, radius, columns and rows are set before this call because the molecules are built from
    // them. The pointers taken next hold only as long as this lattice does.
    g.InitialiseParticles();
    Particle& a = *g.Molecules(1);
    Particle& b = *g.Molecules(2);
    b.setMass(mass2);
    // Centres 130 apart are closer than two radii, 2 x 70 = 140, so the pair is in contact before
    // the first snapshot. Equal y makes the collision purely horizontal.
    a.setXcoord(100);
    b.setXcoord(230);
    a.setYcoord(1500);
    b.setYcoord(1500);
    a.setVx(50);
    b.setVx(-50);
    a.setVy(0);
    b.setVy(0);

    // At rest in time, the pair overlaps at once and collides exactly once.
    g.setTimeStep(0);
    // With no time passing the overlap stays, so the second and third snapshots meet the same
    // contact again. The bit set by the first one is what stops them from turning the speeds back.
    for (int n = 0; n < 3; ++n) {
        snapshot(g);
        QVERIFY(std::fabs(a.Vx() - after1) < 0.01f);
        QVERIFY(std::fabs(b.Vx() - after2) < 0.01f);
        QVERIFY(std::fabs(a.Vy()) < 0.01f && std::fabs(b.Vy()) < 0.01f);
        // Partner k has bit k - 1, so partner 2 gives 1 << 1 = 2.
        QCOMPARE(a.CollisionInProgress(), 2.0); // bit of partner 2
    }
    const double momentum = double(a.mass()) * a.Vx() + double(b.mass()) * b.Vx();
    QVERIFY(std::fabs(momentum - (10.0 * 50 - mass2 * 50)) < 0.05);

    // Moving apart, the contact ends and its bit is cleared.
    g.setTimeStep(1);
    // The contact bit has to be cleared here, or the next approach would count as the old contact
    // and the pair would not collide.
    for (int n = 0; n < 3; ++n)
        snapshot(g);
    QCOMPARE(a.CollisionInProgress(), 0.0);
    // Sent towards each other again, they collide anew.
    a.setVx(50);
    b.setVx(-50);
    // The loop ends at the first snapshot that leaves the first molecule moving left. The count is
    // therefore 1 if that turn came with the partner's bit set within ten snapshots, and 0
    // otherwise.
    int collisions = 0;
    for (int n = 0; n < 10; ++n) {
        snapshot(g);
        if (a.Vx() < 0 && a.CollisionInProgress() == 2.0)
            ++collisions;
        if (a.Vx() < 0)
            break;
    }
    QCOMPARE(collisions, 1);
}

void tst_Gas::obliqueCollisionConserves()
{
    NullSurface canvas(3000, 3000);
    Gas g;
    g.setCanvas(&canvas);
    g.setWallCoord(-1000);
    g.setMoleculesMass(10);
    g.setRadius(70);
    g.setColumnsOfMolecules(2);
    g.setRowsOfMolecules(1);
    g.InitialiseParticles();
    Particle& a = *g.Molecules(1);
    Particle& b = *g.Molecules(2);
    // The centres are (100, 90) apart, a distance of 134.5, which is under the 140 of two radii,
    // so they touch at once. The partner takes 80 x 100 / 18100 of that vector, about (44.2,
    // 39.8), and the striker keeps about (35.8, -39.8). The squares of these four add up to 6400,
    // the 80 x 80 of the start.
    a.setXcoord(1000);
    a.setYcoord(1000);
    b.setXcoord(1100);
    b.setYcoord(1090);
    a.setVx(80);
    a.setVy(0);
    b.setVx(0);
    b.setVy(0);
    g.setTimeStep(0);
    snapshot(g);
    // Equal masses: the partner takes the component along the line of centres, the striker
    // keeps the one across it; momentum and energy are kept.
    QVERIFY(std::fabs(a.Vx() + b.Vx() - 80) < 0.01f);
    QVERIFY(std::fabs(a.Vy() + b.Vy()) < 0.01f);
    const double energy = a.Vx() * a.Vx() + a.Vy() * a.Vy() + b.Vx() * b.Vx() + b.Vy() * b.Vy();
    QVERIFY(std::fabs(energy - 6400) < 1);
    QVERIFY(std::fabs(b.Vx() * 90 - b.Vy() * 100) < 0.5); // along (100, 90)
    QVERIFY(std::fabs(a.Vx() * 100 + a.Vy() * 90) < 0.5);   // across it
}

// The size 600 is twice the speed of 300 given to the molecule, as for a full reversal. Its sign
// is the outward direction: negative for left and up, positive for right.
void tst_Gas::wallImpulseSums_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    QTest::addColumn<float>("up");
    QTest::newRow("left wall adds to the left sum") << 0 << -600.0f << 0.0f << 0.0f;
    QTest::newRow("right wall adds to the right sum") << 1 << 0.0f << 600.0f << 0.0f;
    QTest::newRow("top wall adds to the upper sum") << 2 << 0.0f << 0.0f << -600.0f;
}

void tst_Gas::wallImpulseSums()
{
    QFETCH(int, wall);
    QFETCH(float, left);
    QFETCH(float, right);
    QFETCH(float, up);
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, wall, 3, 3, false); // at rest: only the one molecule moves
    // With a radius of 70, a centre 75 from the wall leaves a gap of 5, which the speed of 300
    // closes within the first snapshot. The neighbours stand still and too far away to be touched.
    Particle& p = *g.Molecules(5);
    const float wc = std::nearbyint(GasSetup::WallCoordFor(int16_t(wall), canvas));
    if (wall == 2) {
        p.setYcoord(wc + 75);
        p.setVy(-300);
    } else {
        p.setXcoord(wall == 0 ? wc + 75 : wc - 75);
        p.setVx(wall == 0 ? -300 : 300);
    }
    Sums s = snapshot(g);
    QCOMPARE(s.left, 1 + left);
    QCOMPARE(s.right, 2 + right);
    QCOMPARE(s.up, 3 + up);
    QCOMPARE(s.down, 4.0f);

    // A warm sample running on strikes only its own wall, and pushes it outwards.
    Gas warm;
    configure(warm, &canvas, wall, 3, 3);
    s = snapshot(warm, 3000);
    QCOMPARE(s.down, 4.0f);
    QVERIFY(wall == 0 ? s.left < 0 : s.left == 1);
    QVERIFY(wall == 1 ? s.right > 2 : s.right == 2);
    QVERIFY(wall == 2 ? s.up < 3 : s.up == 3);
}

// Each row reaches the empty state by another way. Since -3 x -3 = 9 looks like a valid count, the
// signs have to be judged one by one. 300 x 300 = 90000 does not fit in 16 bits and would wrap to
// 24464, so the product must not be trusted to a narrow type. 6 x 6 = 36 is past the 31 molecules
// that a sample may hold.
void tst_Gas::emptySampleIsHarmless_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("withCanvas");
    QTest::addColumn<bool>("destroy");
    QTest::newRow("never built") << 0 << 0 << true << false;
    QTest::newRow("rows but no columns") << 3 << 0 << true << false;
    QTest::newRow("no canvas") << 3 << 3 << false << false;
    QTest::newRow("destroyed, then more rows") << 3 << 3 << true << true;
    QTest::newRow("more than 31 molecules") << 6 << 6 << true << false;
    QTest::newRow("negative rows and columns") << -3 << -3 << true << false;
    QTest::newRow("beyond 16 bits") << 300 << 300 << true << false;
}

void tst_Gas::emptySampleIsHarmless()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, withCanvas);
    QFETCH(bool, destroy);
    ImageSurface canvas(100, 100);
    Gas g;
    configure(g, withCanvas ? &canvas : nullptr, 0, columns, rows);
    if (destroy) {
        g.DestroyMolecules();
        // The row count now differs from that of the destroyed lattice, and nothing is built
        // again, so a walk that relied on rows times columns would reach for molecules that are
        // gone.
        g.setRowsOfMolecules(5);
    }
    QVERIFY(!g.Molecules(1));
    for (int n = 0; n < 3; ++n) {
        const Sums s = snapshot(g);
        QCOMPARE(s.left, 1.0f);
        QCOMPARE(s.right, 2.0f);
        QCOMPARE(s.up, 3.0f);
        QCOMPARE(s.down, 4.0f);
    }
    // Every walk over the molecules finds none and does nothing harmful.
    g.setRadius(20);
    g.setMoleculesMass(0);
    g.setMoleculesKapaX(3);
    g.setLatticeKapaY(2);
    g.setTemperature(150);
    g.setRandomDrawColor(true);
    // Observation singles out molecule 1, which does not exist here.
    g.setObserveSingleMolecule(true);
    g.setLeaveTrail(true);
    // Turning trails off redraws the picture, so this goes through the drawing path of an empty
    // sample as well.
    g.setLeaveTrail(false);
    g.setObserveSingleMolecule(false);
    g.setGridOn(true);
    g.DrawGas();
    QVERIFY(!g.Molecules(1));
}

// 31 is the largest count accepted. Sites 62.5 apart with contact at 140 mean that next neighbours
// and those after them (125) overlap, so many contacts are held at the same time.
void tst_Gas::largestSampleKeepsContacts()
{
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, 0, 31, 1);
    QCOMPARE(g.NoOfMolecules(), int16_t(31));
    // Sites 2000 / 32 apart with radius 70: every neighbour touches from the start.
    snapshot(g);
    // A contact is noted only on the molecule with the lower index, so 30 can have just partner
    // 31, whose bit 30 is the highest one in use.
    const uint32_t bits30 = uint32_t(g.Molecules(30)->CollisionInProgress());
    QVERIFY(bits30 & (1u << 30)); // partner 31
    QVERIFY(uint32_t(g.Molecules(1)->CollisionInProgress()) & (1u << 1));
    QCOMPARE(g.Molecules(31)->CollisionInProgress(), 0.0); // no later partner
    for (int n = 0; n < 2000; ++n)
        snapshot(g);
    for (int k = 1; k <= 31; ++k) {
        const Particle& p = *g.Molecules(k);
        QVERIFY(std::isfinite(p.Xcoord()) && std::isfinite(p.Vx()) && std::isfinite(p.Vy()));
    }

    // Masses of 0 would divide by zero in a collision: such a pair collides as equal masses.
    g.setMoleculesMass(0);
    for (int n = 0; n < 2000; ++n)
        snapshot(g);
    for (int k = 1; k <= 31; ++k)
        QVERIFY(std::isfinite(g.Molecules(k)->Vx()) && std::isfinite(g.Molecules(k)->Vy()));
}

void tst_Gas::observeMolecule()
{
    ImageSurface canvas(200, 200);
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, 0, 3, 3);
    g.setRandomDrawColor(true);
    g.setFilledMolecules(true);
    g.setLeaveTrail(true);
    QVERIFY(g.Molecules(2)->color() != RGB(255, 0, 0));

    // Observing saves the three drawing options and switches them off for the sample, then gives
    // molecule 1 its own look and trail. That is why the sample reports no trails while molecule 1
    // has one.
    g.setObserveSingleMolecule(true);
    QCOMPARE(g.MoleculeObserved(), int16_t(1));
    QVERIFY(!g.RandomDrawColor() && !g.FilledMolecules() && !g.LeaveTrail());
    QVERIFY(g.SavedRandomDrawColor() && g.SavedFilledMolecules() && g.SavedLeaveTrail());
    QCOMPARE(g.Molecules(1)->color(), RGB(0, 0, 255));
    QCOMPARE(g.Molecules(1)->FillStyle(), int16_t(0));
    QVERIFY(g.Molecules(1)->LeaveTrail());
    for (int k = 2; k <= 9; ++k) {
        QCOMPARE(g.Molecules(k)->color(), RGB(255, 0, 0));
        QCOMPARE(g.Molecules(k)->FillStyle(), int16_t(1));
        QVERIFY(!g.Molecules(k)->LeaveTrail());
    }
    // The picture shows one solid blue molecule among red outlines.
    QVERIFY(countPixels(canvas.image(), qRgb(0, 0, 255)) > 20);
    QVERIFY(countPixels(canvas.image(), qRgb(255, 0, 0)) > 8 * 10);

    // While observing, trails reach only the observed molecule.
    g.setLeaveTrail(false);
    QVERIFY(!g.Molecules(1)->LeaveTrail());
    g.setLeaveTrail(true);
    QVERIFY(g.Molecules(1)->LeaveTrail());
    QVERIFY(!g.Molecules(2)->LeaveTrail());

    g.setObserveSingleMolecule(false);
    QVERIFY(g.RandomDrawColor() && g.FilledMolecules() && g.LeaveTrail());
    int red = 0;
    for (int k = 1; k <= 9; ++k) {
        // A random colour may happen to be red, so the test asks only that not all nine are.
        red += g.Molecules(k)->color() == RGB(255, 0, 0);
        QCOMPARE(g.Molecules(k)->FillStyle(), int16_t(0));
        QVERIFY(g.Molecules(k)->LeaveTrail());
    }
    QVERIFY(red < 9); // random colours again, new ones
    QCOMPARE(countPixels(canvas.image(), qRgb(0, 0, 255)) > 20, false);
}

void tst_Gas::observationSurvivesRebuild()
{
    NullSurface canvas(3000, 3000);
    Gas g;
    configure(g, &canvas, 1, 3, 3);
    g.setFilledMolecules(true);
    g.setObserveSingleMolecule(true);
    // New rows while observing rebuild the lattice, which observes molecule 1 again.
    g.DestroyMolecules();
    // The lattice is destroyed before the row count changes and built after it. With 3 columns of
    // 4 rows, molecule 12 is the last one.
    g.setRowsOfMolecules(4);
    g.InitialiseParticles();
    QCOMPARE(g.Molecules(1)->color(), RGB(0, 0, 255));
    QCOMPARE(g.Molecules(12)->FillStyle(), int16_t(1));
    g.setObserveSingleMolecule(false);
    // The option saved when observation began must outlive the rebuild, and reach molecules that
    // did not exist when it was saved.
    QVERIFY(g.FilledMolecules());
    QCOMPARE(g.Molecules(12)->FillStyle(), int16_t(0));
}

void tst_Gas::snapshotsKeepPictureExact_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<bool>("bonds");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("filledRandom");
    QTest::addColumn<bool>("perturbation");
    QTest::newRow("left, plain") << 0 << false << false << false << false;
    QTest::newRow("right, bonds") << 1 << true << false << false << true;
    QTest::newRow("top, grid, solid random colours") << 2 << false << true << true << true;
    QTest::newRow("left, everything") << 0 << true << true << true << false;
}

// In XOR mode an erase is a second drawing of the same figure, so it works only if position,
// radius, colour and bonds are still those of the first. One mismatch in 400 snapshots would leave
// pixels behind.
void tst_Gas::snapshotsKeepPictureExact()
{
    QFETCH(int, wall);
    QFETCH(bool, bonds);
    QFETCH(bool, grid);
    QFETCH(bool, filledRandom);
    QFETCH(bool, perturbation);
    ImageSurface canvas(200, 200);
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, wall, 4, 4);
    g.setDrawCenterLine(bonds);
    g.setRandomDrawColor(filledRandom);
    g.setFilledMolecules(filledRandom);
    g.setPerturbation(perturbation);
    g.setGridOn(grid);
    snapshot(g, 400);
    // Erasing before each move and drawing after it leaves the same picture as drawing the
    // sample afresh where the molecules now are: no ghost, no hole.
    const QImage stepped = canvas.image().copy();
    g.DrawGas();
    QCOMPARE(stepped, canvas.image());
    QCOMPARE(canvas.DrawMode(), int16_t(DrawModeXor));
}

void tst_Gas::drawGasTopWall()
{
    ImageSurface canvas(200, 200); // 3000 x 3000 twips
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, 2, 3, 3);
    g.DrawGas();
    const QImage& image = canvas.image();
    // The top third grey, the wall a dark line at y = 1000 twips (rows 66 and 67), black over
    // the grey edge as well as on the white gas region.
    int greyTop = 1000, greyBottom = -1;
    QVERIFY(countPixels(image, qRgb(200, 200, 200), &greyTop, &greyBottom) > 200 * 60);
    QCOMPARE(greyTop, 0);
    QVERIFY(greyBottom <= 66);
    int darkTop = 1000, darkBottom = -1;
    // The XOR that turns white into black turns grey 200 into 200 ^ 255 = 55, so the wall line has
    // two colours where it overlaps the grey edge. Both counts widen the same row range, and the
    // order in which they run does not matter.
    const int dark = countPixels(image, qRgb(0, 0, 0), &darkTop, &darkBottom)
                     + countPixels(image, qRgb(55, 55, 55), &darkTop, &darkBottom);
    QVERIFY(dark >= 200);
    QVERIFY(darkTop >= 65 && darkBottom <= 68);
    int redTop = 1000, redBottom = -1;
    QVERIFY(countPixels(image, qRgb(255, 0, 0), &redTop, &redBottom) > 9 * 10);
    QVERIFY(redTop > 68);
}

void tst_Gas::radiusChangeLeavesNoGhost()
{
    ImageSurface canvas(200, 200);
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, 0, 3, 3);
    g.setDrawCenterLine(true);
    g.DrawGas();
    // The molecules are first moved off their sites, so the change of radius has to erase them and
    // their centre lines where they are now.
    snapshot(g, 20);
    // The old figures must be erased with the old radius before the new one is stored. Erasing
    // with 120 what was drawn with 70 would leave rings on the picture.
    g.setRadius(120);
    const QImage changed = canvas.image().copy();
    g.DrawGas();
    QCOMPARE(changed, canvas.image());
    QCOMPARE(g.Molecules(4)->radius(), int16_t(120));
}

void tst_Gas::trailsOffClears()
{
    ImageSurface canvas(200, 200);
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, 1, 3, 3);
    g.DrawGas();
    const QImage fresh = canvas.image().copy();
    g.setLeaveTrail(true); // keeps what is shown
    QCOMPARE(canvas.image(), fresh);
    snapshot(g, 50);
    const QImage withTrails = canvas.image().copy();
    // DrawGas() paints the sample without its past trail dots, which is how their presence is
    // shown.
    g.DrawGas();
    QVERIFY(withTrails != canvas.image()); // the dots are there
    // The redraw just above removed the dots, so new ones are needed for switching trails off to
    // have something to clear.
    snapshot(g, 5);
    g.setLeaveTrail(false);
    const QImage cleared = canvas.image().copy();
    g.DrawGas();
    QCOMPARE(cleared, canvas.image());
}

void tst_Gas::gridThroughAnchors()
{
    ImageSurface canvas(200, 200, ImageSurface::ScaleMode::Pixels);
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, 0, 3, 3); // wall at 66.67; sites at x 100, 133, 167 and y 50, 100, 150
    g.setGridOn(true);
    const QImage& image = canvas.image();
    auto black = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) == 0; };
    // Molecules sharing a column share one vertical line, from the top to the bottom.
    QVERIFY(black(100, 25) && black(100, 75) && black(100, 199));
    QVERIFY(black(150, 50) && black(190, 150)); // rows across the gas region
    // These points lie between the lines: x 117 is midway between the columns at 100 and 133, and
    // (150, 75) is between two columns and midway between the rows at 50 and 100.
    QVERIFY(!black(117, 25) && !black(150, 75));
    // The lines are lasting marks: the grid is back after a redraw.
    g.DrawGas();
    QVERIFY(black(100, 25) && black(190, 150));
}

// The guiless main starts no window system; the pictures are QImage pixels in memory and need
// none. The moc include below is required because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(tst_Gas)
#include "tst_gas.moc"

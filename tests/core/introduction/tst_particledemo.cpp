/*
 * Runs the demonstration of two kinds of molecules in a container on an image surface and checks
 * both the molecules' numbers and the pixels. A test fills the shared store, passes a set-up made
 * from it to Setup, then calls Start and repeated Step, with RemovePartition where the kinds are
 * to mix. Setup places and draws the molecules at rest; Step has an effect only between Start and
 * Stop. Drawing is in XOR mode, so a molecule is erased by drawing it again in the same place, and
 * several checks rest on that. The store and the random numbers are reset before each data row.
 */
#include "core/support/HostileFiles.h"

#include "core/introduction/Book.h"
#include "core/introduction/ParticleDemo.h"
#include "core/model/SharedRandom.h"
#include "core/shell/FilePath.h"
#include "core/shell/ParameterStore.h"
#include "core/surface/ImageSurface.h"

#include <QFile>
#include <QtTest>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const Color White = RGB(255, 255, 255);
const Color Green = RGB(0, 255, 0);
const Color Yellow = RGB(255, 255, 0);

// The Introduction's picture: 300 x 320 pixels of 15 twips, black, in XOR mode.
std::unique_ptr<ImageSurface> makeCanvas()
{
    auto s = std::make_unique<ImageSurface>(300, 320);
    s->setBackColor(0);
    s->setDrawMode(DrawModeXor);
    return s;
}

Color pixelAt(const ImageSurface& s, float x, float y)
{
    // A scale position can fall between pixels; floor picks the pixel that contains it. The colour
    // is rebuilt with RGB because QRgb orders its components differently.
    const QPointF d = s.toDevice(x, y);
    const QRgb p = s.image().pixel(int(std::floor(d.x())), int(std::floor(d.y())));
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

// The demonstration as the gas molecules dialog left the store, with the page's picture.
ParticleDemoSetUp stored(int page)
{
    ParticleDemoSetUp s = ParticleDemoSetUp::FromStore(Store());
    // The store holds no picture name, so it is taken from the page's entry in unit 2 of the book.
    // Tests that point Setup at a folder without that file thus get the plain background and a
    // reported problem.
    s.Picture = Book().Page(2, page).Picture;
    return s;
}

// Every molecule of each kind: how many stand left and right of the partition.
struct Census {
    // The first index is the kind as Side gives it, 0 or 1; the second is 0 for left and 1 for
    // right. A centre exactly on the partition counts as right.
    int kind[2][2] = {};
};
Census census(ParticleDemo& d)
{
    Census c;
    for (int k = 1; k <= d.NoOfMolecules(); ++k)
        ++c.kind[d.Side(k)][d.Molecules(k)->Xcoord() < ParticleDemo::Partition ? 0 : 1];
    return c;
}

} // namespace

class tst_ParticleDemo : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each of its data rows. Changes
    // to the store, the seed or the demonstration therefore never reach the next row, and a test
    // that sets its own seed replaces the 11.
    void init()
    {
        Store() = ParameterStore{};
        SetGasDefaults();
        SharedRandom::seed(11);
        canvas = makeCanvas();
        demo = std::make_unique<ParticleDemo>();
    }

    void placement_data();
    void placement();
    void latticeKeepsRowsAndHalves_data();
    void latticeKeepsRowsAndHalves();
    void latticeCounts_data();
    void latticeCounts();
    void refusesOtherPages();
    void coloursBySide();
    void partitionHolds_data();
    void partitionHolds();
    void mixingAfterRemoval_data();
    void mixingAfterRemoval();
    void stopHolds();
    void headOnPairExchangesOnce();
    void glancingCollisionAlongLineOfCentres();
    void oneCollisionPerContact();
    void liquidSurface_data();
    void liquidSurface();
    void pictureShown_data();
    void pictureShown();
    void badPicture_data();
    void badPicture();
    void pathJoining_data();
    void pathJoining();
    void withoutAPicture();
    void xorEraseLeavesBackground_data();
    void xorEraseLeavesBackground();

private:
    std::unique_ptr<ImageSurface> canvas;
    std::unique_ptr<ParticleDemo> demo;
    // Stays without files for the whole run. Given as the picture folder, it makes Setup fall back
    // to the plain background, which keeps pixel checks independent of the bitmaps.
    QTemporaryDir empty;
};

void tst_ParticleDemo::placement_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Rows one below the other from the top margin; columns side by side, each kind in its
    // half of the container with room for half the columns (1240 / 3 apart for 5 or 6).
    QTest::newRow("8: 6x5 first") << 8 << 6 << 5 << 1 << 1206.667 << 2293.75;
    // The left half runs from 1000 to 2240. Five columns need three places in it, 413.333 apart,
    // with half that distance to the wall: 1206.667, then 1620. Rows follow the same rule: six of
    // them on page 8 are 387.5 apart, so the first lies 193.75 below the margin of 2100, at
    // 2293.75.
    QTest::newRow("8: 6x5 row 1 column 2") << 8 << 6 << 5 << 2 << 1620.0 << 2293.75;
    QTest::newRow("8: 6x5 last") << 8 << 6 << 5 << 30 << 3273.333 << 4231.25;
    // Molecules are numbered row by row from 1, so row 3, column 1 of a five-column lattice is 2 *
    // 5 + 1 = 11. Page 6 has the lower top margin of 2600, which brings six rows to 304.167 apart.
    QTest::newRow("6: 6x5 row 3 column 1") << 6 << 6 << 5 << 11 << 1206.667 << 3360.417;
    QTest::newRow("6: 6x5 row 4 column 5") << 6 << 6 << 5 << 20 << 3273.333 << 3664.583;
    QTest::newRow("6: 5x5 row 2 column 4") << 6 << 5 << 5 << 9 << 2860.0 << 3147.5;
    QTest::newRow("6: 5x5 last") << 6 << 5 << 5 << 25 << 3273.333 << 4242.5;
    // An even number of columns: the partition falls between the two middle ones.
    QTest::newRow("8: 3x4 row 2 column 2") << 8 << 3 << 4 << 6 << 1930.0 << 3262.5;
    // With four columns a half holds two places 620 apart. The right half begins at 2240, so its
    // first place is 2240 + 310 = 2550, the mirror image of 1930.
    QTest::newRow("8: 3x4 row 2 column 3") << 8 << 3 << 4 << 7 << 2550.0 << 3262.5;
    // An odd number: the middle column's molecules take turns, row by row, at the innermost
    // place of the left half and of the right half.
    QTest::newRow("8: 6x5 row 1 middle column") << 8 << 6 << 5 << 3 << 2033.333 << 2293.75;
    // Molecule 8 is in the same column as molecule 3 but in an even row, so it goes to the right
    // half: 2240 + 206.667 = 2446.667.
    QTest::newRow("8: 6x5 row 2 middle column") << 8 << 6 << 5 << 8 << 2446.667 << 2681.25;
    // A single column is a middle column, and each half has one place at its centre: 1620 in the
    // left, 2860 in the right.
    QTest::newRow("6: 3x1 row 1") << 6 << 3 << 1 << 1 << 1620.0 << 2904.167;
    QTest::newRow("6: 3x1 row 2") << 6 << 3 << 1 << 2 << 2860.0 << 3512.5;
}

void tst_ParticleDemo::placement()
{
    QFETCH(int, page);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, k);
    QFETCH(double, x);
    QFETCH(double, y);
    Store().MoleculeRows = int16_t(rows);
    Store().MoleculeColumns = int16_t(columns);
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), empty.path(), stored(int16_t(page))));
    QCOMPARE(demo->NoOfMolecules(), int16_t(rows * columns));
    QCOMPARE(demo->TopMargin(), page == 6 ? 2600.0f : 2100.0f);
    QCOMPARE(demo->ContactDistance(), page == 6 ? 150.0f : 50.0f);
    Particle* p = demo->Molecules(k);
    QVERIFY(p);
    // The expected positions are rounded to three decimals, hence a tolerance instead of an exact
    // comparison.
    QVERIFY2(std::fabs(p->Xcoord() - x) < 0.01, qPrintable(QString::number(p->Xcoord())));
    QVERIFY2(std::fabs(p->Ycoord() - y) < 0.01, qPrintable(QString::number(p->Ycoord())));
    QCOMPARE(p->radius(), demo->MoleculeRadius());
    // Nothing moves before the run starts.
    QCOMPARE(p->Vx(), 0.0f);
    QCOMPARE(p->Vy(), 0.0f);
    // The markers come in pairs, left and right limit for the first kind and then for the second.
    // With the partition in place the pairs meet at 2240.
    QCOMPARE(demo->Marker(1), 1000.0f);
    QCOMPARE(demo->Marker(2), 2240.0f);
    QCOMPARE(demo->Marker(3), 2240.0f);
    QCOMPARE(demo->Marker(4), 3480.0f);
    QVERIFY(demo->MarkersOn());
    QVERIFY(!demo->Running());
}

void tst_ParticleDemo::latticeKeepsRowsAndHalves_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    for (int page : {6, 8})
        for (int rows = 1; rows <= 6; ++rows)
            for (int columns = 1; columns <= 5; ++columns)
                QTest::addRow("page %d, %dx%d", page, rows, columns) << page << rows << columns;
}

// What the dialog's "# of rows" and "# of columns" promise: as many rows one below the other
// and as many molecules side by side in each, every one whole in its kind's half, the kinds
// as near equal as the count allows, none touching another.
void tst_ParticleDemo::latticeKeepsRowsAndHalves()
{
    QFETCH(int, page);
    QFETCH(int, rows);
    QFETCH(int, columns);
    Store().MoleculeRows = int16_t(rows);
    Store().MoleculeColumns = int16_t(columns);
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), empty.path(), stored(int16_t(page))));
    QCOMPARE(int(demo->NoOfMolecules()), rows * columns);
    const float r = demo->MoleculeRadius();
    // Keyed by the exact float, so molecules of one row must have identical heights. The slightest
    // difference would open another key and make the number of rows wrong.
    QMap<float, QList<float>> byRow;
    int kinds[2] = {};
    for (int k = 1; k <= demo->NoOfMolecules(); ++k) {
        const Particle* p = demo->Molecules(k);
        const float x = p->Xcoord();
        byRow[p->Ycoord()] << x;
        ++kinds[demo->Side(k)];
        const QString where = QStringLiteral("molecule %1 at %2").arg(k).arg(x);
        if (demo->Side(k) == 0)
            QVERIFY2(x + r < ParticleDemo::Partition && x - r > ParticleDemo::LeftWall, qPrintable(where));
        else
            QVERIFY2(x - r > ParticleDemo::Partition && x + r < ParticleDemo::RightWall, qPrintable(where));
        // The comparisons are strict here, unlike those during a run: at the start no molecule may
        // even touch a wall, the partition or the surface.
        QVERIFY(p->Ycoord() - r > demo->TopMargin() && p->Ycoord() + r < ParticleDemo::Bottom);
        // Looking only at lower numbers compares each pair once and never a molecule with itself.
        for (int j = 1; j < k; ++j)
            QVERIFY(std::hypot(x - demo->Molecules(j)->Xcoord(), p->Ycoord() - demo->Molecules(j)->Ycoord())
                    > demo->ContactDistance());
    }
    QCOMPARE(byRow.size(), rows);
    for (const QList<float>& row : byRow)
        QCOMPARE(row.size(), columns);
    // Full columns divide evenly between the halves and a middle column alternates, so only an odd
    // number of rows leaves a difference of one. A 5 x 5 lattice gives 13 and 12.
    QVERIFY(std::abs(kinds[0] - kinds[1]) <= 1);
}

void tst_ParticleDemo::latticeCounts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("count");
    QTest::newRow("one molecule") << 1 << 1 << 1;
    QTest::newRow("no rows") << 0 << 5 << 0;
    QTest::newRow("no columns") << 6 << 0 << 0;
    // The product of -2 and -3 is 6, yet no molecule may appear: the factors have to be checked
    // before they are multiplied.
    QTest::newRow("negative rows") << -2 << -3 << 0;
    // 7 x 5 would be 35, more than the 30 places there are. In the next row the product is 90000,
    // which does not even fit the 16-bit type of the count.
    QTest::newRow("more than the array") << 7 << 5 << 30;
    QTest::newRow("far more") << 300 << 300 << 30;
}

void tst_ParticleDemo::latticeCounts()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, count);
    Store().MoleculeRows = int16_t(rows);
    Store().MoleculeColumns = int16_t(columns);
    QVERIFY(demo->Setup(8, canvas.get(), empty.path(), stored(8)));
    QCOMPARE(int(demo->NoOfMolecules()), count);
    // A number past the last molecule gives a null pointer. With a count of 0 this asks for
    // molecule 1, so an empty lattice has none to hand out.
    QVERIFY(!demo->Molecules(count + 1));
    demo->Start();
    // Stepping must also work with no molecules or with one, where there is no pair to collide.
    for (int i = 0; i < 200; ++i)
        demo->Step();
    for (int k = 1; k <= count; ++k) {
        const Particle* p = demo->Molecules(k);
        QVERIFY(p->Xcoord() >= ParticleDemo::LeftWall && p->Xcoord() <= ParticleDemo::RightWall);
        QVERIFY(p->Ycoord() >= demo->TopMargin() && p->Ycoord() <= ParticleDemo::Bottom);
    }
}

void tst_ParticleDemo::refusesOtherPages()
{
    QVERIFY(!demo->Setup(7, canvas.get(), empty.path(), stored(7)));
    // The refusal without a surface comes last, so the calls below run on a demonstration that has
    // nothing to draw on. They must do nothing, and the canvas must keep its pixels.
    QVERIFY(!demo->Setup(6, nullptr, empty.path(), stored(6)));
    QCOMPARE(demo->NoOfMolecules(), int16_t(0));
    const QImage before = canvas->image();
    demo->Start();
    demo->Step();
    demo->RemovePartition();
    demo->Redraw();
    demo->EraseMolecules();
    QCOMPARE(canvas->image(), before);
}

void tst_ParticleDemo::coloursBySide()
{
    // The store keeps colours as floats. A 24-bit colour fits the 24 bits of precision exactly, so
    // it comes back unchanged for the comparisons below.
    Store().MoleculeColor(1) = float(Green);
    Store().MoleculeColor(2) = float(Yellow);
    Store().MoleculeRows = 5;
    Store().MoleculeColumns = 5;
    QVERIFY(demo->Setup(8, canvas.get(), empty.path(), stored(8)));
    int first = 0;
    for (int k = 1; k <= demo->NoOfMolecules(); ++k) {
        Particle* p = demo->Molecules(k);
        const bool left = p->Xcoord() < ParticleDemo::Partition;
        QCOMPARE(demo->Side(k), int16_t(left ? 0 : 1));
        QCOMPARE(p->color(), left ? Green : Yellow);
        // Drawn in XOR on black: the molecule shows its own colour.
        QCOMPARE(pixelAt(*canvas, p->Xcoord(), p->Ycoord()), p->color());
        first += left;
    }
    // Two columns on each side and the middle column shared, three of its five to the first kind.
    QCOMPARE(first, 13);
}

void tst_ParticleDemo::partitionHolds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("seed");
    QTest::newRow("liquid") << 6 << 1;
    QTest::newRow("liquid, other seed") << 6 << 2;
    QTest::newRow("gas") << 8 << 1;
    QTest::newRow("gas, other seed") << 8 << 2;
}

void tst_ParticleDemo::partitionHolds()
{
    QFETCH(int, page);
    QFETCH(int, seed);
    // Replaces the seed from init, before Setup and Start, so that the whole run depends on this
    // row's seed.
    SharedRandom::seed(uint64_t(seed));
    Store().MoleculeRows = 5;
    Store().MoleculeColumns = 5; // a middle column shared by both kinds
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), empty.path(), stored(int16_t(page))));
    demo->Start();
    QVERIFY(demo->Running());
    const float r = demo->MoleculeRadius();
    // Molecules standing still would pass the wall checks as well; this flag makes sure that the
    // run really moved them.
    bool moved = false;
    // 30 seconds of ticks.
    for (int step = 0; step < 3000; ++step) {
        demo->Step();
        for (int k = 1; k <= demo->NoOfMolecules(); ++k) {
            const Particle* p = demo->Molecules(k);
            const float x = p->Xcoord(), y = p->Ycoord();
            // Whole molecules are checked, centre plus or minus radius, after each step. Touching
            // a wall is allowed, passing it by any amount is not, so a step must correct an
            // overshoot before it returns.
            if (demo->Side(k) == 0)
                QVERIFY2(x + r <= ParticleDemo::Partition && x - r >= ParticleDemo::LeftWall,
                         qPrintable(QStringLiteral("step %1 molecule %2 at %3").arg(step).arg(k).arg(x)));
            else
                QVERIFY2(x - r >= ParticleDemo::Partition && x + r <= ParticleDemo::RightWall,
                         qPrintable(QStringLiteral("step %1 molecule %2 at %3").arg(step).arg(k).arg(x)));
            QVERIFY(y - r >= demo->TopMargin() && y + r <= ParticleDemo::Bottom);
            QVERIFY(std::isfinite(p->Vx()) && std::isfinite(p->Vy()));
            moved = moved || p->Vx() != 0;
        }
    }
    QVERIFY(moved);
    const Census c = census(*demo);
    QCOMPARE(c.kind[0][1], 0);
    QCOMPARE(c.kind[1][0], 0);
}

void tst_ParticleDemo::mixingAfterRemoval_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("seed");
    QTest::newRow("liquid") << 6 << 3;
    QTest::newRow("liquid, other seed") << 6 << 4;
    QTest::newRow("gas") << 8 << 3;
    QTest::newRow("gas, other seed") << 8 << 4;
}

void tst_ParticleDemo::mixingAfterRemoval()
{
    QFETCH(int, page);
    QFETCH(int, seed);
    SharedRandom::seed(uint64_t(seed));
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), empty.path(), stored(int16_t(page))));
    // Pixels are 15 twips wide: 2240 / 15 = 149.33, so the partition line is looked for in column
    // 149. The rows keep two pixels away from the surface and the bottom, whose lines would add to
    // the count.
    const int column = int(ParticleDemo::Partition / 15);
    const int top = int(demo->TopMargin() / 15) + 2;
    const int bottom = int(ParticleDemo::Bottom / 15) - 2;
    auto whiteInColumn = [&] {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            n += canvas->image().pixel(column, y) == qRgb(255, 255, 255);
        return n;
    };
    // The line must be unbroken to begin with; otherwise finding no white after the removal would
    // prove little.
    QCOMPARE(whiteInColumn(), bottom - top + 1);
    demo->Start();
    for (int i = 0; i < 100; ++i)
        demo->Step();
    demo->RemovePartition();
    QVERIFY(!demo->MarkersOn());
    QCOMPARE(demo->Marker(1), 1000.0f);
    QCOMPARE(demo->Marker(2), 3480.0f);
    // Both pairs of markers now span the whole container, so the two kinds have the same limits.
    QCOMPARE(demo->Marker(3), 1000.0f);
    QCOMPARE(demo->Marker(4), 3480.0f);
    // The molecules have moved for 100 steps beside the line. White left in this column would be a
    // piece of the partition that was not erased.
    QCOMPARE(whiteInColumn(), 0);
    QVERIFY(demo->Running());
    // Five seconds of ticks at the fastest pace.
    for (int i = 0; i < 500; ++i)
        demo->Step();
    const Census c = census(*demo);
    // With 15 molecules of each kind, at least 3 have to be found on either side. The low bound
    // asks for mixing without demanding an even spread from a random run.
    for (int kind = 0; kind < 2; ++kind)
        for (int side = 0; side < 2; ++side)
            QVERIFY2(c.kind[kind][side] >= 3,
                     qPrintable(QStringLiteral("kind %1 side %2: %3").arg(kind).arg(side).arg(c.kind[kind][side])));
}

void tst_ParticleDemo::stopHolds()
{
    QVERIFY(demo->Setup(6, canvas.get(), empty.path(), stored(6)));
    demo->Step();
    QCOMPARE(demo->Molecules(1)->Vx(), 0.0f); // not started: nothing drawn, nothing moved
    demo->Start();
    for (int i = 0; i < 20; ++i)
        demo->Step();
    demo->Stop();
    QVERIFY(!demo->Running());
    const float x = demo->Molecules(1)->Xcoord(), y = demo->Molecules(1)->Ycoord();
    // Compared after further steps, so that a redraw which leaves the positions alone but changes
    // the pixels is noticed too.
    const QImage held = canvas->image();
    for (int i = 0; i < 20; ++i)
        demo->Step();
    QCOMPARE(demo->Molecules(1)->Xcoord(), x);
    QCOMPARE(demo->Molecules(1)->Ycoord(), y);
    QCOMPARE(canvas->image(), held);
}

void tst_ParticleDemo::headOnPairExchangesOnce()
{
    Store().MoleculeRows = 1;
    Store().MoleculeColumns = 2;
    QVERIFY(demo->Setup(6, canvas.get(), empty.path(), stored(6)));
    // Without this the pair would turn back at the partition and never meet.
    demo->RemovePartition();
    demo->Start();
    Particle* a = demo->Molecules(1);
    Particle* b = demo->Molecules(2);
    QCOMPARE(a->Ycoord(), b->Ycoord());
    // The two stand 1240 apart and close in by 32 a tick. After 34 ticks the gap is 152, after 35
    // it is 120, so the contact distance of 150 is first passed on tick 35. Equal masses meeting
    // head on simply exchange their velocities.
    a->setVx(20);
    a->setVy(0);
    b->setVx(-12);
    b->setVy(0);
    bool met = false;
    // They meet after some 34 ticks and part again long before either comes back from a wall.
    for (int i = 0; i < 80; ++i) {
        demo->Step();
        const float d = b->Xcoord() - a->Xcoord();
        if (!met && d <= 150) {
            met = true;
            QCOMPARE(a->Vx(), -12.0f);
            QCOMPARE(b->Vx(), 20.0f);
        }
        if (met && d <= 150) {
            // Still touching: no second collision turns them back into each other.
            QCOMPARE(a->Vx(), -12.0f);
            QCOMPARE(b->Vx(), 20.0f);
        }
        // The order from left to right must hold, so the two never pass through each other.
        QVERIFY(d > 0);
    }
    QVERIFY(met);
    // The line of centres is horizontal up to the 3.14159 the program takes for pi.
    QVERIFY(std::fabs(a->Vy()) < 1e-3f);
    QVERIFY(std::fabs(b->Vy()) < 1e-3f);
}

void tst_ParticleDemo::glancingCollisionAlongLineOfCentres()
{
    Store().MoleculeRows = 1;
    Store().MoleculeColumns = 2;
    QVERIFY(demo->Setup(6, canvas.get(), empty.path(), stored(6)));
    demo->RemovePartition();
    demo->Start();
    Particle* a = demo->Molecules(1);
    Particle* b = demo->Molecules(2);
    a->setXcoord(2000);
    a->setYcoord(3500);
    a->setVx(10);
    a->setVy(0);
    b->setXcoord(2100);
    b->setYcoord(3600);
    b->setVx(0);
    b->setVy(0);
    // Molecule a first moves to 2010, which makes the line of centres (-90, -100) with a length of
    // about 134.5. The velocities then come to about (5.52, -4.97) for a and (4.48, 4.97) for b.
    // The checks use the positions after the step, so they depend on the collision being worked
    // out after the move.
    demo->Step();
    // The line of centres where they met, from b towards a.
    const double nx = a->Xcoord() - b->Xcoord(), ny = a->Ycoord() - b->Ycoord();
    const double len = std::hypot(nx, ny);
    QVERIFY(len < 150);
    const double ux = nx / len, uy = ny / len;
    // Equal masses: a keeps only its motion across the line, b takes the part along it.
    QVERIFY(std::fabs(a->Vx() * ux + a->Vy() * uy) < 1e-4);
    // The cross product with the line's direction is 0 when b moves exactly along it. b was at
    // rest, so it can have gained no other motion.
    QVERIFY(std::fabs(b->Vx() * uy - b->Vy() * ux) < 1e-4);
    QVERIFY(std::fabs(a->Vx() + b->Vx() - 10) < 1e-4);
    QVERIFY(std::fabs(a->Vy() + b->Vy()) < 1e-4);
    const double energy = double(a->Vx()) * a->Vx() + double(a->Vy()) * a->Vy() + double(b->Vx()) * b->Vx()
        + double(b->Vy()) * b->Vy();
    // The speeds squared add up to 100 before the collision, from a's 10 alone, and must do so
    // afterwards.
    QVERIFY(std::fabs(energy - 100) < 1e-3);
    // b is pushed away from a.
    QVERIFY(b->Vx() > 0 && b->Vy() > 0);
}

void tst_ParticleDemo::oneCollisionPerContact()
{
    Store().MoleculeRows = 1;
    Store().MoleculeColumns = 2;
    QVERIFY(demo->Setup(6, canvas.get(), empty.path(), stored(6)));
    demo->RemovePartition();
    demo->Start();
    Particle* a = demo->Molecules(1);
    Particle* b = demo->Molecules(2);
    // Both molecules get the same height and no vertical speed, so a contact is purely horizontal
    // and shows in Vx alone.
    auto set = [](Particle* p, float x, float vx) {
        p->setXcoord(x);
        p->setYcoord(3500);
        p->setVx(vx);
        p->setVy(0);
    };
    // Touching while moving apart: left alone.
    set(a, 2000, -10);
    set(b, 2100, 10);
    demo->Step();
    QCOMPARE(a->Vx(), -10.0f);
    QCOMPARE(b->Vx(), 10.0f);
    demo->Step();
    demo->Step();
    // The gap goes from 100 through 120 and 140 to 160. It has to pass 150 here, so that the
    // contact is over and the next one counts as new.
    QVERIFY(b->Xcoord() - a->Xcoord() > 150);

    // Touching while closing in: they collide.
    set(a, 2000, 10);
    set(b, 2100, -10);
    demo->Step();
    QCOMPARE(a->Vx(), -10.0f);
    QCOMPARE(b->Vx(), 10.0f);
    // Turned towards each other again within the same contact: no second collision, so an
    // overlapping pair cannot lock together.
    a->setVx(5);
    b->setVx(-5);
    // The gap was 80 after the collision and shrinks to 70, so the pair is closing in while still
    // in contact. Closing in alone must therefore not trigger a collision; the contact has to be
    // remembered between steps.
    demo->Step();
    QVERIFY(b->Xcoord() - a->Xcoord() <= 150);
    QCOMPARE(a->Vx(), 5.0f);
    QCOMPARE(b->Vx(), -5.0f);
    // Once parted, the next contact is a collision again.
    a->setVx(-25);
    b->setVx(25);
    demo->Step();
    demo->Step();
    // At 25 each the gap grows from 70 to 120 and then to 170, which ends the contact. The
    // approach at 20 each brings it to 130, a fresh contact, and the velocities are exchanged
    // again.
    QVERIFY(b->Xcoord() - a->Xcoord() > 150);
    a->setVx(20);
    b->setVx(-20);
    demo->Step();
    QVERIFY(b->Xcoord() - a->Xcoord() <= 150);
    QCOMPARE(a->Vx(), -20.0f);
    QCOMPARE(b->Vx(), 20.0f);
}

void tst_ParticleDemo::liquidSurface_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("show");
    QTest::addColumn<bool>("line");
    // The store holds -1 for on and 0 for off. The gas page draws no surface line even when the
    // option is on.
    QTest::newRow("liquid, surface on") << 6 << -1 << true;
    QTest::newRow("liquid, surface off") << 6 << 0 << false;
    QTest::newRow("gas, surface on") << 8 << -1 << false;
}

void tst_ParticleDemo::liquidSurface()
{
    QFETCH(int, page);
    QFETCH(int, show);
    QFETCH(bool, line);
    Store().ShowLiquidSurface = int16_t(show);
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), empty.path(), stored(int16_t(page))));
    // The lambda resets and counts this anew on each call, so the number of white pixels is
    // compared with the number of places actually looked at.
    int across = 0;
    auto whiteAlongSurface = [&] {
        int n = 0;
        across = 0;
        // Beside the partition, whose marker line starts at the surface too.
        for (float x = 1100; x <= 3400; x += 15) {
            // With the partition at 2240 this leaves out the five samples from 2210 to 2270. Of
            // the 154 samples, 149 remain.
            if (std::fabs(x - ParticleDemo::Partition) <= 30)
                continue;
            ++across;
            n += pixelAt(*canvas, x, demo->TopMargin()) == White;
        }
        return n;
    };
    // Kept in a variable because across is set during the call. With the call inside the
    // comparison, across might be read before it was updated.
    int white = whiteAlongSurface();
    QVERIFY(across > 100);
    QCOMPARE(white, line ? across : 0);
    // It survives the partition's removal, and the molecules never cover it.
    demo->Start();
    for (int i = 0; i < 200; ++i)
        demo->Step();
    demo->RemovePartition();
    for (int i = 0; i < 200; ++i)
        demo->Step();
    white = whiteAlongSurface();
    QCOMPARE(white, line ? across : 0);
}

void tst_ParticleDemo::pictureShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("file");
    QTest::newRow("liquid") << 6 << "pot_t2.bmp";
    QTest::newRow("gas") << 8 << "pot_t1.bmp";
}

void tst_ParticleDemo::pictureShown()
{
    QFETCH(int, page);
    QFETCH(QString, file);
    const QString path = programFolder() + '/' + file;
    // Read here independently of the demonstration, as the reference for the pixels. Comparing
    // equal coordinates requires the picture to be shown unscaled from the top left corner.
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), programFolder(), stored(int16_t(page))));
    QCOMPARE(demo->PicturePath(), path);
    QCOMPARE(demo->PictureProblem(), QString());
    // Below the container, where nothing else is drawn, the picture shows as it is.
    for (int x = 0; x < 300; x += 7)
        for (int y = 300; y < 320; y += 3)
            QCOMPARE(canvas->image().pixel(x, y), picture.pixel(x, y) | 0xFF000000u);
}

void tst_ParticleDemo::badPicture_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("content"); // "missing", "folder", "pipe", "device", "loop", "huge", "huger", "empty", "garbage", "cut"
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << 8 << "missing" << "not found";
    QTest::newRow("a folder of that name") << 6 << "folder" << "it is a folder, not a file";
    QTest::newRow("a pipe of that name") << 8 << "pipe" << "it is a pipe, not a file";
    QTest::newRow("a device of that name") << 8 << "device" << "it is a device, not a file";
    QTest::newRow("a link that loops") << 6 << "loop" << "it is a link that leads back to itself";
    QTest::newRow("too large a picture") << 8 << "huge" << "it is 16000×16000 pixels, larger than the 4096×4096";
    // Beyond what the picture reader itself reads a size from.
    QTest::newRow("too large to read its size") << 8 << "huger" << "it is 20000×20000 pixels, larger than the 4096×4096";
    QTest::newRow("empty file") << 6 << "empty" << "empty";
    QTest::newRow("garbage") << 8 << "garbage" << "not a picture";
    // The first 40 bytes end within the headers of a bitmap, which take at least 54. The row after
    // it keeps half the file, so there the headers are whole and only pixels are lacking; the two
    // cases have different messages.
    QTest::newRow("header only") << 8 << "header" << "damaged";
    QTest::newRow("cut short") << 6 << "cut" << "cut short";
}

void tst_ParticleDemo::badPicture()
{
    QFETCH(int, page);
    QFETCH(QString, content);
    QFETCH(QString, reason);
    const QString file = page == 6 ? "pot_t2.bmp" : "pot_t1.bmp";
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    QFile good(programFolder() + '/' + file);
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray real = good.readAll();
    // The system calls below take the path as bytes in the file system's encoding, not as a
    // QString.
    const QByteArray name = QFile::encodeName(path);
    if (content == "folder") {
        QVERIFY(QDir(folder.path()).mkdir(file));
    } else if (content == "pipe") {
        // Opening a pipe for reading would wait for a writer that never comes, so Setup has to
        // recognise it without an ordinary blocking open.
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (content == "device") {
        // This device delivers zero bytes without end; reading it to the end would never finish.
        QCOMPARE(symlink("/dev/zero", name.constData()), 0);
    } else if (content == "loop") {
        // The link names itself as its target, so following it never arrives at a file.
        QCOMPARE(symlink(name.constData(), name.constData()), 0);
    } else if (content == "huge" || content == "huger") {
        const int side = content == "huge" ? 16000 : 20000;
        QVERIFY(HostileFiles::WriteLargeBitmap(path, side, side));
    } else if (content != "missing") {
        // Opening for writing already creates the file, and the "empty" case stops there. The
        // "missing" case skips this branch and creates nothing.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (content == "garbage")
            f.write(QByteArray(4000, 'x'));
        else if (content == "header")
            f.write(real.left(40));
        else if (content == "cut")
            f.write(real.left(real.size() / 2));
    }
    // A picture of an earlier page must not linger behind this one.
    QVERIFY(demo->Setup(8, canvas.get(), programFolder(), stored(8)));
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), folder.path(), stored(int16_t(page))));
    const QString message = demo->PictureProblem();
    // The message has to name the file, give the reason and say what is shown instead.
    QVERIFY2(message.contains(file) && message.contains(reason) && message.contains("plain background"),
             qPrintable(message));
    QCOMPARE(demo->NoOfMolecules(), int16_t(30));
    // The plain background: black outside the container.
    for (int x = 0; x < 300; x += 7) {
        // Row 5 lies above the container and row 310 below it, where remains of the picture shown
        // by the first Setup would be visible.
        QCOMPARE(canvas->image().pixel(x, 5), qRgb(0, 0, 0));
        QCOMPARE(canvas->image().pixel(x, 310), qRgb(0, 0, 0));
    }
    // A failed picture is reported but does not stop the demonstration: it starts, steps and loses
    // its partition as usual.
    demo->Start();
    for (int i = 0; i < 100; ++i)
        demo->Step();
    QVERIFY(demo->Running());
    demo->RemovePartition();
    demo->Step();
    QCOMPARE(canvas->image().pixel(150, 5), qRgb(0, 0, 0));
}

void tst_ParticleDemo::pathJoining_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("no separator") << "/opt/nimbulo" << "/opt/nimbulo/pot_t1.bmp";
    QTest::newRow("ends with one") << "/opt/nimbulo/" << "/opt/nimbulo/pot_t1.bmp";
    // A trailing backslash counts as a separator on every platform, so no slash is added after it.
    QTest::newRow("ends with a backslash") << "C:\\nimbulo\\" << "C:\\nimbulo\\pot_t1.bmp";
    QTest::newRow("root") << "/" << "/pot_t1.bmp";
}

void tst_ParticleDemo::pathJoining()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(JoinPath(folder, "pot_t1.bmp"), joined);
    // The result of Setup is true although the picture need not exist in the folder: the path that
    // was tried is kept whether or not it could be loaded.
    QVERIFY(demo->Setup(8, canvas.get(), folder, stored(8)));
    QCOMPARE(demo->PicturePath(), joined);
}

void tst_ParticleDemo::withoutAPicture()
{
    // A set-up that names no picture has the plain container and nothing to report, also after
    // a page that had its picture.
    QVERIFY(demo->Setup(8, canvas.get(), programFolder(), stored(8)));
    QVERIFY(demo->PicturePath().endsWith("pot_t1.bmp"));
    ParticleDemoSetUp plain = stored(8);
    // An empty name means that no picture is wanted. That differs from a file that cannot be
    // found, which leaves a problem to report.
    plain.Picture.clear();
    QVERIFY(demo->Setup(8, canvas.get(), programFolder(), plain));
    QVERIFY(demo->PictureProblem().isEmpty());
    QVERIFY(demo->PicturePath().isEmpty());
    QCOMPARE(pixelAt(*canvas, 1500, 100), RGB(0, 0, 0));
    // The container's grey edge is still drawn at its bottom, so only the picture is gone and not
    // the container.
    QCOMPARE(pixelAt(*canvas, 2000, ParticleDemo::Bottom), RGB(128, 128, 128));
}

void tst_ParticleDemo::xorEraseLeavesBackground_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("picture");
    QTest::newRow("liquid on its picture") << 6 << true;
    QTest::newRow("gas on its picture") << 8 << true;
    QTest::newRow("liquid, plain") << 6 << false;
    QTest::newRow("gas, plain") << 8 << false;
}

void tst_ParticleDemo::xorEraseLeavesBackground()
{
    QFETCH(int, page);
    QFETCH(bool, picture);
    Store().MoleculeRows = 5;
    const QString folder = picture ? programFolder() : empty.path();
    // The background with its markers and no molecule.
    QVERIFY(demo->Setup(int16_t(page), canvas.get(), folder, stored(int16_t(page))));
    // The picture before and after erasing gives two references: the starting position, and the
    // background with markers that must come back after a run.
    const QImage withMolecules = canvas->image();
    demo->EraseMolecules();
    const QImage background = canvas->image();
    QVERIFY(background != withMolecules);

    QVERIFY(demo->Setup(int16_t(page), canvas.get(), folder, stored(int16_t(page))));
    // The second Setup must repeat the first to the pixel. Otherwise the background recorded above
    // would not be valid for the run that follows.
    QCOMPARE(canvas->image(), withMolecules);
    demo->Start();
    for (int i = 0; i < 400; ++i)
        demo->Step();
    demo->Stop();
    // Shows that the run changed the picture, so the erasing below starts from new positions.
    QVERIFY(canvas->image() != withMolecules);
    demo->EraseMolecules();
    // XOR restores the background only if the last drawing is repeated at the same places, in the
    // same size and colours. One slip in 400 steps would leave stray pixels, on the picture as on
    // the plain background.
    QCOMPARE(canvas->image(), background);
}

QTEST_GUILESS_MAIN(tst_ParticleDemo)
#include "tst_particledemo.moc"

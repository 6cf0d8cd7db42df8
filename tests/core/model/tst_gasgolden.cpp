// Seeded runs of the three samples whose every molecule, wall sum and pixel must stay exactly
// as recorded: restructuring or speeding up the code may not change a single bit of them.
#include "core/model/Gas.h"
#include "core/model/GasSetup.h"
#include "core/model/GasBox.h"
#include "core/model/SharedRandom.h"
#include "core/surface/ImageSurface.h"

#include <QtTest>
#include <cstring>

namespace {

struct Fnv {
    uint32_t h = 2166136261u;
    void bytes(const void* p, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 16777619u;
        }
    }
    void add(float v) { bytes(&v, sizeof v); }
};

GasSetup fiveByFive(bool perturbation)
{
    GasSetup setup;
    setup.Perturbation = perturbation;
    setup.Columns = 5;
    setup.Rows = 5;
    return setup;
}

void configure(Gas& g, DrawingSurface* canvas, int wall, bool perturbation)
{
    fiveByFive(perturbation).ApplyTo(g, *canvas, int16_t(wall));
}

uint32_t stateHash(const Gas& g, float sums[4])
{
    Fnv f;
    for (int k = 1; k <= g.NoOfMolecules(); ++k) {
        const Particle& p = *g.Molecules(k);
        f.add(p.Xcoord());
        f.add(p.Ycoord());
        f.add(p.Vx());
        f.add(p.Vy());
    }
    for (int i = 0; i < 4; ++i)
        f.add(sums[i]);
    return f.h;
}

} // namespace

class tst_GasGolden : public QObject {
    Q_OBJECT
private slots:
    void trajectory_data();
    void trajectory();
    void undrawnMovesAsDrawn_data();
    void undrawnMovesAsDrawn();
    void picture_data();
    void picture();
};

void tst_GasGolden::trajectory_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<uint>("expected");
    QTest::newRow("left wall, 5x5, perturbation, 20000 snapshots") << 0 << 0x61375095u;
    QTest::newRow("right wall, 5x5, perturbation, 20000 snapshots") << 1 << 0xa05bfc57u;
    QTest::newRow("top wall, 5x5, perturbation, 20000 snapshots") << 2 << 0x1f983b4du;
}

void tst_GasGolden::trajectory()
{
    QFETCH(int, wall);
    QFETCH(uint, expected);
    SharedRandom::seed(uint64_t(4242 + wall));
    // Stepped without a surface: the molecules move as they do when drawn.
    const GasBox box(4530, 4290);
    Gas g;
    fiveByFive(true).ApplyToBox(g, box, int16_t(wall));
    float sums[4] = {0, 0, 0, 0};
    for (int s = 0; s < 20000; ++s)
        g.ShowNextSnapshot(sums[0], sums[1], sums[2], sums[3]);
    const uint32_t h = stateHash(g, sums);
    if (h != expected)
        qWarning("new hash 0x%08x", h);
    QCOMPARE(h, uint32_t(expected));
}

void tst_GasGolden::undrawnMovesAsDrawn_data()
{
    QTest::addColumn<int>("wall");
    for (int wall = 0; wall < 3; ++wall)
        QTest::addRow("wall %d, every option", wall) << wall;
}

// The same seeded sample drawn on a picture with every option and stepped in a box of the same
// scale with nothing drawn: the drawing takes nothing from the motion.
void tst_GasGolden::undrawnMovesAsDrawn()
{
    QFETCH(int, wall);
    ImageSurface picture(302, 286, ImageSurface::ScaleMode::Twips);
    picture.setBackColor(RGB(255, 255, 255));
    picture.setDrawMode(DrawModeXor);
    const GasBox box(picture.ScaleWidth(), picture.ScaleHeight());
    uint32_t hashes[2] = {};
    for (int drawn = 0; drawn < 2; ++drawn) {
        SharedRandom::seed(uint64_t(31 + wall));
        Gas g;
        if (drawn)
            fiveByFive(true).ApplyTo(g, picture, int16_t(wall));
        else
            fiveByFive(true).ApplyToBox(g, box, int16_t(wall));
        g.setFilledMolecules(true);
        g.setRandomDrawColor(true);
        g.setDrawCenterLine(true);
        g.setGridOn(true);
        g.DrawGas();
        g.setLeaveTrail(true);
        float sums[4] = {0, 0, 0, 0};
        for (int s = 0; s < 2000; ++s)
            g.ShowNextSnapshot(sums[0], sums[1], sums[2], sums[3]);
        hashes[drawn] = stateHash(g, sums);
    }
    QCOMPARE(hashes[0], hashes[1]);
    // The drawn run did draw: its molecules and trails are on the picture.
    const QImage img = picture.image();
    int drawnPixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            drawnPixels += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    QVERIFY(drawnPixels > 1000);
}

// Every drawing option on (trails, centre lines, grid, filled, random colours) or the start
// options, on a picture the size of the view's: the XOR picture after a seeded run.
void tst_GasGolden::picture_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<bool>("everyOption");
    QTest::addColumn<uint>("expected");
    const uint start[3] = {0x0597970fu, 0x6413a6c7u, 0xe5042fd1u};
    const uint every[3] = {0x5db0f55eu, 0xfe38ab06u, 0xd445ad18u};
    for (int wall = 0; wall < 3; ++wall) {
        QTest::addRow("wall %d, start options", wall) << wall << false << start[wall];
        QTest::addRow("wall %d, every option", wall) << wall << true << every[wall];
    }
}

void tst_GasGolden::picture()
{
    QFETCH(int, wall);
    QFETCH(bool, everyOption);
    QFETCH(uint, expected);
    SharedRandom::seed(uint64_t(777 + wall));
    ImageSurface canvas(302, 286, ImageSurface::ScaleMode::Twips);
    canvas.setBackColor(RGB(255, 255, 255));
    canvas.setDrawMode(DrawModeXor);
    Gas g;
    configure(g, &canvas, wall, everyOption);
    if (everyOption) {
        g.setFilledMolecules(true);
        g.setRandomDrawColor(true);
        g.setDrawCenterLine(true);
        g.setGridOn(true);
    }
    g.DrawGas();
    if (everyOption)
        g.setLeaveTrail(true);
    float sums[4] = {0, 0, 0, 0};
    for (int s = 0; s < 2000; ++s)
        g.ShowNextSnapshot(sums[0], sums[1], sums[2], sums[3]);
    const QImage img = canvas.image().convertToFormat(QImage::Format_RGB32);
    Fnv f;
    for (int y = 0; y < img.height(); ++y)
        f.bytes(img.constScanLine(y), size_t(img.width()) * 4);
    if (f.h != expected)
        qWarning("new hash 0x%08x", f.h);
    QCOMPARE(f.h, uint32_t(expected));
}

QTEST_GUILESS_MAIN(tst_GasGolden)
#include "tst_gasgolden.moc"

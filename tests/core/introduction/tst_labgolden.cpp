// The collision laboratory's run tables (every position, velocity and force of both bodies at
// every tick) and the particle demonstration's molecules after a seeded run must stay exactly
// as recorded.
#include "core/introduction/CollisionLab.h"
#include "core/introduction/ParticleDemo.h"
#include "core/support/NullSurface.h"
#include "core/model/SharedRandom.h"
#include "core/shell/ParameterStore.h"

#include <QtTest>
#include <cstring>

namespace {

// Folds the bytes of floats into a 32-bit FNV-1a hash: exclusive-or first, then a multiplication
// that wraps modulo 2^32. The bits are hashed, not the values, so the smallest change in rounding,
// a 0 that becomes -0, or another order of the add calls gives a different result.
struct Fnv {
    uint32_t h = 2166136261u;
    void add(float v)
    {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (unsigned char c : b) {
            h ^= c;
            h *= 16777619u;
        }
    }
};

} // namespace

class tst_LabGolden : public QObject {
    Q_OBJECT
private slots:
    void runTable_data();
    void runTable();
    void demonstration_data();
    void demonstration();
};

void tst_LabGolden::runTable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("oblique");
    QTest::addColumn<uint>("expected");
    // Indexed by the collision model. Pages 1 and 2 take their values from the same table, so the
    // default run must agree on both to the last bit.
    const uint defaults[3] = {0xcb2ae882u, 0x0ec0acb0u, 0x6b02037fu};
    const uint oblique[3] = {0x13c7c134u, 0x647f7ec3u, 0xf3221a03u};
    for (int page : {1, 2})
        for (int model = 0; model < 3; ++model)
            QTest::addRow("page %d, model %d, defaults", page, model) << page << model << false << defaults[model];
    for (int model = 0; model < 3; ++model)
        QTest::addRow("page 1, model %d, oblique", model) << 1 << model << true << oblique[model];
}

void tst_LabGolden::runTable()
{
    QFETCH(int, page);
    QFETCH(int, model);
    QFETCH(bool, oblique);
    QFETCH(uint, expected);
    // The store outlives a data row, so the defaults clear what an earlier row left. They must
    // come before the oblique changes, which they would otherwise overwrite.
    SetAllDefaults(RGB(0, 0, 0));
    ParameterStore& s = Store();
    s.CollisionModel = int16_t(model);
    if (oblique) {
        s.BodyY(2) = 12;
        s.BodyUy(1) = 10;
        s.BodyUy(2) = 0;
        s.BodyMass(2) = 7;
        s.BodyRadius(2) = 15;
    }
    CollisionLab lab;
    lab.setSetUp(CollisionSetUp::FromStore(s));
    lab.setPage(int16_t(page));
    // Starts at a value other than 0, so a prediction that never writes the code fails the
    // comparison.
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(int(code), 0);
    Fnv f;
    f.add(lab.ContactTime());
    f.add(lab.CollisionTimeStep());
    f.add(lab.LineAngle());
    // The run's own clock: dt added tick by tick up to twice the contact time, as the window does.
    float t = 0;
    int ticks = 0;
    // The cap of 1000 ends the loop even if the time step is 0 and t never advances.
    while (t < 2 * lab.ContactTime() && ticks < 1000) {
        t = t + lab.CollisionTimeStep();
        ++ticks;
        // Twelve values go in per tick. The nesting order is part of the recorded hash, so it
        // cannot be rearranged.
        for (int16_t kind = 1; kind <= 3; ++kind)
            for (int16_t b = 1; b <= 2; ++b)
                for (int16_t c = 1; c <= 2; ++c)
                    f.add(lab.EvaluateMotion(c, kind, b, t));
    }
    QVERIFY(ticks > 90);
    if (f.h != expected)
        qWarning("new hash 0x%08x", f.h);
    QCOMPARE(f.h, uint32_t(expected));
}

void tst_LabGolden::demonstration_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<uint>("expected");
    QTest::newRow("page 6, liquid, partition lifted") << 6 << 0x2c7a4077u;
    QTest::newRow("page 8, gas, partition lifted") << 8 << 0xe8219ddfu;
}

void tst_LabGolden::demonstration()
{
    QFETCH(int, page);
    QFETCH(uint, expected);
    SetAllDefaults(RGB(0, 0, 0));
    // Seeded before Setup, so that whatever the demonstration draws at random follows from 105 for
    // page 6 and 107 for page 8.
    SharedRandom::seed(uint64_t(99 + page));
    NullSurface canvas(4500, 4500);
    ParticleDemo demo;
    QVERIFY(demo.Setup(int16_t(page), &canvas, QString(), ParticleDemoSetUp::FromStore(Store())));
    demo.Start();
    for (int s = 0; s < 3000; ++s) {
        // The first 500 steps run with the partition in place; step 501 is the first without it.
        if (s == 500)
            demo.RemovePartition();
        demo.Step();
    }
    Fnv f;
    for (int k = 1; k <= demo.NoOfMolecules(); ++k) {
        const Particle& p = *demo.Molecules(k);
        f.add(p.Xcoord());
        f.add(p.Ycoord());
        f.add(p.Vx());
        f.add(p.Vy());
    }
    if (f.h != expected)
        qWarning("new hash 0x%08x", f.h);
    QCOMPARE(f.h, uint32_t(expected));
}

QTEST_GUILESS_MAIN(tst_LabGolden)
#include "tst_labgolden.moc"

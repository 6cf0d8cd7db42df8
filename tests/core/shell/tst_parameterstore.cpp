/*
 * Checks what the default-setting functions write into the one shared ParameterStore, and what
 * they leave alone. Each test may first put marker values into Store(), then calls SetAllDefaults,
 * SetCollisionDefaults or SetGasDefaults and reads the fields back. Colours are kept as floats and
 * go through StoredColor to be compared as ints.
 */
#include "core/shell/ParameterStore.h"

#include <QtTest>

class tst_ParameterStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so values left in the shared store
    // by one cannot reach the next.
    void init() { Store() = ParameterStore{}; }
    void zeroAtStart();
    void defaultColours_data();
    void defaultColours();
    void bodyDefaultsAndSwitches();
    void currentColoursSurviveDefaults();
    void gasDefaults();
};

void tst_ParameterStore::zeroAtStart()
{
    const ParameterStore& s = Store();
    QCOMPARE(s.BodyMass(1), int16_t(0));
    QCOMPARE(s.MoleculeRows, int16_t(0));
    QCOMPARE(s.ShowLiquidSurface, int16_t(0));
    QCOMPARE(s.CurrentPage, int16_t(0));
    QCOMPARE(s.BodyColor(2), 0.0f);
}

// Default colours are stored XORed with the background. Black, 0, leaves them as they are; white
// turns body 1's RGB(80, 255, 80) into RGB(175, 0, 175), since 255 ^ 80 = 175 and 255 ^ 255 = 0.
void tst_ParameterStore::defaultColours_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("body1");
    QTest::addColumn<int>("body2");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("force");
    QTest::newRow("black") << 0 << RGB(80, 255, 80) << RGB(255, 255, 80) << RGB(255, 255, 175) << RGB(255, 0, 0);
    QTest::newRow("white") << RGB(255, 255, 255) << RGB(175, 0, 175) << RGB(0, 0, 175) << RGB(0, 0, 80)
                           << RGB(0, 255, 255);
}

void tst_ParameterStore::defaultColours()
{
    QFETCH(int, background);
    QFETCH(int, body1);
    QFETCH(int, body2);
    QFETCH(int, velocity);
    QFETCH(int, force);
    SetAllDefaults(background);
    const ParameterStore& s = Store();
    QCOMPARE(StoredColor(s.DefaultBodyColor(1)), body1);
    QCOMPARE(StoredColor(s.DefaultBodyColor(2)), body2);
    QCOMPARE(StoredColor(s.DefaultVelocityColor), velocity);
    QCOMPARE(StoredColor(s.DefaultForceColor), force);
    // Shown against the background again, the velocity colour is pale yellow whatever it is.
    QCOMPARE(StoredColor(s.DefaultVelocityColor) ^ background, RGB(255, 255, 175));
    // A second XOR with the same background undoes the first, so this holds in both rows.
    QCOMPARE(StoredColor(s.DefaultBodyColor(2)) ^ background, RGB(255, 255, 80));
}

void tst_ParameterStore::bodyDefaultsAndSwitches()
{
    // Set to something other than zero first, so that a reset by the defaults would show below.
    Store().CollisionType1 = 1;
    Store().CurrentPage = 2;
    SetCollisionDefaults(0);
    const ParameterStore& s = Store();
    QCOMPARE(s.BodyMass(1), int16_t(10));
    QCOMPARE(s.BodyMass(2), int16_t(15));
    QCOMPARE(s.BodyRadius(1), 10.0f);
    QCOMPARE(s.BodyRadius(2), 10.0f);
    QCOMPARE(s.BodyX(2), 100.0f);
    QCOMPARE(s.BodyUx(1), 100.0f);
    QCOMPARE(s.BodyUx(2), 50.0f);
    QCOMPARE(s.BodyUy(1), 0.0f);
    QCOMPARE(s.ShowVelocities, int16_t(1));
    QCOMPARE(s.GraphForce, int16_t(1));
    QCOMPARE(s.ProportionalGraphs, int16_t(0));
    QCOMPARE(s.CollisionModel, int16_t(0));
    // Not the collision defaults' business.
    QCOMPARE(s.CollisionType1, int16_t(1));
    QCOMPARE(s.CurrentPage, int16_t(2));
    QCOMPARE(s.MoleculeRows, int16_t(0));
}

void tst_ParameterStore::currentColoursSurviveDefaults()
{
    // A float holds whole numbers exactly up to 16777216, so a 24-bit colour survives the
    // conversion.
    Store().BodyColor(1) = float(RGB(1, 2, 3));
    Store().VelocityColor = float(RGB(4, 5, 6));
    Store().ForceColor = float(RGB(7, 8, 9));
    SetAllDefaults(0);
    QCOMPARE(StoredColor(Store().BodyColor(1)), RGB(1, 2, 3));
    QCOMPARE(StoredColor(Store().VelocityColor), RGB(4, 5, 6));
    QCOMPARE(StoredColor(Store().ForceColor), RGB(7, 8, 9));
}

void tst_ParameterStore::gasDefaults()
{
    // Unlike the current body colours, the current molecule colours are overwritten by their
    // defaults, so this 5 must be gone afterwards.
    Store().MoleculeColor(1) = 5;
    SetGasDefaults();
    const ParameterStore& s = Store();
    for (int i = 1; i <= 2; ++i)
        QCOMPARE(s.MoleculeColor(i), s.DefaultMoleculeColor(i));
    QCOMPARE(StoredColor(s.MoleculeColor(1)), RGB(255, 0, 0));
    QCOMPARE(StoredColor(s.MoleculeColor(2)), RGB(0, 0, 255));
    QCOMPARE(s.MoleculeRows, int16_t(6));
    QCOMPARE(s.MoleculeColumns, int16_t(5));
    // This switch is stored as -1, where the collision switches hold 1, so a comparison with 1
    // would miss it.
    QCOMPARE(s.ShowLiquidSurface, int16_t(-1));
    QCOMPARE(s.BodyMass(1), int16_t(0));
}

QTEST_APPLESS_MAIN(tst_ParameterStore)
#include "tst_parameterstore.moc"

/*
 * Checks the path between the text typed for a colliding body and the numbers kept from it. Some
 * tests ask which texts a row accepts, others how texts become a body or a restitution and how a
 * body becomes texts again. Reading is separate from checking: a refused restitution such as 1.5
 * still reads as a number, held in range. The boxes now invalid are kept as one float, a sum of
 * powers of two. The last test fills the shared parameter store with its defaults first, then
 * compares them with the default texts.
 */
#include "core/introduction/CollisionOptionFields.h"
#include "core/shell/ParameterStore.h"

#include <QtTest>
#include <cfloat>

using Fields = CollisionOptionFields;

class tst_CollisionOptionFields : public QObject {
    Q_OBJECT
private slots:
    void validity_data();
    void validity();
    void invalidSetCountsEachBoxOnce();
    void bodyReadBack_data();
    void bodyReadBack();
    void textsOfAReadySetUpReadBackTheSame();
    void restitutionIsHeldInRange_data();
    void restitutionIsHeldInRange();
    void defaultsAreTheFirstBodiesInAnElasticCollision();
};

void tst_CollisionOptionFields::validity_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("mass 1") << int(Fields::RowMass) << "1" << true;
    QTest::newRow("mass 999") << int(Fields::RowMass) << "999" << true;
    QTest::newRow("mass 1000") << int(Fields::RowMass) << "1000" << false;
    // Stored as a whole number: 0.4 would become a body of no mass.
    QTest::newRow("mass 0.4 rounds to nothing") << int(Fields::RowMass) << "0.4" << false;
    QTest::newRow("mass 0.6 rounds to 1") << int(Fields::RowMass) << "0.6" << true;
    QTest::newRow("mass negative") << int(Fields::RowMass) << "-5" << false;
    QTest::newRow("radius 100") << int(Fields::RowRadius) << "100" << true;
    QTest::newRow("radius 101") << int(Fields::RowRadius) << "101" << false;
    QTest::newRow("radius negative") << int(Fields::RowRadius) << "-1" << false;
    QTest::newRow("x negative") << int(Fields::RowX) << "-999" << true;
    // QString's own conversion would read 1e3 as the number 1000, but the box must refuse it.
    QTest::newRow("y letters") << int(Fields::RowY) << "1e3" << false;
    QTest::newRow("ux -100") << int(Fields::RowUx) << "-100" << true;
    QTest::newRow("uy 100.5") << int(Fields::RowUy) << "100.5" << false;
}

void tst_CollisionOptionFields::validity()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(Fields::IsValid(Fields::Row(row), text), valid);
}

// A marked box adds one power of two to a float: Uy with index 1 is 2^21 and the restitution is
// 2^2. Together they make 2097152 + 4 = 2097156, below 2^24, up to which a float holds every whole
// number exactly.
void tst_CollisionOptionFields::invalidSetCountsEachBoxOnce()
{
    Fields f;
    QVERIFY(f.NoneInvalid());
    const Fields::Kind& uy = Fields::KindOf(Fields::RowUy);
    f.SetValidity(uy.Code, 1, false);
    // Marking the same box again must leave the sum at 2097152; adding it a second time would give
    // 4194304.
    f.SetValidity(uy.Code, 1, false);
    QCOMPARE(f.InvalidFields(), float(1 << 21));
    f.SetValidity(Fields::Restitution.Code, 0, false);
    QCOMPARE(f.InvalidFields(), float((1 << 21) + (1 << 2)));
    // A box found valid that was never invalid takes nothing away.
    f.SetValidity(Fields::KindOf(Fields::RowMass).Code, 0, true);
    QCOMPARE(f.InvalidFields(), float((1 << 21) + (1 << 2)));
    // Each of the two boxes must take back just its own share, whatever the order, for the set to
    // end empty.
    f.SetValidity(uy.Code, 1, true);
    f.SetValidity(Fields::Restitution.Code, 0, true);
    QVERIFY(f.NoneInvalid());
    f.SetValidity(uy.Code, 0, false);
    f.Forget();
    QCOMPARE(f.InvalidFields(), 0.0f);
}

void tst_CollisionOptionFields::bodyReadBack_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("storedMass");
    QTest::addColumn<float>("storedX");
    QTest::newRow("plain") << "12" << "-3.5" << 12 << -3.5f;
    // 10.5 lies midway between 10 and 11 and goes to the even 10. The x text shows that a decimal
    // comma reads like a point.
    QTest::newRow("mass rounds half to even") << "10.5" << "0,25" << 10 << 0.25f;
    // Forty nines are about 1e40, past the largest float of about 3.4e38; the stored value stays
    // finite instead of becoming infinity.
    QTest::newRow("beyond a float is held at the largest") << "1" << QString(40, '9') << 1 << FLT_MAX;
    QTest::newRow("below a float is held at the lowest") << "1" << "-" + QString(40, '9') << 1 << -FLT_MAX;
}

void tst_CollisionOptionFields::bodyReadBack()
{
    QFETCH(QString, mass);
    QFETCH(QString, x);
    QFETCH(int, storedMass);
    QFETCH(float, storedX);
    // The texts stand in the order mass, radius, x, y, ux, uy, and the four fixed ones differ so
    // that two swapped fields would show.
    const CollisionBody b = Fields::BodyOf({mass, "7", x, "8", "9", "-10"});
    QCOMPARE(int(b.Mass), storedMass);
    QCOMPARE(b.X, storedX);
    QCOMPARE(b.Radius, 7.0f);
    QCOMPARE(b.Y, 8.0f);
    QCOMPARE(b.Ux, 9.0f);
    QCOMPARE(b.Uy, -10.0f);
}

void tst_CollisionOptionFields::textsOfAReadySetUpReadBackTheSame()
{
    const CollisionSetUp ready = CollisionSetUp::Ready(Oblique);
    const Fields::BodyTexts texts = Fields::TextsOf(ready.Body2);
    QCOMPARE(texts, (Fields::BodyTexts{"15", "10", "100", "10", "0", "0"}));
    // The fractions are sums of powers of two, such as 99.75 = 99 + 1/2 + 1/4, so a float holds
    // them exactly and the texts come back without stray digits.
    const CollisionBody back = Fields::BodyOf(Fields::TextsOf(CollisionBody{3, 0.125f, -4.5f, 2, -99.75f, 1.5f}));
    QCOMPARE(Fields::TextsOf(back), (Fields::BodyTexts{"3", "0.125", "-4.5", "2", "-99.75", "1.5"}));
}

void tst_CollisionOptionFields::restitutionIsHeldInRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("valid");
    QTest::newRow("elastic") << "1" << 1.0f << true;
    QTest::newRow("between") << "0.25" << 0.25f << true;
    QTest::newRow("above one") << "1.5" << 1.0f << false;
    QTest::newRow("negative") << "-0.2" << 0.0f << false;
}

void tst_CollisionOptionFields::restitutionIsHeldInRange()
{
    QFETCH(QString, text);
    QFETCH(float, stored);
    QFETCH(bool, valid);
    QCOMPARE(Fields::RestitutionOf(text), stored);
    QCOMPARE(Fields::IsValidRestitution(text), valid);
}

void tst_CollisionOptionFields::defaultsAreTheFirstBodiesInAnElasticCollision()
{
    // What "Default values" shows is what the store holds after its defaults, read back
    // through the boxes, with e = 1, which shows as "Elastic".
    SetAllDefaults(RGB(0, 0, 0));
    const CollisionSetUp defaults = CollisionSetUp::FromStore(Store());
    for (int b = 1; b <= 2; ++b) {
        const Fields::BodyTexts texts = Fields::DefaultTexts(b);
        for (int row = 0; row < Fields::RowCount; ++row)
            QVERIFY2(Fields::IsValid(Fields::Row(row), texts[row]), qPrintable(texts[row]));
        const CollisionBody shown = Fields::BodyOf(texts), stored = defaults.Body(b);
        QCOMPARE(shown.Mass, stored.Mass);
        QCOMPARE(shown.Radius, stored.Radius);
        QCOMPARE(shown.X, stored.X);
        QCOMPARE(shown.Y, stored.Y);
        QCOMPARE(shown.Ux, stored.Ux);
        QCOMPARE(shown.Uy, stored.Uy);
    }
    // Reading back alone would not show a refused text, since RestitutionOf turns 1.5 into 1 as
    // well; hence the separate check.
    QVERIFY(Fields::IsValidRestitution(Fields::DefaultRestitutionText()));
    QCOMPARE(Fields::RestitutionOf(Fields::DefaultRestitutionText()), 1.0f);
    QCOMPARE(CollisionSetUp::ElasticityOf(Fields::RestitutionOf(Fields::DefaultRestitutionText())), Elastic);
}

QTEST_APPLESS_MAIN(tst_CollisionOptionFields)
#include "tst_collisionoptionfields.moc"

// The two helpers of a pair collision that the gas and the particle demonstration share: the
// contact bits and the frame of the line of centres.
#include "core/model/ContactBits.h"
#include "core/model/LineOfCentres.h"
#include "core/model/Particle.h"

#include <QtTest>
#include <cmath>
#include <limits>

// QtTest pairs each slot with the one of the same name plus _data and runs it once per row. QFETCH
// looks columns up by name, so both must change together.
class tst_PairCollision : public QObject {
    Q_OBJECT
private slots:
    void contactBits_data();
    void contactBits();
    void lineOfCentres_data();
    void lineOfCentres();
};

// Partner n owns bit n - 1 of a whole number kept in a double: partner 3 is worth 4, so a stored 5
// means partners 1 and 3, and meeting partner 2 adds 2 to make 7.
void tst_PairCollision::contactBits_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("partner");
    QTest::addColumn<bool>("touching");
    QTest::addColumn<bool>("collides");
    QTest::addColumn<double>("after");
    QTest::newRow("first touch collides") << 0.0 << 3 << true << true << 4.0;
    QTest::newRow("still touching collides no more") << 4.0 << 3 << true << false << 4.0;
    QTest::newRow("parting clears the bit") << 4.0 << 3 << false << false << 0.0;
    QTest::newRow("apart stays apart") << 0.0 << 3 << false << false << 0.0;
    QTest::newRow("other partners' bits kept") << 5.0 << 2 << true << true << 7.0;
    QTest::newRow("partner 32 is the top bit") << 0.0 << 32 << true << true << 2147483648.0;
    QTest::newRow("negative value holds no contact") << -1.0 << 1 << true << true << 1.0;
    QTest::newRow("value beyond 32 bits holds no contact") << 1e12 << 1 << false << false << 0.0;
    QTest::newRow("not a number holds no contact") << std::numeric_limits<double>::quiet_NaN() << 2 << true
                                                   << true << 2.0;
}

void tst_PairCollision::contactBits()
{
    QFETCH(double, stored);
    QFETCH(int, partner);
    QFETCH(bool, touching);
    QFETCH(bool, collides);
    QFETCH(double, after);
    ContactBits bits(stored);
    QCOMPARE(bits.JustMet(partner, touching), collides);
    QCOMPARE(bits.Stored(), after);
    // The change is judged against the value as ContactBits reads it, not the raw argument: a NaN
    // differs from everything, so a raw comparison would expect a change in any case.
    QCOMPARE(bits.Changed(), ContactBits(stored).Stored() != after);
}

// The along axis points from b to a, and the across axis is that one turned from (x, y) to (-y,
// x). With a at (0, 10) and b at the origin they are (0, 1) and (-1, 0), so the velocity (3, 4)
// splits into 4 and -3.
void tst_PairCollision::lineOfCentres_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("velocity");
    QTest::addColumn<double>("along");
    QTest::addColumn<double>("across");
    QTest::newRow("b left of a") << QPointF(10, 0) << QPointF(0, 0) << QPointF(3, 4) << 3.0 << 4.0;
    QTest::newRow("b right of a") << QPointF(0, 0) << QPointF(10, 0) << QPointF(3, 4) << -3.0 << -4.0;
    QTest::newRow("b above a") << QPointF(0, 10) << QPointF(0, 0) << QPointF(3, 4) << 4.0 << -3.0;
    QTest::newRow("diagonal") << QPointF(5, 5) << QPointF(0, 0) << QPointF(1, 1) << std::sqrt(2.0) << 0.0;
}

void tst_PairCollision::lineOfCentres()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, velocity);
    QFETCH(double, along);
    QFETCH(double, across);
    Particle p, q;
    p.setXcoord(float(a.x()));
    p.setYcoord(float(a.y()));
    q.setXcoord(float(b.x()));
    q.setYcoord(float(b.y()));
    p.setVx(float(velocity.x()));
    p.setVy(float(velocity.y()));
    const LineOfCentres line(p, q);
    double u = 0, w = 0;
    line.Split(p, u, w);
    // Pi is taken as 3.14159, so the frame is turned a few millionths of a radian off.
    QVERIFY2(std::fabs(u - along) < 1e-4 && std::fabs(w - across) < 1e-4, qPrintable(QString("u %1 w %2").arg(u).arg(w)));
    // Turned back, the parts give the velocity again.
    line.GiveVelocity(q, u, w);
    // The bound is tighter than for the split because the same slightly turned frame is used both
    // ways and its error cancels. The result goes to q, whose velocity was never set, so it can
    // come only from u and w.
    QVERIFY(std::fabs(q.Vx() - velocity.x()) < 1e-5 && std::fabs(q.Vy() - velocity.y()) < 1e-5);
}

QTEST_APPLESS_MAIN(tst_PairCollision)
#include "tst_paircollision.moc"

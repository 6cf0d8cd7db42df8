/*
 * Checks the collision calculation by numbers alone, without a window or a drawing surface. Each
 * test describes two bodies in a small flat struct, built by a helper for the side view or for the
 * view from above, and predict() converts it, hands it to the lab and runs the prediction. The
 * times, velocities, positions and forces read afterwards belong to that last prediction, so
 * predict() has to come first. The tests cover the result codes and their texts, the course of the
 * three force models, the one-tick force of the linear model, and the conservation of momentum and
 * energy.
 */
#include "core/introduction/CollisionLab.h"

#include <QtTest>
#include <cmath>

namespace {

// The default values are the reference case the other tests build on: centres 100 m apart, radii
// adding up to 20 m, closing at 100 - 50 = 50 m/s, seen from the side (page 2). Changing one of
// them changes the expected numbers in several tests.
struct SetUp {
    int16_t page = 2;
    int16_t m1 = 10, m2 = 15;
    float r1 = 10, r2 = 10;
    float x1 = 0, y1 = 0, x2 = 100, y2 = 0;
    float ux1 = 100, uy1 = 0, ux2 = 50, uy2 = 0;
    // Cast to ForceModel later: 0 is the linear model, 1 the constant force, 2 the triangular
    // force.
    int16_t model = 0;
};

// Leaves page, radii, y values and model at their defaults, so the bodies lie on one line and
// touch when their centres are 20 m apart.
SetUp side(float x1, float x2, float ux1, float ux2, int16_t m1 = 10, int16_t m2 = 15)
{
    SetUp s;
    s.x1 = x1;
    s.x2 = x2;
    s.ux1 = ux1;
    s.ux2 = ux2;
    s.m1 = m1;
    s.m2 = m2;
    return s;
}

// Switches to page 1, where y counts. Masses and radii keep their defaults, so paths that pass
// more than 20 m apart miss each other.
SetUp above(float x1, float y1, float x2, float y2, float ux1, float uy1, float ux2, float uy2)
{
    SetUp s;
    s.page = 1;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.ux1 = ux1;
    s.uy1 = uy1;
    s.ux2 = ux2;
    s.uy2 = uy2;
    return s;
}

// The braces fill each body by position: mass, radius, x, y, then the two velocity components.
// Reordering the fields of the lab's body type would swap values here without an error wherever
// the types still fit.
CollisionSetUp labSetUp(const SetUp& s)
{
    CollisionSetUp c;
    c.Body1 = {s.m1, s.r1, s.x1, s.y1, s.ux1, s.uy1};
    c.Body2 = {s.m2, s.r2, s.x2, s.y2, s.ux2, s.uy2};
    c.Model = ForceModel(s.model);
    return c;
}

// The page is set before the prediction because it decides whether y values take part. The code
// starts at -1, which is no valid result, so a prediction that never writes its code cannot pass
// for the 0 of a collision.
int16_t predict(CollisionLab& lab, const SetUp& s)
{
    lab.setSetUp(labSetUp(s));
    lab.setPage(s.page);
    int16_t code = -1;
    lab.PredictCollision(code);
    return code;
}

bool finite(float v) { return std::isfinite(v); }

} // namespace

// Lets a SetUp be stored in a column of the test tables and fetched again. The macro has to stand
// at global scope, after the struct is complete.
Q_DECLARE_METATYPE(SetUp)

class tst_CollisionLab : public QObject {
    Q_OBJECT
private slots:
    void defaultSetUp();
    void resultCodes_data();
    void resultCodes();
    void everyRefusalExplained_data();
    void everyRefusalExplained();
    void contactModels_data();
    void contactModels();
    void linearModelSpike();
    void spikeOnTheOneTickNearestTheContact_data();
    void spikeOnTheOneTickNearestTheContact();
    void conservation_data();
    void conservation();
};

// The calls to EvaluateMotion take the component (1 is x, 2 is y), the kind (1 position, 2
// velocity, 3 force), the body and the time. QCOMPARE allows floats a small relative error, which
// shrinks to nothing at 0, so an expected 0 has to be met exactly.
void tst_CollisionLab::defaultSetUp()
{
    CollisionLab lab;
    QCOMPARE(predict(lab, SetUp()), int16_t(0));
    // The gap of 100 - 20 = 80 m closes at 50 m/s, which gives 1.6 s. A step is a fiftieth of
    // that, 0.032 s; the contact's middle lies 6 steps later and its end 12 steps later.
    QCOMPARE(lab.ContactTime(), 1.6f);
    QCOMPARE(lab.CollisionTimeStep(), 0.032f);
    QCOMPARE(lab.ContactMiddle(), 1.792f);
    QCOMPARE(lab.ContactEnd(), 1.984f);
    QCOMPARE(lab.LineAngle(), 0.0f);
    // From the elastic formulas: body 1 gets ((10 - 15) * 100 + 2 * 15 * 50) / 25 = 40, body 2
    // gets ((15 - 10) * 50 + 2 * 10 * 100) / 25 = 90.
    QCOMPARE(lab.FinalVx(1), 40.0f);
    QCOMPARE(lab.FinalVx(2), 90.0f);
    QCOMPARE(lab.FinalVy(1), 0.0f);
    QCOMPARE(lab.MaxVelocity(), 100.0f);
    QCOMPARE(lab.MaxForce(), 1e9f);
    // Where the bodies would be at 3.2 had the velocity changed at once.
    QCOMPARE(lab.EndX(1), 0 + (40 + 100) * 1.6f);
    QCOMPARE(lab.EndX(2), 100 + (90 + 50) * 1.6f);
    // Free flight until the bodies touch, 20 m apart.
    QCOMPARE(lab.EvaluateMotion(1, 1, 1, 1.6f), 160.0f);
    QCOMPARE(lab.EvaluateMotion(1, 1, 2, 1.6f), 180.0f);
}

// The codes are sums of single reasons: 1 moving apart, 2 overlapping, 4 equal x velocities, 8
// equal y velocities, 16 paths that miss, 32 and 64 a missing mass, 128 and 256 a missing radius,
// for body 1 and body 2 in turn. 0 means that a collision follows.
void tst_CollisionLab::resultCodes_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // These texts are compared character by character with what the lab returns, so a change of
    // wording there has to be made here as well.
    const QString apart = "Initial positions and velocities lead to increasing distance of bodies.";
    const QString overlap = "Bodies are overlaping!";
    const QString equalX = "x components of velocity are equal, thus leading to no collision.";
    const QString equalY = "y components of velocity are equal, thus leading to no collision.";
    const QString miss = "Initial condition do not lead to a collision.";
    const QString equalXY = "x and y components of velocity are equal, thus leading to no collision.";
    const QString noMass1 = "The mass of body 1 must be greater than 0.";
    const QString noMass2 = "The mass of body 2 must be greater than 0.";
    const QString noSize1 = "The radius of body 1 must be greater than 0.";
    const QString noSize2 = "The radius of body 2 must be greater than 0.";

    QTest::newRow("default") << SetUp() << 0 << QString();
    QTest::newRow("moving apart") << side(0, 100, 50, 100) << 1 << apart;
    // Overlap replaces the verdict on the direction: these bodies also move apart, yet the code is
    // 2 and not 1 + 2 = 3.
    QTest::newRow("overlapping, moving apart") << side(0, 15, 50, 100) << 2 << overlap;
    QTest::newRow("overlapping, approaching") << side(0, 15, 100, 50) << 2 << overlap;
    // The limit counts as overlap: the centres are exactly 10 + 10 = 20 m apart, and a run needs a
    // gap to close first.
    QTest::newRow("touching at the start") << side(0, 20, 100, 50) << 2 << overlap;
    QTest::newRow("equal x velocities") << side(0, 100, 100, 100) << 4 << equalX;
    QTest::newRow("equal x velocities, overlapping")
        << side(0, 10, 100, 100) << 6 << overlap + " Additionally, " + equalX;
    QTest::newRow("both at rest") << side(0, 100, 0, 0) << 4 << equalX;
    QTest::newRow("both at rest, overlapping") << side(0, 5, 0, 0) << 6 << overlap + " Additionally, " + equalX;
    {
        // The side view cannot show y values: they play no part in its check.
        SetUp s = side(0, 100, 100, 50);
        s.uy1 = 10;
        s.y2 = 30;
        QTest::newRow("side view with a y velocity") << s << 0 << QString();
        // In the plane the centres would be about 31.6 m apart (10 across, 30 up) and clear of
        // each other. The side view sees only the 10 m and reports overlap.
        s.x2 = 10;
        QTest::newRow("side view with a y velocity, overlapping") << s << 2 << overlap;
        s = side(0, 100, 100, 100);
        s.uy1 = 10;
        QTest::newRow("side view with a y velocity, equal x velocities") << s << 4 << equalX;
    }
    // From above the relative motion in the plane decides: one equal component does not keep
    // bodies apart that approach along the other axis.
    QTest::newRow("from above, equal y velocities, approaching along x")
        << above(0, 0, 100, 0, 100, 10, 50, 10) << 0 << QString();
    QTest::newRow("from above, equal y velocities, overlapping")
        << above(0, 0, 10, 0, 100, 10, 50, 10) << 2 << overlap;
    // The relative velocity runs along x alone, so the centres never come closer than their 50 m
    // in y, more than the 20 m needed to touch. The glancing row below has 15 m and does collide.
    QTest::newRow("from above, paths miss") << above(0, 0, 100, 50, 100, 0, 50, 0) << 16 << miss;
    QTest::newRow("from above, equal x velocities, head-on along y")
        << above(0, 0, 0, 100, 10, 50, 10, 0) << 0 << QString();
    QTest::newRow("from above, equal x velocities, moving apart along y")
        << above(0, 0, 0, 100, 10, -50, 10, 0) << 1 << apart;
    QTest::newRow("from above, equal x velocities, passing beside")
        << above(0, 0, 50, 100, 10, 50, 10, 0) << 16 << miss;
    QTest::newRow("from above, equal y velocities, glancing along x")
        << above(0, 0, 100, 15, 100, -5, 50, -5) << 0 << QString();
    // Both components are named (4 + 8) when the bodies share a velocity that is non-zero in x and
    // y. Sharing 0 in x and 20 in y gives 8 alone, and two bodies at rest give 4 alone.
    QTest::newRow("from above, moving together") << above(0, 0, 100, 0, 30, 20, 30, 20) << 12 << equalXY;
    QTest::newRow("from above, moving together, overlapping")
        << above(0, 0, 10, 5, 30, 20, 30, 20) << 14 << overlap + " Additionally, " + equalXY;
    QTest::newRow("from above, moving together along y") << above(0, 0, 100, 0, 0, 20, 0, 20) << 8 << equalY;
    QTest::newRow("from above, moving together along y, overlapping")
        << above(0, 0, 10, 0, 0, 20, 0, 20) << 10 << overlap + " Additionally, " + equalY;
    QTest::newRow("from above, both at rest") << above(0, 0, 100, 50, 0, 0, 0, 0) << 4 << equalX;
    {
        SetUp s = side(0, 100, 0, 0);
        s.uy1 = s.uy2 = 20;
        QTest::newRow("side view, moving together along y") << s << 4 << equalX;
    }
    {
        // A body without mass or size is named, whatever else the set-up holds.
        SetUp s;
        s.m1 = 0;
        QTest::newRow("massless first body") << s << 32 << noMass1;
        s = SetUp();
        s.m2 = 0;
        s.model = 2;
        QTest::newRow("massless second body, triangular force") << s << 64 << noMass2;
        // The equal velocities would add 4 by themselves. With a mass missing the code is just 32
        // + 64 = 96, so the motion is not judged any further.
        s = side(0, 100, 100, 100);
        s.m1 = s.m2 = 0;
        QTest::newRow("both massless, equal velocities") << s << 96 << noMass1 + " " + noMass2;
        s = SetUp();
        s.r1 = s.r2 = 0;
        QTest::newRow("bodies without size") << s << 384 << noSize1 + " " + noSize2;
        s = above(0, 0, 100, 0, 100, 0, 50, 0);
        s.r1 = s.r2 = 0;
        QTest::newRow("points heading straight at each other") << s << 384 << noSize1 + " " + noSize2;
        s = SetUp();
        s.r2 = 0;
        QTest::newRow("second body without size") << s << 256 << noSize2;
        // The radius set to 0 for the row above is still in place, so the code is 32 + 256 = 288.
        s.m1 = 0;
        QTest::newRow("first massless, second without size") << s << 288 << noMass1 + " " + noSize2;
    }
    {
        // Repeats the touching case for the other two force models, since the rows above use the
        // linear one: the start check must not depend on the model.
        SetUp s = side(0, 20, 100, 50);
        s.model = 1;
        QTest::newRow("touching at the start, constant force") << s << 2 << overlap;
        s.model = 2;
        QTest::newRow("touching at the start, triangular force") << s << 2 << overlap;
    }
}

// Compares code, message and prompt, then reads the results even where the set-up was refused. An
// accepted set-up has no message and must have no prompt either.
void tst_CollisionLab::resultCodes()
{
    QFETCH(SetUp, setUp);
    QFETCH(int, code);
    QFETCH(QString, message);

    CollisionLab lab;
    QCOMPARE(int(predict(lab, setUp)), code);
    QCOMPARE(CollisionLab::CodeMessage(int16_t(code), setUp.page), message);
    const QString prompt = CollisionLab::ResultPrompt(int16_t(code), setUp.page);
    if (message.isEmpty())
        QVERIFY(prompt.isEmpty());
    else
        QCOMPARE(prompt, "Attention!\r" + message
                             + " Please try again with different parameters by clicking on the button "
                               "\"Options\".");

    // Whatever the outcome, nothing the window draws may become NaN or infinite.
    for (int b = 1; b <= 2; ++b) {
        // Zero masses and equal velocities are the critical rows, since a total mass or a closing
        // speed of 0 would be a divisor in the collision formulas.
        QVERIFY(finite(lab.FinalVx(b)) && finite(lab.FinalVy(b)));
        QVERIFY(finite(lab.EndX(b)) && finite(lab.EndY(b)));
        for (int16_t kind = 1; kind <= 3; ++kind)
            for (int16_t comp = 1; comp <= 2; ++comp)
                QVERIFY(finite(lab.EvaluateMotion(comp, kind, int16_t(b), 0.0f)));
    }
    QVERIFY(finite(lab.MaxVelocity()) && finite(lab.MaxForce()));
    QVERIFY(finite(lab.ContactTime()) && finite(lab.ContactEnd()));
}

void tst_CollisionLab::everyRefusalExplained_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("from above") << 1;
    QTest::newRow("side view") << 2;
}

// Whatever the set-up, a check that keeps "Simulation" disabled says why.
void tst_CollisionLab::everyRefusalExplained()
{
    QFETCH(int, page);
    const float steps[] = {-50, 0, 50};
    // One lab serves the whole sweep, so each prediction also has to replace what the previous
    // set-up left behind.
    CollisionLab lab;
    int refused = 0, collided = 0;
    // The loops give 2 * 2 * 3^5 = 972 set-ups per page. Body 2 stays at x = 40, so with both
    // radii at 10 the bodies start clear of each other for each y2.
    for (int16_t mass : {int16_t(0), int16_t(10)})
        for (float radius : {0.0f, 10.0f})
            for (float y2 : steps)
                for (float ux1 : steps)
                    for (float uy1 : steps)
                        for (float ux2 : steps)
                            for (float uy2 : steps) {
                                SetUp s = above(0, 0, 40, y2, ux1, uy1, ux2, uy2);
                                s.page = int16_t(page);
                                s.m2 = mass;
                                s.r1 = radius;
                                const int16_t code = predict(lab, s);
                                if (code == 0) {
                                    ++collided;
                                    continue;
                                }
                                ++refused;
                                QVERIFY2(!CollisionLab::ResultPrompt(code, s.page).isEmpty(),
                                         qPrintable(QString("code %1").arg(code)));
                            }
    // Guards the sweep itself: without a refused set-up the check above would never have run, and
    // without a collision the code could be non-zero for any input.
    QVERIFY(refused > 0 && collided > 0);
}

void tst_CollisionLab::contactModels_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("constant force") << 1;
    QTest::newRow("triangular force") << 2;
}

// Uses the default bodies, whose contact lasts 1.984 - 1.6 = 0.384 s and takes body 1 from 100 to
// 40 m/s. Both models must bring about this same change and differ only in how it is spread over
// the contact.
void tst_CollisionLab::contactModels()
{
    QFETCH(int, model);
    SetUp s;
    s.model = int16_t(model);
    CollisionLab lab;
    QCOMPARE(predict(lab, s), int16_t(0));
    const float tc = lab.ContactTime(), tm = lab.ContactMiddle(), te = lab.ContactEnd();
    const float dt = lab.CollisionTimeStep();

    // Body 1 slows from 100 at contact to 40 at the end of it.
    QCOMPARE(lab.EvaluateMotion(1, 2, 1, tc), 100.0f);
    QVERIFY(std::fabs(lab.EvaluateMotion(1, 2, 1, te) - 40.0f) < 1e-3f);
    QCOMPARE(lab.EvaluateMotion(1, 2, 1, te + dt), 40.0f);
    QVERIFY(std::fabs(lab.EvaluateMotion(1, 2, 2, te) - 90.0f) < 1e-3f);
    // Halfway through the contact body 1 has lost half of its change, from either half.
    const float eps = 1e-4f;
    QVERIFY(std::fabs(lab.EvaluateMotion(1, 2, 1, tm) - 70.0f) < 1e-3f);
    // Just past the middle the velocity has already moved on a little: the change is about 0.016
    // m/s for the constant force and 0.031 m/s for the triangular one, hence the wider tolerance.
    QVERIFY(std::fabs(lab.EvaluateMotion(1, 2, 1, tm + eps) - 70.0f) < 0.1f);

    const float quarter = tc + (te - tc) / 4;
    if (model == 1) {
        // Mass times change of velocity over duration: 10 * (40 - 100) / 0.384 = -1562.5. The loop
        // below includes both ends of the contact, so the force must already act at tc and still
        // act at te.
        QCOMPARE(lab.ContactForce(1), -1562.5f);
        for (float t : {tc, quarter, tm, te})
            QVERIFY2(std::fabs(lab.EvaluateMotion(1, 3, 1, t) + 1562.5f) < 0.01f, qPrintable(QString::number(t)));
        // Linear in time: a quarter of the change after a quarter of the contact.
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 2, 1, quarter) - 85.0f) < 1e-3f);
        QCOMPARE(lab.MaxForce(), 1562.5f);
    } else {
        // A triangle needs twice the height of a rectangle to give the same impulse in the same
        // time, so the peak is 2 * 1562.5 at the middle. A quarter of the way in, the force is at
        // half its peak.
        QCOMPARE(lab.ContactForce(1), -3125.0f);
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 3, 1, tc)) < 0.01f);
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 3, 1, quarter) + 1562.5f) < 0.05f);
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 3, 1, tm) + 3125.0f) < 0.05f);
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 3, 1, te)) < 0.05f);
        // Along a parabola: an eighth of the change after a quarter of the contact.
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 2, 1, quarter) - 92.5f) < 1e-3f);
        QCOMPARE(lab.MaxForce(), 3125.0f);
    }
    // Equal and opposite forces.
    for (float t : {quarter, tm})
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 3, 1, t) + lab.EvaluateMotion(1, 3, 2, t)) < 0.05f);
    // No force outside the contact.
    QCOMPARE(lab.EvaluateMotion(1, 3, 1, tc - dt), 0.0f);
    // One whole step beyond the contact the force must be exactly 0, since QCOMPARE leaves no
    // tolerance there.
    QCOMPARE(lab.EvaluateMotion(1, 3, 1, te + dt), 0.0f);
}

void tst_CollisionLab::linearModelSpike()
{
    CollisionLab lab;
    QCOMPARE(predict(lab, SetUp()), int16_t(0));
    const float tc = lab.ContactTime(), dt = lab.CollisionTimeStep();
    // The tick at 50 dt, summed as the run sums it.
    float t = 0;
    // Adding a rounded step 50 times need not give the same float as the contact time. The force
    // therefore has to show at the tick nearest the contact and cannot depend on an exact match.
    for (int k = 0; k < 50; ++k)
        t += dt;
    QCOMPARE(lab.EvaluateMotion(1, 3, 1, t), -1e9f);
    QCOMPARE(lab.EvaluateMotion(1, 3, 2, t), 1e9f);
    QCOMPARE(lab.EvaluateMotion(2, 3, 1, t), 0.0f);
    QCOMPARE(lab.EvaluateMotion(1, 3, 1, tc - dt), 0.0f);
    QCOMPARE(lab.EvaluateMotion(1, 3, 1, tc + dt), 0.0f);
    // The velocity jumps at once.
    QCOMPARE(lab.EvaluateMotion(1, 2, 1, tc), 100.0f);
    QCOMPARE(lab.EvaluateMotion(1, 2, 1, tc + 1e-4f), 40.0f);

    // Body 2 coming from the left: the force on body 1 points towards +x.
    predict(lab, side(100, 0, -50, 100));
    // The force on a body points away from the other one, so the sign follows from their
    // positions: body 1 now stands at x = 100, to the right of body 2.
    QCOMPARE(lab.EvaluateMotion(1, 3, 1, lab.ContactTime()), 1e9f);
    QCOMPARE(lab.EvaluateMotion(1, 3, 2, lab.ContactTime()), -1e9f);
}

void tst_CollisionLab::spikeOnTheOneTickNearestTheContact_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("contactZoom"); // the points of the enlarged contact, else the run's ticks
    // The gap of 0.5 m closes at 200 m/s in 0.0025 s, so a step is 0.00005 s. The next set-up
    // needs 979 / 0.1 = 9790 s with steps of about 196 s. A fixed time window around the contact
    // could not catch exactly one tick in both.
    SetUp close = side(0, 20.5f, 100, -100);
    SetUp far = side(0, 999, 0.1f, 0);
    SetUp farAbove = above(-999, 0, 999, 12, 0.3f, 0, -0.2f, 0);
    const struct {
        const char* name;
        SetUp s;
    } setUps[] = {{"defaults", SetUp()},
                  {"a step far under 2 ms", close},
                  {"a contact time of hours", far},
                  {"from above, a contact time of hours", farAbove}};
    for (const auto& u : setUps) {
        QTest::addRow("%s, run", u.name) << u.s << false;
        QTest::addRow("%s, enlarged contact", u.name) << u.s << true;
    }
}

// Collects the sample times first, then counts the samples with a force. There must be one, with
// full strength, and no other sample may lie closer to the contact.
void tst_CollisionLab::spikeOnTheOneTickNearestTheContact()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, contactZoom);
    CollisionLab lab;
    QCOMPARE(predict(lab, setUp), int16_t(0));
    const double tc = lab.ContactTime(), dt = lab.CollisionTimeStep();
    // The times as the run sums them, or as the enlarged graph of the contact spaces its points.
    std::vector<float> times;
    float step = float(dt);
    if (contactZoom) {
        // The enlarged view runs from 6 steps before the contact to 18 after it. Its 100 intervals
        // are 0.24 dt wide each; for the defaults that is 1.408 s to 2.176 s in steps of 0.00768
        // s.
        const float t0 = float(tc - 12 * dt / 2), t1 = float(tc + 36 * dt / 2);
        step = float((double(t1) - t0) / 100);
        float t = t0;
        for (int k = 0; k <= 100; ++k, t += step)
            times.push_back(t);
    } else {
        // Times are summed in float, just as a run advances, so they carry its rounding errors.
        // Each entry is the end of a step, which makes dt the first sample and not 0.
        for (float t = 0; t < 2 * lab.ContactTime(); t += lab.CollisionTimeStep())
            times.push_back(t + lab.CollisionTimeStep());
    }
    int spikes = 0;
    float at = 0;
    double nearest = 1e30;
    for (const float t : times) {
        // The enlarged points lie closer together than the run's ticks, so their own spacing is
        // passed along to decide which one is nearest.
        const float f = contactZoom ? lab.EvaluateSampled(1, 3, 1, t, step) : lab.EvaluateMotion(1, 3, 1, t);
        if (f != 0) {
            ++spikes;
            at = t;
            QCOMPARE(f, -1e9f);
        }
        nearest = std::min(nearest, std::fabs(t - tc));
    }
    QCOMPARE(spikes, 1);
    // Both distances are taken in double from the same float times, so a spike on a neighbouring
    // tick shows up as a different distance.
    QCOMPARE(std::fabs(at - tc), nearest);
}

void tst_CollisionLab::conservation_data()
{
    QTest::addColumn<SetUp>("setUp");

    const struct {
        const char* name;
        SetUp s;
    } setUps[] = {
        {"default", SetUp()},
        {"heavy on light", side(0, 100, 100, 0, 999, 1)},
        {"light on heavy", side(0, 100, 100, 0, 1, 999)},
        {"equal masses", side(0, 100, 100, 0, 20, 20)},
        {"negative positions", side(-300, -100, 80, -20)},
        {"all velocities negative", side(0, 100, -10, -100)},
        {"second body from the left", side(100, 0, -50, 50)},
        {"oblique from above", above(0, 0, 100, 10, 100, 0, 50, 0)},
        {"oblique, both moving", above(-50, -50, 50, 60, 60, 40, -20, -30)},
        {"glancing", above(0, 0, 100, 19, 100, 0, 0, 0)},
        {"head-on along y", above(0, 0, 5, 100, 0, 50, 0, -50)},
        {"second body from below left", above(200, 100, -100, -200, -30, -20, 40, 55)},
    };
    // Each of the set-ups runs under all three force models, with the model in the row's name so
    // that a failure tells which one it was.
    for (const auto& u : setUps) {
        for (int16_t model = 0; model <= 2; ++model) {
            SetUp s = u.s;
            s.model = model;
            // Unequal radii for this case: the centres pass 19 m apart sideways, while the bodies
            // touch at 10 + 15 = 25 m.
            if (QByteArray(u.name) == "glancing")
                s.r2 = 15;
            QTest::newRow(qPrintable(QString("%1, model %2").arg(u.name).arg(model))) << s;
        }
    }
}

// Tests the laws any elastic collision obeys, so no row needs expected numbers of its own. The
// default row shows the sums: momentum 10 * 100 + 15 * 50 = 1750 before and 10 * 40 + 15 * 90 =
// 1750 after.
void tst_CollisionLab::conservation()
{
    QFETCH(SetUp, setUp);
    CollisionLab lab;
    QCOMPARE(predict(lab, setUp), int16_t(0));
    const float tc = lab.ContactTime(), te = lab.ContactEnd();
    QVERIFY(tc > 0);
    const double m1 = setUp.m1, m2 = setUp.m2;

    // Before and after, from the closed form and from the motion law after the contact.
    const double px0 = m1 * setUp.ux1 + m2 * setUp.ux2;
    const double py0 = m1 * setUp.uy1 + m2 * setUp.uy2;
    // Twice the kinetic energy, since the factor one half drops out of the comparison. For the
    // defaults it is 137500 before and after.
    const double e0 = m1 * (setUp.ux1 * setUp.ux1 + setUp.uy1 * setUp.uy1)
                      + m2 * (setUp.ux2 * setUp.ux2 + setUp.uy2 * setUp.uy2);
    // Twice the contact time lies beyond the end of the contact (3.2 s against 1.984 s for the
    // defaults), so the velocities read here are the final ones.
    const float late = 2 * tc;
    const double v1x = lab.EvaluateMotion(1, 2, 1, late), v1y = lab.EvaluateMotion(2, 2, 1, late);
    const double v2x = lab.EvaluateMotion(1, 2, 2, late), v2y = lab.EvaluateMotion(2, 2, 2, late);
    QCOMPARE(v1x, double(lab.FinalVx(1)));
    QCOMPARE(v2y, double(lab.FinalVy(2)));
    // The tolerance is taken from the sizes of the momenta, because their sum can cancel: in the
    // head-on case along y the x momentum is 0, and a share of that would allow no rounding at
    // all.
    const double scaleP = m1 * std::hypot(setUp.ux1, setUp.uy1) + m2 * std::hypot(setUp.ux2, setUp.uy2);
    QVERIFY2(std::fabs(m1 * v1x + m2 * v2x - px0) <= 1e-5 * scaleP, "x momentum");
    QVERIFY2(std::fabs(m1 * v1y + m2 * v2y - py0) <= 1e-5 * scaleP, "y momentum");
    const double e1 = m1 * (v1x * v1x + v1y * v1y) + m2 * (v2x * v2x + v2y * v2y);
    QVERIFY2(std::fabs(e1 - e0) <= 1e-5 * e0, qPrintable(QString("energy %1 -> %2").arg(e0).arg(e1)));
    // Something did happen along the line of centres.
    QVERIFY(lab.NormalVelocityAfter(1) != lab.NormalVelocity(1));

    // At contact the centres are R apart along the line of centres.
    const double R = setUp.r1 + setUp.r2;
    const double cx = lab.EvaluateMotion(1, 1, 2, tc) - lab.EvaluateMotion(1, 1, 1, tc);
    const double cy = setUp.page == 1 ? lab.EvaluateMotion(2, 1, 2, tc) - lab.EvaluateMotion(2, 1, 1, tc) : 0.0;
    QVERIFY(std::fabs(std::hypot(cx, cy) - R) < 1e-3 * R);
    const double angle = std::atan2(cy, cx);
    // The remainder folds the difference into half a turn either way, so that pi and -pi count as
    // the same direction when body 2 stands to the left of body 1.
    QVERIFY2(std::fabs(std::remainder(angle - lab.LineAngle(), 2 * M_PI)) < 1e-4,
             qPrintable(QString("line angle %1, centres at %2").arg(lab.LineAngle()).arg(angle)));

    // No jump in position where the contact begins and ends.
    const double span = std::fabs(setUp.x1) + std::fabs(setUp.x2) + std::fabs(setUp.y1) + std::fabs(setUp.y2)
                        + 2 * tc * lab.MaxVelocity() + R;
    const float eps = tc * 1e-4f;
    for (int16_t b = 1; b <= 2; ++b) {
        for (int16_t comp = 1; comp <= (setUp.page == 1 ? 2 : 1); ++comp) {
            for (float t : {tc, te}) {
                const double before = lab.EvaluateMotion(comp, 1, b, t);
                const double after = lab.EvaluateMotion(comp, 1, b, t + eps);
                // Allows twice the way the fastest body covers in eps, plus float rounding in
                // proportion to the coordinates. For the defaults this is 0.032 + 0.0088, about
                // 0.04 m.
                const double allowed = 2 * double(eps) * lab.MaxVelocity() + 2e-5 * span;
                QVERIFY2(std::fabs(after - before) <= allowed,
                         qPrintable(QString("body %1 component %2 at %3: %4 -> %5")
                                        .arg(b).arg(comp).arg(t).arg(before).arg(after)));
            }
        }
    }

    // Arrows: every component shown fits the scale, which is never zero.
    QVERIFY(lab.MaxVelocity() > 0);
    for (int16_t b = 1; b <= 2; ++b)
        for (float t : {0.0f, te + eps})
            for (int16_t comp = 1; comp <= 2; ++comp)
                QVERIFY(std::fabs(lab.EvaluateMotion(comp, 2, b, t)) <= lab.MaxVelocity() * 1.00001f);
    // The linear model is left out because its velocity jumps at once, without a contact phase to
    // pass through.
    if (setUp.model != 0) {
        QVERIFY(lab.MaxForce() > 0);
        const float tm = lab.ContactMiddle();
        QVERIFY(std::fabs(lab.EvaluateMotion(1, 3, 1, tm)) <= lab.MaxForce() * 1.0001f);
        // The models with a contact phase end it with the centres R apart again along the
        // line of centres (they may have slid past each other across it).
        const double ex = lab.EvaluateMotion(1, 1, 2, te) - lab.EvaluateMotion(1, 1, 1, te);
        const double ey = setUp.page == 1 ? lab.EvaluateMotion(2, 1, 2, te) - lab.EvaluateMotion(2, 1, 1, te) : 0.0;
        // Projects the distance onto the line of centres. For the defaults both bodies cover 70 *
        // 0.384 = 26.88 m during the contact, so the centres end 20 m apart as they began.
        const double normal = ex * std::cos(lab.LineAngle()) + ey * std::sin(lab.LineAngle());
        QVERIFY2(std::fabs(normal - R) < 1e-3 * span,
                 qPrintable(QString("%1 apart at the end of contact").arg(normal)));
    }
}

// The lab calculates without drawing, so a core application is enough and the test runs where
// there is no display.
QTEST_GUILESS_MAIN(tst_CollisionLab)
#include "tst_collisionlab.moc"

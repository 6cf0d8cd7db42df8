/*
 * Drives single molecules through their setters and Move, and checks the speed, position, impulse
 * and random draws that result. Most cases place a molecule on a canvas that only supplies the box
 * size, set its velocity, take one or more steps and compare. The order of the setters matters:
 * placing a molecule may draw a new speed, so the velocity is set after the coordinates, and draws
 * are counted from after the set-up. All tests share one random generator, which is seeded afresh
 * before each row so that signs and counts repeat. The drawing test alone uses real pixels.
 */
#include "core/support/NullSurface.h"
#include "core/model/Particle.h"
#include "core/model/SharedRandom.h"
#include "core/surface/ImageSurface.h"

#include <QtTest>
#include <cmath>

namespace {

// A molecule with no springs, mass 10 and thermal speed `vmax`, on `canvas`.
void makeFree(Particle& p, DrawingSurface* canvas, float vmax)
{
    p.setCanvas(canvas);
    // At this point the thermal speeds are not yet set. A test that checks values derived from
    // both mass and thermal speed has to set the mass once more after this call.
    p.setMass(10);
    p.setVxmax(vmax);
    p.setVymax(vmax);
    p.setVxo(vmax);
    p.setVyo(vmax);
}

// The starting value cannot be mistaken for a strike: the strikes tested here give twice the
// incoming velocity, which is at most 600 in size.
struct Impulses {
    float x = 12345; // a strike writes over these; no strike leaves them
    float y = 12345;
};

// Takes one step and returns its impulses, starting from fresh marker values so that an earlier
// strike cannot show through. The forces come last here but second in Move. The default
// temperatures differ, so a test that wants no scaling at the top wall must pass two equal ones.
Impulses step(Particle& p, float dt = 0.1f, bool perturbation = false, int16_t t = 293, int16_t eq = 165,
              float fx = 0, float fy = 0)
{
    Impulses i;
    p.Move(dt, fx, fy, perturbation, t, eq, i.x, i.y);
    return i;
}

} // namespace

class tst_Particle : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row, so a row gives the same
    // random numbers whether it runs alone or after others.
    void init() { SharedRandom::seed(7); }

    void freeMoleculeAmplitudes_data();
    void freeMoleculeAmplitudes();
    void speedControl_data();
    void speedControl();
    void directionFollowsVelocity_data();
    void directionFollowsVelocity();
    void wallCoordRounding_data();
    void wallCoordRounding();
    void drawThenEraseRestores_data();
    void drawThenEraseRestores();
    void wallStrike_data();
    void wallStrike();
    void noSecondStrike_data();
    void noSecondStrike();
    void anchorDrift_data();
    void anchorDrift();
    void returnThroughOpenSide_data();
    void returnThroughOpenSide();
    void topWallTemperatureRule();
    void boundMoleculeOscillates();
    void restingAtAmplitudeDoesNotHang();
    void outOfRangeValuesStayFinite();
};

// The wide box has unequal sides, so that an exchange of width and height would show: the
// amplitudes must be 9000 and 2400.
void tst_Particle::freeMoleculeAmplitudes_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::newRow("square box") << 3000.0f << 3000.0f;
    QTest::newRow("wide box") << 4500.0f << 1200.0f;
}

void tst_Particle::freeMoleculeAmplitudes()
{
    QFETCH(float, width);
    QFETCH(float, height);
    NullSurface canvas(width, height);
    Particle p;
    makeFree(p, &canvas, 294);
    p.setMass(10); // recomputes with the thermal speed in place
    QCOMPARE(p.Xo(), 2 * width);
    QCOMPARE(p.Yo(), 2 * height);
    QCOMPARE(p.Vxo(), 294.0f);
    QCOMPARE(p.Vyo(), 294.0f);

    // Placing a free molecule draws a speed below Vxo with a random sign, from two draws each.
    bool seenPositive = false, seenNegative = false;
    // Forty placements make it very unlikely that one sign is missing, and the fixed seed makes
    // the outcome the same on each run.
    for (int i = 0; i < 40; ++i) {
        const uint64_t before = SharedRandom::draws();
        p.setXcoord(100.0f + float(i));
        QCOMPARE(SharedRandom::draws() - before, uint64_t(2));
        QVERIFY(std::fabs(p.Vx()) < p.Vxo());
        seenPositive |= p.Vx() > 0;
        seenNegative |= p.Vx() < 0;
        // The direction is the motion code's business, not the placement's.
        QCOMPARE(p.DirectionX(), int16_t(0));
    }
    QVERIFY(seenPositive && seenNegative);
}

// With a thermal speed of 200 the band runs from 160 to 240, both ends included, and a speed
// inside it becomes 200 with its sign kept. Outside it the speed moves by one factor per call and
// may stop short: 250 becomes 225, and 159.9 becomes 175.89.
void tst_Particle::speedControl_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("vmax");
    QTest::addColumn<float>("expected");
    const float vmax = 200;
    QTest::newRow("1.25x: slowed by 0.9 only") << 1.25f * vmax << vmax << float(0.9 * (1.25f * vmax));
    QTest::newRow("exactly 1.2x: set to vmax") << float(1.2 * vmax) << vmax << vmax;
    QTest::newRow("exactly 0.8x: set to vmax") << float(0.8 * vmax) << vmax << vmax;
    QTest::newRow("just below 0.8x: sped up by 1.1") << 159.9f << vmax << float(1.1 * 159.9f);
    QTest::newRow("negative 1.25x keeps its sign") << -250.0f << vmax << float(0.9 * -250.0f);
    QTest::newRow("negative within the band") << -190.0f << vmax << -vmax;
    QTest::newRow("at rest stays at rest") << 0.0f << vmax << 0.0f;
}

void tst_Particle::speedControl()
{
    QFETCH(float, speed);
    QFETCH(float, vmax);
    QFETCH(float, expected);
    NullSurface canvas(3000, 3000);
    Particle p;
    p.setCanvas(&canvas);
    p.setMass(10);
    p.setVx(speed);
    p.setVy(speed);
    const int16_t dir = p.DirectionX();
    const uint64_t before = SharedRandom::draws();
    // Setting the thermal speed applies the control at once on an axis without a spring, so the
    // velocity has to be in place before this line.
    p.setVxmax(vmax);
    p.setVymax(vmax);
    QCOMPARE(p.Vx(), expected);
    QCOMPARE(p.Vy(), expected);
    QCOMPARE(p.DirectionX(), dir);
    QCOMPARE(SharedRandom::draws(), before); // perturbation off

    // A bound axis takes the thermal speed only at its next turning point.
    Particle bound;
    bound.setCanvas(&canvas);
    bound.setMass(10);
    // The spring constant makes this axis bound. It must be set before the thermal speed, or the
    // control would act as on the free molecule above.
    bound.setKapaX(5);
    bound.setVx(speed);
    bound.setVxmax(vmax);
    QCOMPARE(bound.Vx(), speed);
}

// There is no dead zone around zero: even 1e-30 counts as motion. Negative zero must give 0, which
// a test of the sign bit alone would get wrong.
void tst_Particle::directionFollowsVelocity_data()
{
    QTest::addColumn<float>("v");
    QTest::addColumn<int>("direction");
    QTest::newRow("negative zero") << -0.0f << 0;
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("tiny positive") << 1e-30f << 1;
    QTest::newRow("negative") << -42.5f << -1;
}

void tst_Particle::directionFollowsVelocity()
{
    QFETCH(float, v);
    QFETCH(int, direction);
    Particle p;
    p.setVx(v);
    p.setVy(v);
    QCOMPARE(int(p.DirectionX()), direction);
    QCOMPARE(int(p.DirectionY()), direction);
}

// Halves go to the even neighbour, so 10.5 falls to 10 while 11.5 rises to 12; rounding halves
// away from zero would give 11 and -3 in the first and third rows. Values outside -32768 to 32767
// are held at the limit instead of wrapping round.
void tst_Particle::wallCoordRounding_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("stored");
    QTest::newRow("10.5 to even 10") << 10.5f << 10.0f;
    QTest::newRow("11.5 to even 12") << 11.5f << 12.0f;
    QTest::newRow("-2.5 to even -2") << -2.5f << -2.0f;
    QTest::newRow("a third of 3000") << 1000.4f << 1000.0f;
    QTest::newRow("beyond 16 bits is held at the top") << 40000.0f << 32767.0f;
    QTest::newRow("beyond 16 bits below") << -40000.0f << -32768.0f;
}

void tst_Particle::wallCoordRounding()
{
    QFETCH(float, value);
    QFETCH(float, stored);
    Particle p;
    p.setWallCoord(value);
    QCOMPARE(p.WallCoord(), stored);
}

void tst_Particle::drawThenEraseRestores_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<bool>("lineFlag");
    QTest::addColumn<bool>("trail");
    QTest::newRow("outline") << 1 << false << false;
    QTest::newRow("solid with bond") << 0 << true << false;
    QTest::newRow("outline with bond and trail") << 1 << true << true;
    QTest::newRow("solid with trail") << 0 << false << true;
}

// Drawing twice with XOR cancels itself, so after the erase the picture must equal the one before
// the draw, save for the single pixel of a trail.
void tst_Particle::drawThenEraseRestores()
{
    QFETCH(int, fillStyle);
    QFETCH(bool, lineFlag);
    QFETCH(bool, trail);
    ImageSurface canvas(200, 200, ImageSurface::ScaleMode::Twips);
    canvas.setBackColor(RGB(255, 255, 255));
    canvas.Cls();
    // Something beneath the molecule, so that a stray XOR shows.
    canvas.setDrawMode(DrawModeCopy);
    canvas.Line(600, 600, 1800, 1400, RGB(10, 200, 30), LineBox::BoxFilled);
    canvas.setDrawMode(DrawModeXor);
    // A deep copy is needed, since the reference must not share its pixels with the canvas that is
    // drawn on next.
    const QImage before = canvas.image().copy();

    Particle p;
    p.setCanvas(&canvas);
    p.setColor(RGB(255, 0, 0));
    p.setRadius(70);
    p.setFillStyle(int16_t(fillStyle));
    p.setLeaveTrail(trail);
    p.setXCenter(900);
    p.setYCenter(1000);
    // The fractions make sure that drawing and erasing round to the same pixels; a difference
    // between them would leave marks behind.
    p.setXcoord(1003.7f);
    p.setYcoord(1201.2f);
    p.DrawYourself(lineFlag);
    QVERIFY(canvas.image() != before);
    // The XOR pen shows the molecule's own colour on the white background.
    QCOMPARE(p.DrawColor(), RGB(255, 0, 0) ^ RGB(255, 255, 255));
    p.EraseYourself(lineFlag);
    // The canvas must be left in XOR mode, or the next molecule drawn could not be removed by
    // drawing it again.
    QCOMPARE(canvas.DrawMode(), int16_t(DrawModeXor));

    const QImage after = canvas.image();
    // A pixel is 15 twips wide, so the trail belongs at (66, 80). That lies inside the filled box,
    // which covers pixels 40 to 120 across and 40 to 93 down.
    const QPoint trailPixel(int(std::floor(1003.7 / 15)), int(std::floor(1201.2 / 15)));
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++differing;
                QCOMPARE(QPoint(x, y), trailPixel);
                // Plain red over the box shows that the trail is copied and not XORed: the XOR pen
                // (0, 255, 255) on (10, 200, 30) would give (10, 55, 225).
                QCOMPARE(after.pixel(x, y) & 0xFFFFFFu, qRgb(255, 0, 0) & 0xFFFFFFu);
            }
    // The count also catches a trail left when none was asked for, and a missing one, neither of
    // which the checks inside the loop can notice.
    QCOMPARE(differing, trail ? 1 : 0);
}

void tst_Particle::wallStrike_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<float>("v");    // velocity towards the wall
    QTest::addColumn<float>("vmax"); // thermal speed
    QTest::addColumn<float>("after"); // velocity away from the wall
    // Wall 0 at x = 1000: the molecule is just inside the wall's reach, flying left.
    QTest::newRow("left wall, within band: exactly vmax") << 0 << -300.0f << 300.0f << 300.0f;
    // The reflected speed passes through the speed control: 300 is above 1.2 x 200 = 240, so it
    // leaves at 270.
    QTest::newRow("left wall, fast: times 0.9") << 0 << -300.0f << 200.0f << 270.0f;
    // Here 300 is below 0.8 x 400 = 320, so it is raised to 330 and not set to 400.
    QTest::newRow("left wall, slow: times 1.1") << 0 << -300.0f << 400.0f << 330.0f;
    QTest::newRow("right wall") << 1 << 250.0f << 250.0f << -250.0f;
    QTest::newRow("top wall, q = 1") << 2 << -300.0f << 300.0f << 300.0f;
}

void tst_Particle::wallStrike()
{
    QFETCH(int, wall);
    QFETCH(float, v);
    QFETCH(float, vmax);
    QFETCH(float, after);
    NullSurface canvas(3000, 3000);
    Particle p;
    makeFree(p, &canvas, vmax);
    p.setRadius(70);
    p.setWall(int16_t(wall));
    p.setWallCoord(1000);
    if (wall == 2) {
        p.setXcoord(1500);
        p.setYcoord(1060);
        p.setVx(0);
        p.setVy(v);
    } else {
        // Both places are 60 from the wall at 1000, less than the radius of 70, so the molecule
        // already touches it and a short step is enough for a strike.
        p.setXcoord(wall == 0 ? 1060 : 940);
        p.setYcoord(1500);
        // Placing a free molecule has just drawn a random speed, so the velocity of the row must
        // be written after both coordinates.
        p.setVx(v);
        p.setVy(0);
    }
    const uint64_t before = SharedRandom::draws();
    const Impulses i = step(p, 0.01f, false, 293, 293);
    QCOMPARE(SharedRandom::draws(), before); // a strike draws nothing without perturbation
    if (wall == 2) {
        // The impulse is twice the incoming velocity, whatever the speed control does afterwards,
        // and the mass of 10 does not enter it. A molecule arriving at -300 gives -600 even when
        // it leaves at 270. The negative sign points into the top wall.
        QCOMPARE(i.y, 2 * v);
        QCOMPARE(i.x, 12345.0f);
        QCOMPARE(p.Vy(), after);
        QCOMPARE(p.DirectionY(), int16_t(1));
    } else {
        QCOMPARE(i.x, 2 * v);
        QCOMPARE(i.y, 12345.0f);
        QCOMPARE(p.Vx(), after);
        QCOMPARE(int(p.DirectionX()), wall == 0 ? 1 : -1);
    }
}

void tst_Particle::noSecondStrike_data()
{
    QTest::addColumn<int>("wall");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
    QTest::newRow("top") << 2;
}

void tst_Particle::noSecondStrike()
{
    QFETCH(int, wall);
    NullSurface canvas(3000, 3000);
    Particle p;
    makeFree(p, &canvas, 300);
    p.setRadius(70);
    p.setWall(int16_t(wall));
    p.setWallCoord(1000);
    // Overlapping the wall but already moving away from it, as after a strike.
    const float away = wall == 1 ? -300.0f : 300.0f;
    if (wall == 2) {
        p.setXcoord(1500);
        p.setYcoord(1010);
        p.setVx(0);
        p.setVy(away);
    } else {
        p.setXcoord(wall == 0 ? 1010 : 990);
        p.setYcoord(1500);
        p.setVx(away);
        p.setVy(0);
    }
    // Each step covers 3, so after three steps the molecule is 19 from the wall and still overlaps
    // it. Every step could therefore strike if the direction of flight were not considered.
    for (int n = 0; n < 3; ++n) {
        const Impulses i = step(p, 0.01f, false, 293, 293);
        QCOMPARE(i.x, 12345.0f);
        QCOMPARE(i.y, 12345.0f);
    }
    QCOMPARE(wall == 2 ? p.Vy() : p.Vx(), away);
}

// The centre moves one unit per step towards the point where the lattice spring, kapa times the
// displacement, balances the force times the row. Force 3 in row 2 with kapa 1 therefore settles
// at 6.
void tst_Particle::anchorDrift_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<float>("force");
    QTest::addColumn<float>("latticeKapa");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<float>>("displacements");
    QTest::newRow("kapa 1 settles at 3") << false << 3.0f << 1.0f << 1 << QList<float>{1, 2, 3, 3, 3, 3};
    // No whole displacement balances here: at 1 the spring pulls with 2, less than 3, and the
    // centre moves on; at 2 it pulls with 4 and the centre moves back.
    QTest::newRow("kapa 2 alternates 1 and 2") << false << 3.0f << 2.0f << 1 << QList<float>{1, 2, 1, 2, 1, 2};
    QTest::newRow("negative force") << false << -2.0f << 1.0f << 1 << QList<float>{-1, -2, -2, -2};
    QTest::newRow("no force: stays") << false << 0.0f << 1.0f << 1 << QList<float>{0, 0, 0};
    QTest::newRow("vertical force weighted by row 2") << true << 3.0f << 1.0f << 2
                                                     << QList<float>{1, 2, 3, 4, 5, 6, 6, 6};
}

void tst_Particle::anchorDrift()
{
    QFETCH(bool, vertical);
    QFETCH(float, force);
    QFETCH(float, latticeKapa);
    QFETCH(int, row);
    QFETCH(QList<float>, displacements);
    NullSurface canvas(3000, 3000);
    Particle p;
    p.setCanvas(&canvas);
    p.setWall(0);
    p.setRow(int16_t(row));
    p.setLatticeKapaX(latticeKapa);
    p.setLatticeKapaY(latticeKapa);
    p.setOriginalXCenter(1500);
    p.setOriginalYCenter(1500);
    // The centre starts at its original place, so the displacement is 0 before the first step.
    p.setXCenter(1500);
    p.setYCenter(1500);
    p.setXcoord(1500);
    p.setYcoord(1500);
    // The steps build on one another, so the list is a path and not a set of separate cases. The
    // centre moves by a whole unit although dt is 0.1.
    for (float expected : displacements) {
        step(p, 0.1f, false, 293, 293, vertical ? 0 : force, vertical ? force : 0);
        if (vertical) {
            QCOMPARE(p.YCenter() - p.OriginalYCenter(), expected);
            QCOMPARE(p.XCenter(), 1500.0f);
        } else {
            QCOMPARE(p.XCenter() - p.OriginalXCenter(), expected);
            QCOMPARE(p.YCenter(), 1500.0f);
        }
    }
}

void tst_Particle::returnThroughOpenSide_data()
{
    QTest::addColumn<int>("wall");
    // Each start lies 69 outside the box, just within one radius, and a step of 100 carries the
    // molecule to 169 outside, well beyond it.
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("velocity");
    QTest::addColumn<bool>("horizontal"); // which axis leaves the box
    // Box 3000 x 3000, wall at 1000, radius 70, speeds of 100 per unit time and dt 1.
    QTest::newRow("left wall sample, out at the right") << 0 << QPointF(3069, 1500) << QPointF(100, 0) << true;
    QTest::newRow("left wall sample, out at the bottom") << 0 << QPointF(2000, 3069) << QPointF(0, 100) << false;
    QTest::newRow("left wall sample, out at the top") << 0 << QPointF(2000, -69) << QPointF(0, -100) << false;
    QTest::newRow("right wall sample, out at the left") << 1 << QPointF(-69, 1500) << QPointF(-100, 0) << true;
    QTest::newRow("right wall sample, out at the bottom") << 1 << QPointF(500, 3069) << QPointF(0, 100) << false;
    QTest::newRow("top wall sample, out at the right") << 2 << QPointF(3069, 2000) << QPointF(100, 0) << true;
    QTest::newRow("top wall sample, out at the left") << 2 << QPointF(-69, 2000) << QPointF(-100, 0) << true;
    QTest::newRow("top wall sample, out at the bottom") << 2 << QPointF(1500, 3069) << QPointF(0, 100) << false;
}

void tst_Particle::returnThroughOpenSide()
{
    QFETCH(int, wall);
    QFETCH(QPointF, start);
    QFETCH(QPointF, velocity);
    QFETCH(bool, horizontal);
    NullSurface canvas(3000, 3000);
    Particle p;
    makeFree(p, &canvas, 100);
    p.setRadius(70);
    p.setWall(int16_t(wall));
    p.setWallCoord(1000);
    p.setXcoord(float(start.x()));
    p.setYcoord(float(start.y()));
    p.setVx(float(velocity.x()));
    p.setVy(float(velocity.y()));
    // The count starts here because placing the free molecule has already used draws of its own.
    const uint64_t before = SharedRandom::draws();
    // Equal temperatures: the top wall's bulk return leaves the speed as it is.
    const Impulses i = step(p, 1.0f, false, 293, 293);
    // The one draw chooses where along the open side the molecule comes back; its speed is only
    // reversed, and needs no draw.
    QCOMPARE(SharedRandom::draws() - before, uint64_t(1));
    QCOMPARE(i.x, 12345.0f);
    QCOMPARE(i.y, 12345.0f);
    if (horizontal) {
        QCOMPARE(p.Vx(), float(-velocity.x()));
        QCOMPARE(p.Xcoord(), float(start.x() + velocity.x())); // stays outside, comes back
        // The new place must lie in the gas: for the top wall sample that begins at the wall, y =
        // 1000, while the side walls leave the full height open.
        const float low = wall == 2 ? 1000.0f : 0.0f;
        QVERIFY(p.Ycoord() >= low && p.Ycoord() < 3000.0f);
    } else {
        QCOMPARE(p.Vy(), float(-velocity.y()));
        QCOMPARE(p.Ycoord(), float(start.y() + velocity.y()));
        const float low = wall == 0 ? 1000.0f : 0.0f;
        // The right wall bounds the gas from above, so x must fall between 0 and 1000; with the
        // left wall it falls between 1000 and 3000, and with the top wall anywhere across the box.
        const float high = wall == 1 ? 1000.0f : 3000.0f;
        QVERIFY(p.Xcoord() >= low && p.Xcoord() < high);
    }
}

void tst_Particle::topWallTemperatureRule()
{
    NullSurface canvas(3000, 3000);
    Particle p;
    // A thermal speed of 1000 keeps all speeds in this test below 800, the lower end of the band,
    // so every expected value carries the factor 1.1.
    makeFree(p, &canvas, 1000);
    p.setRadius(70);
    p.setWall(2);
    p.setWallCoord(1000);
    p.setXcoord(1500);
    p.setYcoord(1060);
    p.setVx(0);
    p.setVy(-100);
    // Temperature four times the reference: the wall sends the molecule back at the speed of
    // its own temperature, half as fast, then the speed control lifts it by 1.1 towards the
    // thermal speed.
    Impulses i = step(p, 0.01f, false, 660, 165);
    // The impulse comes from the incoming speed of 100 and not from the scaled one, though the
    // molecule leaves at only 55.
    QCOMPARE(i.y, -200.0f);
    QCOMPARE(p.Vy(), float(1.1 * 50.0));
    // Twice the reference: slower by the square root of 2, the ratio of the thermal speeds.
    p.setYcoord(1060);
    p.setVy(-100);
    step(p, 0.01f, false, 330, 165);
    // The ratio is rounded to float before the division, as the inner cast shows; the result is
    // about 70.71 x 1.1 = 77.78.
    QCOMPARE(p.Vy(), float(1.1 * float(100.0 / double(float(std::sqrt(2.0))))));

    // Returning from the bulk below, the speed is scaled up by the same ratio.
    p.setYcoord(3069);
    p.setVy(100);
    i = step(p, 1.0f, false, 660, 165);
    // On the way back from the bulk the ratio of 2 multiplies instead of dividing: 100 becomes
    // 200, then 220 with the speed control, and the sign turns upwards.
    QCOMPARE(p.Vy(), float(1.1 * -200.0));

    // A temperature of 0 would divide by zero: the wall then reflects without scaling, and
    // the speed control lifts the slow molecule as usual.
    p.setYcoord(1060);
    p.setVy(-300);
    i = step(p, 0.01f, false, 0, 165);
    QCOMPARE(i.y, -600.0f);
    QCOMPARE(p.Vy(), float(1.1 * 300.0));
    p.setYcoord(1060);
    p.setVy(-300);
    // The reference temperature gets the same check, since either one being 0 must switch the
    // scaling off.
    i = step(p, 0.01f, false, 293, 0);
    QCOMPARE(i.y, -600.0f);
    QCOMPARE(p.Vy(), float(1.1 * 300.0));
}

void tst_Particle::boundMoleculeOscillates()
{
    NullSurface canvas(3000, 3000);
    Particle p;
    p.setCanvas(&canvas);
    p.setWall(0);
    // The wall is 1500 from the centre and the swing only 50, so no strike can disturb the
    // oscillation.
    p.setWallCoord(0);
    p.setMass(10);
    p.setKapaX(40); // omega 2
    p.setVxmax(100);
    p.setVxo(100);
    // Omega is the square root of kapa over mass: 40 / 10 = 4 gives 2.
    QCOMPARE(p.OmegaX(), 2.0f);
    p.setXCenter(1500);
    p.setYCenter(1500);
    p.setXcoord(1500);
    p.setVx(1); // gives the direction; the speed follows from the oscillation
    float lo = 1e9f, hi = -1e9f;
    int turns = 0;
    int16_t dir = p.DirectionX();
    for (int n = 0; n < 5000; ++n) {
        step(p, 0.01f, false);
        const float u = p.Xcoord() - p.XCenter();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
        // A change of direction marks a turning point, so the count gives the number of half
        // swings.
        if (p.DirectionX() != dir) {
            ++turns;
            dir = p.DirectionX();
        }
        // Each turn draws an amplitude Vxmax / omega (perturbation off): 50.
        QVERIFY(std::fabs(u) <= 50.0f + 2.0f);
        QCOMPARE(p.Xo(), 50.0f);
        QCOMPARE(p.Vxo(), 100.0f);
    }
    // Half a period is pi / omega = 1.57: about 32 half swings in 50 units of time.
    QVERIFY2(turns >= 30 && turns <= 34, qPrintable(QString::number(turns)));
    // Without this check a molecule that stayed near the centre would pass the limits on the
    // displacement.
    QVERIFY(lo < -45 && hi > 45);
}

void tst_Particle::restingAtAmplitudeDoesNotHang()
{
    NullSurface canvas(3000, 3000);
    Particle p;
    p.setCanvas(&canvas);
    p.setMass(10);
    p.setVxmax(100);
    p.setVxo(100);
    p.setKapaX(40);
    p.setXo(50);
    // The centre has to be known before the molecule is placed, because the speed depends on the
    // distance from it.
    p.setXCenter(1500);
    const uint64_t before = SharedRandom::draws();
    p.setXcoord(1550); // exactly at the amplitude: no speed, whatever the draw
    QCOMPARE(p.Vx(), 0.0f);
    // Exactly one draw shows that the speed of 0 is accepted at once, and that no new draw is
    // tried in the hope of another value.
    QCOMPARE(SharedRandom::draws() - before, uint64_t(1));
    p.setXcoord(1520); // inside: a speed omega * sqrt(30) with a random sign
    QCOMPARE(std::fabs(p.Vx()), float(2.0 * std::sqrt(30.0)));
}

void tst_Particle::outOfRangeValuesStayFinite()
{
    NullSurface canvas(3000, 3000);
    Particle p;
    p.setCanvas(&canvas);
    p.setMass(0); // no frequency can be formed: nothing changes
    QCOMPARE(p.Xo(), 0.0f);
    p.setKapaX(10);
    QCOMPARE(p.OmegaX(), 0.0f);
    p.setMass(-10); // a spring against a negative mass has no real frequency
    QVERIFY(std::isfinite(p.OmegaX()));
    QVERIFY(std::isfinite(p.Xo()));
    p.setXcoord(1500);
    p.setYcoord(1500);
    p.setVx(50);
    p.setVy(-50);
    // This is the only test with the perturbation on, and both temperatures are 0, so a ratio
    // formed from them would be 0 / 0. A single NaN would persist through the later steps, so
    // checking after the last one is enough.
    for (int n = 0; n < 1000; ++n)
        step(p, 0.1f, true, 0, 0);
    QVERIFY(std::isfinite(p.Xcoord()) && std::isfinite(p.Ycoord()));
    QVERIFY(std::isfinite(p.Vx()) && std::isfinite(p.Vy()));

    // A molecule with no canvas is only a position holder, and drawing it does nothing.
    Particle holder;
    holder.setXcoord(3);
    holder.setYcoord(4);
    holder.setColor(RGB(1, 2, 3));
    holder.DrawYourself(true);
    holder.EraseYourself(true);
    QCOMPARE(holder.Xcoord(), 3.0f);
}

// No window system is needed, since the drawing test paints into an image in memory.
QTEST_GUILESS_MAIN(tst_Particle)
#include "tst_particle.moc"

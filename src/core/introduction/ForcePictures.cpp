/*
 * Paints still pictures onto the sketch it is handed, at coordinates whose y grows downwards. Each
 * drawing function lays its background or sky first and then works from back to front, so the
 * order of calls decides what covers what. Nothing is kept from one picture to the next, and they
 * can be drawn in any order. Arrow lengths are plain numbers, not results of a simulation. Two
 * helpers draw the parts that recur, and the salts they are given select the scatter of the
 * molecules.
 */
#include "core/introduction/ForcePictures.h"

#include <cmath>

using namespace SketchColour;
using Sketch = PictureSketch;

namespace {

constexpr float D = PictureSketch::DesignSize;

// A lens centred on (x, y) with a handle out to (hx, hy). The handle starts at the centre, so it
// has to come before the disc, which hides the part inside the lens; the ring comes last to keep
// the rim whole over the molecules.
void magnifier(Sketch& k, float x, float y, float r, float hx, float hy, int salt)
{
    k.line(x, y, hx, hy, Basket, 3);
    k.disc(x, y, r, RGB(255, 255, 255), Ink);
    // With Scatter from 0 to 1, a centre lies at most r / 2 from the middle on each axis: 210 for
    // r = 420, so about 297 on the diagonal, still inside the lens. A call uses salt and salt + 1,
    // so salts two apart (40, 42, 44) share no sequence.
    for (int i = 0; i < 5; ++i)
        k.molecule(x + (Scatter(i, salt) - 0.5f) * r, y + (Scatter(i, salt + 1) - 0.5f) * r, MoleculeBlue, 45);
    k.ring(x, y, r, Ink, 3);
}

// `speed` and `push` are both arrow lengths, and neither is derived from the other: whoever
// changes one must judge the other. A panel is 1600 high, so tops at 300 and 2150 leave a gap of
// 250.
void pushPanel(Sketch& k, float top, float speed, float push, const char* title, Color rim, int salt)
{
    k.box(300, top, 3300, top + 1600, RGB(255, 255, 255));
    k.frame(300, top, 3300, top + 1600, rim, 2);
    k.box(3300, top, 3550, top + 1600, WallGrey);
    // The places begin 350 below the top, which leaves a strip for the title at top + 150.
    const auto places = Spread(450, top + 350, 3150, top + 1450, 4, 2, salt, 0.3f);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const float a = Scatter(int(i), salt + 2) * 6.2832f;
        // The limits passed here lie 60 inside the frame. The molecule is drawn after its arrow
        // and so covers the arrow's tail.
        k.velocityArrow(x, y, a, speed, 360, top + 60, 3240, top + 1540);
        k.molecule(x, y, MoleculeBlue, 80);
    }
    // Starts at the wall's outer face: a push of 300 ends at x = 3850, one of 800 at 4350.
    k.arrow(3550, top + 800, 3550 + push, top + 800, ForceRed, 4, 150);
    k.label(400, top + 150, title, rim, Sketch::Left);
}

} // namespace

void ForcePictures::DrawWallBounce(Sketch& k)
{
    k.background(Paper);
    k.box(3000, 300, 3300, 3700, WallGrey);
    k.label(3150, 3900, pictureWords("wall"), Ink);
    k.label(1500, 500, pictureWords("before the hit"), Ink);
    k.arrow(1200, 1000, 2400, 1000, Velocity, 4);
    k.molecule(1200, 1000, MoleculeBlue, 180);
    k.label(1800, 1300, pictureWords("velocity v"), Velocity);
    k.label(1500, 1900, pictureWords("after the hit"), Ink);
    // As long as the arrow before the hit (1200) but reversed: the bounce turns the velocity round
    // and keeps the speed.
    k.arrow(2700, 2400, 1500, 2400, Velocity, 4);
    k.molecule(2700, 2400, MoleculeBlue, 180);
    k.label(2100, 2700, pictureWords("velocity -v"), Velocity);
    // What the wall gets back.
    k.arrow(3300, 1700, 4150, 1700, ForceRed, 4, 150);
    k.label(3750, 1350, pictureWords("push on"), ForceRed);
    k.label(3750, 1550, pictureWords("the wall"), ForceRed);
    k.label(1800, 3300, pictureWords("change of momentum:"), Ink, Sketch::Centre, 9);
    k.label(1800, 3550, "\u0394p = \u22122\u00B7m\u00B7v", Ink, Sketch::Centre, 10);
    k.label(2250, 4250, "F\u00B7\u0394t = \u0394p", ForceRed, Sketch::Centre, 10);
}

void ForcePictures::DrawImpulses(Sketch& k)
{
    k.background(Paper);
    const float left = 600, right = 4200, base = 3300, top = 700;
    k.arrow(left, base, right, base, Ink, 2, 120);
    k.arrow(left, base, left, top - 200, Ink, 2, 120);
    k.label(right - 100, base + 250, pictureWords("time"), Ink, Sketch::Right);
    k.label(left + 100, top - 300, pictureWords("force on the wall"), Ink, Sketch::Left);
    // Each hit a short pulse; the mean is the pulses' whole area spread over the time shown.
    const float pulse = 40, end = right - 300;
    float t = left + 100, area = 0;
    // The bound keeps the last pulse's right edge short of `end`. Steps run from 60 to 240 for
    // Scatter from 0 to 1, so pulses 40 wide never touch; heights run from 900 to 2400.
    for (int i = 0; t < end - pulse; ++i) {
        const float height = 900 + Scatter(i, 30) * 1500;
        k.box(t, base - height, t + pulse, base, ForceRed);
        area += height * pulse;
        t += 60 + Scatter(i, 31) * 180;
    }
    // Area over width gives a height, taken up from the base. For instance, 21 pulses of height
    // 1650 have an area of 1386000; over the width of 3300 that is 420, so the line stands at y =
    // 2880.
    const float mean = base - area / (end - left);
    k.line(left, mean, end, mean, NetPurple, 3);
    k.patchLabel(3300, mean - 170, pictureWords("mean force"), NetPurple, Paper);
    k.label(2250, 3750, pictureWords("Each red spike is one hit: a short push."), Ink);
    k.label(2250, 3980, pictureWords("The impulses added up and divided by"), Ink);
    k.label(2250, 4210, pictureWords("the time give the mean force."), Ink);
}

void ForcePictures::DrawThreeWalls(Sketch& k)
{
    k.sky(false);
    k.balloon(2250, 1000, 1.05f);
    // 945 is the balloon's radius, 900 times its size of 1.05. It is written out here and in the
    // lens positions below, so a new size means changing them all.
    const float cy = 1000 + 945;
    magnifier(k, 2250 - 945, cy, 420, 2250 - 1500, cy + 900, 40);
    magnifier(k, 2250 + 945, cy, 420, 2250 + 1500, cy + 900, 42);
    magnifier(k, 2250, 1000, 420, 2250 + 700, 300, 44);
    k.label(800, cy - 650, pictureWords("left wall"), Ink);
    k.label(3700, cy - 650, pictureWords("right wall"), Ink);
    k.label(1300, 450, pictureWords("top wall"), Ink);
    k.label(2250, 4300, pictureWords("Three samples of the gas inside"), Ink);
}

void ForcePictures::DrawHotCold(Sketch& k)
{
    k.background(Paper);
    pushPanel(k, 300, 170, 300, pictureWords("cold gas"), MoleculeBlue, 50);
    pushPanel(k, 2150, 480, 800, pictureWords("hot gas"), MoleculeRed, 53);
    k.label(3900, 2000, pictureWords("push"), ForceRed);
    k.label(2250, 4100, pictureWords("Faster molecules hit harder and more often"), Ink);
}

void ForcePictures::DrawReadings(Sketch& k)
{
    k.background(Paper);
    // The balloon over the grid, with the bars beside and below, as the Microscopic View shows it.
    const float l = 900, t = 500, r = 3900, b = 3100;
    k.box(l, t, r, b, RGB(255, 255, 255));
    // Starting 100 inside the box and stepping by 300 keeps the grid lines off the frame. The
    // balloon comes later and covers the grid.
    for (float x = l + 100; x < r; x += 300)
        k.line(x, t, x, b, RGB(200, 200, 210));
    for (float y = t + 100; y < b; y += 300)
        k.line(l, y, r, y, RGB(200, 200, 210));
    k.frame(l, t, r, b, Ink);
    k.balloon(2400, 900, 0.55f);
    // Horizontal bar under, vertical bar to the left.
    k.frame(l, 3250, r, 3450, Ink);
    // Zero is the middle of the frame, x = 2400 here and y = 1800 in the vertical one. The bars
    // extend right and up, which agrees with the direction of the net force arrow.
    k.box(2400, 3270, 2900, 3430, ForceRed);
    k.line(2400, 3250, 2400, 3450, Ink, 2);
    k.frame(500, t, 700, b, Ink);
    k.box(520, 1300, 680, 1800, ForceRed);
    k.line(500, 1800, 700, 1800, Ink, 2);
    k.label(2250, 3700, pictureWords("red bars: the total pushes"), ForceRed);
    k.label(2250, 3950, pictureWords("\"<Fhorizontal>\" and \"<Fvertical>\""), Ink);
    k.label(2250, 4250, pictureWords("The grid moves; the balloon seems to fly"), Ink);
    k.arrow(3300, 1400, 3700, 1100, NetPurple, 3, 130);
    k.patchLabel(3350, 1650, pictureWords("net force"), NetPurple, RGB(255, 255, 255));
}

void ForcePictures::DrawNetForce(Sketch& k)
{
    k.sky();
    // The arrows are placed from this radius, so it has to match the one the balloon is drawn with
    // at the same size.
    const float cx = 2000, top = 700, size = 1.05f, r = 900 * size, cy = top + r;
    k.balloon(cx, top, size);
    // The pushes of the gas inside on the side walls: equal and opposite.
    k.arrow(cx - 0.55f * r, cy, cx - r - 350, cy, RGB(255, 255, 255), 3, 130);
    k.arrow(cx + 0.55f * r, cy, cx + r + 350, cy, RGB(255, 255, 255), 3, 130);
    k.label(cx, cy - 120, pictureWords("cancel"), RGB(255, 255, 255));
    k.label(cx, cy + 120, pictureWords("on average"), RGB(255, 255, 255));
    // On the crown the gas inside pushes up a little harder than the air outside pushes down.
    const float d = 0.45f * r, crown = cy - std::sqrt(r * r - d * d);
    // `crown` is the skin's height at d to either side of the centre, by Pythagoras: about 801 for
    // r = 945. The outer arrow stops 20 above it; the inner one is longer, 620 against 430, and
    // pokes through by 120.
    k.arrow(cx - d, crown - 450, cx - d, crown - 20, LiftBlue, 3, 130);
    k.label(cx - d - 100, crown - 300, pictureWords("air outside"), LiftBlue, Sketch::Right);
    k.arrow(cx + d, crown + 500, cx + d, crown - 120, RGB(255, 255, 255), 4, 150);
    k.label(cx + d + 130, crown - 230, pictureWords("gas inside"), RGB(255, 255, 255), Sketch::Left);
    const float basket = top + k.balloonHeight(size);
    k.arrow(cx, basket - 200, cx, basket + 400, ForceRed, 4, 150);
    k.label(cx + 150, basket + 200, pictureWords("weight"), ForceRed, Sketch::Left);
    k.arrow(200, 3300, 900, 3300, WallGrey, 3, 130);
    k.label(550, 3550, pictureWords("wind"), Ink);
    k.arrow(3800, 2300, 4150, 1500, NetPurple, 4, 150);
    k.label(3800, 2550, pictureWords("net force"), NetPurple);
}

void ForcePictures::DrawFlight(Sketch& k)
{
    k.sky();
    // Hills.
    k.triangle(1000, 3300, 0, 4150, 2200, 4150, RGB(70, 140, 60));
    k.triangle(3600, 3000, 2400, 4150, D, 4150, RGB(70, 140, 60));
    // Drawn after the hills and starting 50 above their feet, so that no gap shows between them
    // and the ground.
    k.box(0, 4100, D, D, Grass);
    k.dashed(800, 3700, 2100, 2300, RGB(255, 255, 255));
    k.dashed(2100, 2300, 3500, 1350, RGB(255, 255, 255));
    // Subtracting the balloon's height puts its foot, not its top, on the dashed path's point.
    k.balloon(800, 3700 - k.balloonHeight(0.2f), 0.2f);
    k.balloon(2100, 2300 - k.balloonHeight(0.3f), 0.3f);
    k.balloon(3500, 1350 - k.balloonHeight(0.4f), 0.4f);
    k.label(1250, 3500, pictureWords("lift-off"), Ink, Sketch::Left);
    k.label(2250, 4350, pictureWords("It climbs and drifts with the air"), RGB(255, 255, 255));
}

void ForcePictures::DrawSummary(Sketch& k)
{
    k.background(Paper);
    const char* const steps[4] = {pictureWords("Molecules move"), pictureWords("Hits give impulses"),
                                  pictureWords("Impulses make a force"),
                                  pictureWords("The net force moves the balloon")};
    const Color colours[4] = {MoleculeBlue, Velocity, ForceRed, NetPurple};
    for (int i = 0; i < 4; ++i) {
        // A box of 650 in a step of 1050 leaves 400 for the arrow, which keeps 30 clear at both
        // ends; the last box ends at 4200.
        const float y = 400 + i * 1050;
        k.box(500, y, 4000, y + 650, RGB(255, 255, 255));
        k.frame(500, y, 4000, y + 650, colours[i], 3);
        k.label(2250, y + 325, steps[i], colours[i], Sketch::Centre, 9);
        if (i < 3)
            k.arrow(2250, y + 680, 2250, y + 1020, Ink, 3, 150);
    }
}

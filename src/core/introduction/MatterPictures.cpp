/*
 * Paints six pictures about molecules, each a fixed sequence of shapes and translated labels on
 * the sketch it is given. Each lays down the paper first, and later shapes cover earlier ones, so
 * the order of the calls is also the stacking order. Places are plain numbers, so a shape and the
 * arrow or label beside it must be moved together. Small irregularities come from Scatter and
 * Spread, with separate salts for quantities that should not vary in step.
 */
#include "core/introduction/MatterPictures.h"

#include <cmath>

using namespace SketchColour;
using Sketch = PictureSketch;

namespace {

// DrawTemperature calls this twice with the same salt, so both panels ask for the same places and
// directions and differ just in speed and rim. Each arrow goes in before its molecule, which then
// covers the tail.
void gasPanel(Sketch& k, float left, float top, float size, float speed, Color rim, int salt)
{
    k.box(left, top, left + size, top + size, RGB(255, 255, 255));
    k.frame(left, top, left + size, top + size, rim, 3);
    const auto places = Spread(left + 150, top + 150, left + size - 150, top + size - 150, 3, 3, salt, 0.3f);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const float a = Scatter(int(i), salt + 2) * 6.2832f;
        k.velocityArrow(x, y, a, speed, left + 60, top + 60, left + size - 60, top + size - 60);
        k.molecule(x, y, MoleculeBlue, 80);
    }
}

} // namespace

void MatterPictures::DrawMolecules(Sketch& k)
{
    k.background(Paper);
    // A drop, and a magnified look into it.
    k.line(950, 3500, 1290, 1190, WallGrey);
    // Both lines end on the rim of the lens: this one is 510 left of its centre and 1410 below, a
    // distance of about 1499 against the radius of 1500.
    k.line(950, 3500, 2190, 3110, WallGrey);
    k.disc(950, 3500, 200, Water, RGB(40, 90, 180));
    k.label(950, 3900, pictureWords("a drop of water"), Ink);
    k.disc(2700, 1700, 1500, Glass, Ink);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            // Odd rows shift by 170, about half a column, so that the molecules do not stand in
            // straight files. Row 3, column 2 starts from 1650 + 700 + 170 = 2520 before its
            // scatter of up to 40 either way.
            const float x = 1650 + col * 350 + (row % 2) * 170 + (Scatter(row * 7 + col, 7) - 0.5f) * 80;
            const float y = 720 + row * 320 + (Scatter(row * 7 + col, 8) - 0.5f) * 80;
            // Keeps the oxygen disc inside the lens: 1330 + its radius of 100 is 1430, short of
            // the rim at 1500.
            if (std::hypot(x - 2700, y - 1700) > 1330)
                continue;
            // A water molecule: oxygen with its two hydrogens.
            k.disc(x, y, 100, MoleculeRed, Ink);
            k.disc(x - 95, y + 75, 55, RGB(255, 255, 255), Ink);
            k.disc(x + 95, y + 75, 55, RGB(255, 255, 255), Ink);
        }
    k.label(2700, 3450, pictureWords("magnified many million times:"), Ink);
    k.label(2700, 3680, pictureWords("molecules, always moving"), Ink);
}

void MatterPictures::DrawLattice(Sketch& k)
{
    k.background(Paper);
    const int n = 5;
    const float step = 650, x0 = 950, y0 = 700;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float x = x0 + c * step, y = y0 + r * step;
            // Each place draws just its bonds to the right and downwards, so none is drawn twice:
            // 20 across and 20 down.
            if (c + 1 < n)
                k.line(x, y, x + step, y, WallGrey, 2);
            if (r + 1 < n)
                k.line(x, y, x, y + step, WallGrey, 2);
        }
    // A second pass, so that the molecules lie over all the bonds. A shift of up to 70 each way is
    // at most 99 along the diagonal, so a molecule of radius 150 still covers the place where its
    // bonds meet.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float dx = (Scatter(r * n + c, 9) - 0.5f) * 140, dy = (Scatter(r * n + c, 10) - 0.5f) * 140;
            k.molecule(x0 + c * step + dx, y0 + r * step + dy, MoleculeBlue, 150);
        }
    // Vibration of one molecule about its place.
    const float vx = x0 + 2 * step, vy = y0 + 2 * step;
    // The middle place is (2250, 2000). Its molecule reaches at most 70 + 150 = 220 above that, so
    // arrows 230 above it stay clear.
    k.arrow(vx, vy - 230, vx - 280, vy - 230, ForceRed, 2, 90);
    k.arrow(vx, vy - 230, vx + 280, vy - 230, ForceRed, 2, 90);
    k.label(2250, 3700, pictureWords("Molecules vibrate about fixed places,"), Ink);
    k.label(2250, 3930, pictureWords("held by forces like springs"), Ink);
}

void MatterPictures::DrawLiquid(Sketch& k)
{
    k.background(Paper);
    // A glass with the liquid in it.
    k.box(800, 1300, 3700, 3800, Glass);
    const float surface = 1500;
    k.box(800, surface, 3700, 3800, RGB(205, 225, 250));
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 10; ++col) {
            const float x = 980 + col * 280 + (row % 2) * 130 + (Scatter(row * 10 + col, 11) - 0.5f) * 110;
            const float y = surface + 170 + row * 270 + (Scatter(row * 10 + col, 12) - 0.5f) * 100;
            // A molecule of radius 100 centred at 3560 ends at 3660, inside the wall at 3700; the
            // last column of the odd rows always falls beyond that and is dropped. The second test
            // leaves gaps, so that the liquid looks less regular than the solid.
            if (x > 3560 || Scatter(row * 10 + col, 13) < 0.08f)
                continue;
            k.molecule(x, y, MoleculeBlue, 100);
        }
    k.line(800, surface, 3700, surface, RGB(40, 90, 180), 2);
    k.line(800, 1100, 800, 3800, Ink, 3);
    k.line(3700, 1100, 3700, 3800, Ink, 3);
    k.line(800, 3800, 3700, 3800, Ink, 3);
    // One molecule escapes from the surface.
    k.arrow(2900, 1000, 3200, 600, Velocity, 2, 100);
    k.molecule(2900, 1000, MoleculeBlue, 100);
    k.label(2750, 1000, pictureWords("evaporating"), Ink, Sketch::Right);
    k.label(2250, 4100, pictureWords("Close together, sliding past each other"), Ink);
}

void MatterPictures::DrawGas(Sketch& k)
{
    k.background(Paper);
    k.frame(500, 500, 4000, 3700, Ink, 3);
    const auto places = Spread(600, 600, 3900, 3600, 4, 3, 14);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const float a = Scatter(int(i), 16) * 6.2832f, len = 300 + Scatter(int(i), 17) * 200;
        k.arrow(x, y, x + len * std::cos(a), y + len * std::sin(a), Velocity, 2, 100);
        k.molecule(x, y, MoleculeBlue, 100);
    }
    k.label(2250, 3950, pictureWords("Far apart, flying in straight lines"), Ink);
    k.label(2250, 4200, pictureWords("(green arrows: velocities)"), Velocity);
}

void MatterPictures::DrawTemperature(Sketch& k)
{
    k.background(Paper);
    gasPanel(k, 250, 900, 1900, 170, MoleculeBlue, 20);
    gasPanel(k, 2350, 900, 1900, 420, MoleculeRed, 20);
    k.label(1200, 650, pictureWords("cold"), MoleculeBlue, Sketch::Centre, 10);
    k.label(3300, 650, pictureWords("hot"), MoleculeRed, Sketch::Centre, 10);
    k.label(1200, 3050, pictureWords("slow on average"), Ink);
    k.label(3300, 3050, pictureWords("fast on average"), Ink);
    k.label(2250, 3700, pictureWords("Temperature measures the mean"), Ink);
    k.label(2250, 3930, pictureWords("kinetic energy of the molecules"), Ink);
}

void MatterPictures::DrawCollisions(Sketch& k)
{
    k.background(Paper);
    k.label(2250, 250, pictureWords("Two molecules collide"), Ink, Sketch::Centre, 9);
    k.label(1000, 550, pictureWords("before"), Ink);
    // Equal masses, elastic: the parts of the velocities along the line of centres are swapped.
    k.arrow(500, 850, 900, 1050, Velocity);
    k.molecule(500, 850, MoleculeBlue, 150);
    k.arrow(1300, 1650, 1000, 1450, Velocity);
    k.molecule(1300, 1650, MoleculeRed, 150);
    k.arrow(1850, 1250, 2350, 1250, Ink, 2, 120);
    k.label(3400, 550, pictureWords("after"), Ink);
    // The arrows are worked out, so none can be changed alone. Blue goes from (400, 200) to (-150,
    // -350) and red from (-300, -200) to (250, 350): the sum stays (100, 0), and the squared
    // lengths add up to 330000 both times.
    k.arrow(3000, 1200, 2850, 850, Velocity);
    k.molecule(3000, 1200, MoleculeBlue, 150);
    k.arrow(3500, 1700, 3750, 2050, Velocity);
    k.molecule(3500, 1700, MoleculeRed, 150);
    // A molecule bouncing off a wall.
    k.label(2000, 2350, pictureWords("A molecule bounces off a wall"), Ink, Sketch::Centre, 9);
    k.box(3700, 2600, 4000, 4200, WallGrey);
    k.label(3850, 4350, pictureWords("wall"), Ink);
    k.dashed(900, 2900, 3600, 3400, WallGrey);
    k.dashed(3600, 3400, 900, 3900, WallGrey);
    // The arrows lie on the dashed path, which falls 500 over 2700: at x = 1500 that is 2900 + 600
    // × 500 / 2700 = 3011, at 2100 it is 3122.
    k.arrow(1500, 3011, 2100, 3122, Velocity);
    k.molecule(1500, 3011, MoleculeBlue, 120);
    k.arrow(2100, 3678, 1500, 3789, Velocity);
    k.molecule(2100, 3678, MoleculeBlue, 120);
}

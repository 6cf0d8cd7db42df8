#include "core/introduction/PagePicture.h"

#include "core/surface/PictureSketch.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace SketchColour;
using Sketch = PictureSketch;

constexpr float D = PagePicture::DesignSize;

// Marks the words of a picture: tools/book_ts.py gathers them into the book's translations,
// and a label shows them in the current language.
constexpr const char* pictureWords(const char* asDesigned) { return asDesigned; }

// A velocity arrow from a molecule at (x, y) at angle `a`, turned round when it would leave the
// box it flies in.
void velocityArrow(Sketch& k, float x, float y, float a, float speed, float left, float top, float right, float bottom)
{
    float dx = speed * std::cos(a), dy = speed * std::sin(a);
    if (x + dx < left || x + dx > right)
        dx = -dx;
    if (y + dy < top || y + dy > bottom)
        dy = -dy;
    k.arrow(x, y, x + dx, y + dy, Velocity, 2, 90);
}

// Places spread over a rectangle, one in each cell of a grid and shifted a little within it,
// so that no two molecules overlap.
std::vector<std::pair<float, float>> spread(float left, float top, float right, float bottom, int cols, int rows,
                                            int salt, float keepOut = 0.3f)
{
    std::vector<std::pair<float, float>> places;
    const float cw = (right - left) / float(cols), ch = (bottom - top) / float(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            const float jx = (Scatter(i, salt) - 0.5f) * cw * (1 - 2 * keepOut);
            const float jy = (Scatter(i, salt + 1) - 0.5f) * ch * (1 - 2 * keepOut);
            places.emplace_back(left + (float(c) + 0.5f) * cw + jx, top + (float(r) + 0.5f) * ch + jy);
        }
    return places;
}

void drawBalloon(Sketch& k)
{
    k.sky();
    k.balloon(2000, 600, 1.1f);
    k.label(2000, 1500, pictureWords("hot air"), RGB(255, 255, 255));
    // Cold air molecules around it.
    const float places[][2] = {{300, 1000},  {500, 2200},  {250, 3300},  {800, 3800}, {3300, 3300},
                               {4200, 1400}, {3900, 3000}, {4250, 3700}, {600, 1600}, {2900, 3800}};
    for (const auto& p : places)
        k.molecule(p[0], p[1], MoleculeBlue, 55);
    k.label(3700, 3550, pictureWords("cold air"), Ink);
    k.arrow(3600, 1900, 3600, 1000, LiftBlue);
    k.label(3600, 2100, pictureWords("rises"), LiftBlue);
    k.arrow(3250, 2500, 4250, 2500, NetPurple);
    k.label(3750, 2700, pictureWords("drifts"), NetPurple);
    k.label(2250, 4300, pictureWords("Why does it move?"), RGB(255, 255, 255), Sketch::Centre, 10);
}

void drawBalloonForces(Sketch& k)
{
    k.sky();
    k.balloon(1900, 700, 1.0f);
    const float mid = 700 + 900;
    k.arrow(1900, mid, 1900, mid - 1300, LiftBlue, 4);
    k.label(2050, 420, pictureWords("buoyancy: the push"), LiftBlue, Sketch::Left);
    k.label(2050, 640, pictureWords("of the air around"), LiftBlue, Sketch::Left);
    const float basket = 700 + k.balloonHeight(1.0f);
    k.arrow(1900, basket - 150, 1900, basket + 330, ForceRed, 4);
    k.label(2050, basket + 150, pictureWords("weight"), ForceRed, Sketch::Left);
    k.arrow(3700, 2400, 3700, 2000, NetPurple, 4);
    k.label(3700, 2600, pictureWords("net force"), NetPurple);
    k.label(3700, 2800, pictureWords("up: it rises"), NetPurple);
    k.label(2250, 4300, pictureWords("A force is drawn as an arrow"), RGB(255, 255, 255));
}

void drawThreeViews(Sketch& k)
{
    k.background(Paper);
    // The book.
    k.box(500, 350, 1500, 1150, RGB(70, 110, 170));
    k.box(560, 400, 1440, 1100, RGB(250, 250, 255));
    k.line(1000, 400, 1000, 1100, Ink, 2);
    for (int i = 0; i < 4; ++i) {
        k.line(620, 520 + 150 * i, 940, 520 + 150 * i, WallGrey);
        k.line(1060, 520 + 150 * i, 1380, 520 + 150 * i, WallGrey);
    }
    k.label(1800, 650, pictureWords("Introduction"), Ink, Sketch::Left, 9);
    k.label(1800, 900, pictureWords("this book"), Ink, Sketch::Left);
    // Molecules at a wall.
    k.box(500, 1650, 1500, 2650, RGB(255, 255, 255));
    k.frame(500, 1650, 1500, 2650, Ink);
    k.box(1380, 1650, 1500, 2650, WallGrey);
    for (int i = 0; i < 7; ++i) {
        const float x = 620 + Scatter(i, 3) * 650, y = 1780 + Scatter(i, 4) * 750;
        k.molecule(x, y, MoleculeBlue, 60);
        k.arrow(x, y, x + 180 * (Scatter(i, 5) - 0.5f) * 2, y + 180 * (Scatter(i, 6) - 0.5f) * 2, Velocity, 1, 60);
    }
    k.label(1800, 2000, pictureWords("Microscopic View"), Ink, Sketch::Left, 9);
    k.label(1800, 2250, pictureWords("molecules at the walls"), Ink, Sketch::Left);
    // A frame of film.
    k.box(500, 3150, 1500, 4000, Ink);
    k.box(560, 3230, 1440, 3920, Sky);
    for (int i = 0; i < 5; ++i) {
        k.box(530 + 200 * i, 3170, 600 + 200 * i, 3210, Paper);
        k.box(530 + 200 * i, 3940, 600 + 200 * i, 3980, Paper);
    }
    k.balloon(1000, 3300, 0.22f);
    k.label(1800, 3450, pictureWords("Macroscopic View"), Ink, Sketch::Left, 9);
    k.label(1800, 3700, pictureWords("the balloon in flight"), Ink, Sketch::Left);
    k.label(2250, 4300, pictureWords("Open them from the Contents menu"), Ink);
}

void drawMolecules(Sketch& k)
{
    k.background(Paper);
    // A drop, and a magnified look into it.
    k.line(950, 3500, 1290, 1190, WallGrey);
    k.line(950, 3500, 2190, 3110, WallGrey);
    k.disc(950, 3500, 200, Water, RGB(40, 90, 180));
    k.label(950, 3900, pictureWords("a drop of water"), Ink);
    k.disc(2700, 1700, 1500, Glass, Ink);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const float x = 1650 + col * 350 + (row % 2) * 170 + (Scatter(row * 7 + col, 7) - 0.5f) * 80;
            const float y = 720 + row * 320 + (Scatter(row * 7 + col, 8) - 0.5f) * 80;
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

void drawLattice(Sketch& k)
{
    k.background(Paper);
    const int n = 5;
    const float step = 650, x0 = 950, y0 = 700;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float x = x0 + c * step, y = y0 + r * step;
            if (c + 1 < n)
                k.line(x, y, x + step, y, WallGrey, 2);
            if (r + 1 < n)
                k.line(x, y, x, y + step, WallGrey, 2);
        }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const float dx = (Scatter(r * n + c, 9) - 0.5f) * 140, dy = (Scatter(r * n + c, 10) - 0.5f) * 140;
            k.molecule(x0 + c * step + dx, y0 + r * step + dy, MoleculeBlue, 150);
        }
    // Vibration of one molecule about its place.
    const float vx = x0 + 2 * step, vy = y0 + 2 * step;
    k.arrow(vx, vy - 230, vx - 280, vy - 230, ForceRed, 2, 90);
    k.arrow(vx, vy - 230, vx + 280, vy - 230, ForceRed, 2, 90);
    k.label(2250, 3700, pictureWords("Molecules vibrate about fixed places,"), Ink);
    k.label(2250, 3930, pictureWords("held by forces like springs"), Ink);
}

void drawLiquid(Sketch& k)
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

void drawGas(Sketch& k)
{
    k.background(Paper);
    k.frame(500, 500, 4000, 3700, Ink, 3);
    const auto places = spread(600, 600, 3900, 3600, 4, 3, 14);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const float a = Scatter(int(i), 16) * 6.2832f, len = 300 + Scatter(int(i), 17) * 200;
        k.arrow(x, y, x + len * std::cos(a), y + len * std::sin(a), Velocity, 2, 100);
        k.molecule(x, y, MoleculeBlue, 100);
    }
    k.label(2250, 3950, pictureWords("Far apart, flying in straight lines"), Ink);
    k.label(2250, 4200, pictureWords("(green arrows: velocities)"), Velocity);
}

void gasPanel(Sketch& k, float left, float top, float size, float speed, Color rim, int salt)
{
    k.box(left, top, left + size, top + size, RGB(255, 255, 255));
    k.frame(left, top, left + size, top + size, rim, 3);
    const auto places = spread(left + 150, top + 150, left + size - 150, top + size - 150, 3, 3, salt, 0.3f);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const float a = Scatter(int(i), salt + 2) * 6.2832f;
        velocityArrow(k, x, y, a, speed, left + 60, top + 60, left + size - 60, top + size - 60);
        k.molecule(x, y, MoleculeBlue, 80);
    }
}

void drawTemperature(Sketch& k)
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

void drawCollisions(Sketch& k)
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
    k.arrow(1500, 3011, 2100, 3122, Velocity);
    k.molecule(1500, 3011, MoleculeBlue, 120);
    k.arrow(2100, 3678, 1500, 3789, Velocity);
    k.molecule(2100, 3678, MoleculeBlue, 120);
}

void drawWallBounce(Sketch& k)
{
    k.background(Paper);
    k.box(3000, 300, 3300, 3700, WallGrey);
    k.label(3150, 3900, pictureWords("wall"), Ink);
    k.label(1500, 500, pictureWords("before the hit"), Ink);
    k.arrow(1200, 1000, 2400, 1000, Velocity, 4);
    k.molecule(1200, 1000, MoleculeBlue, 180);
    k.label(1800, 1300, pictureWords("velocity v"), Velocity);
    k.label(1500, 1900, pictureWords("after the hit"), Ink);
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

void drawImpulses(Sketch& k)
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
    for (int i = 0; t < end - pulse; ++i) {
        const float height = 900 + Scatter(i, 30) * 1500;
        k.box(t, base - height, t + pulse, base, ForceRed);
        area += height * pulse;
        t += 60 + Scatter(i, 31) * 180;
    }
    const float mean = base - area / (end - left);
    k.line(left, mean, end, mean, NetPurple, 3);
    k.patchLabel(3300, mean - 170, pictureWords("mean force"), NetPurple, Paper);
    k.label(2250, 3750, pictureWords("Each red spike is one hit: a short push."), Ink);
    k.label(2250, 3980, pictureWords("The impulses added up and divided by"), Ink);
    k.label(2250, 4210, pictureWords("the time give the mean force."), Ink);
}

void magnifier(Sketch& k, float x, float y, float r, float hx, float hy, int salt)
{
    k.line(x, y, hx, hy, Basket, 3);
    k.disc(x, y, r, RGB(255, 255, 255), Ink);
    for (int i = 0; i < 5; ++i)
        k.molecule(x + (Scatter(i, salt) - 0.5f) * r, y + (Scatter(i, salt + 1) - 0.5f) * r, MoleculeBlue, 45);
    k.ring(x, y, r, Ink, 3);
}

void drawThreeWalls(Sketch& k)
{
    k.sky(false);
    k.balloon(2250, 1000, 1.05f);
    const float cy = 1000 + 945;
    magnifier(k, 2250 - 945, cy, 420, 2250 - 1500, cy + 900, 40);
    magnifier(k, 2250 + 945, cy, 420, 2250 + 1500, cy + 900, 42);
    magnifier(k, 2250, 1000, 420, 2250 + 700, 300, 44);
    k.label(800, cy - 650, pictureWords("left wall"), Ink);
    k.label(3700, cy - 650, pictureWords("right wall"), Ink);
    k.label(1300, 450, pictureWords("top wall"), Ink);
    k.label(2250, 4300, pictureWords("Three samples of the gas inside"), Ink);
}

void pushPanel(Sketch& k, float top, float speed, float push, const char* title, Color rim, int salt)
{
    k.box(300, top, 3300, top + 1600, RGB(255, 255, 255));
    k.frame(300, top, 3300, top + 1600, rim, 2);
    k.box(3300, top, 3550, top + 1600, WallGrey);
    const auto places = spread(450, top + 350, 3150, top + 1450, 4, 2, salt, 0.3f);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const float a = Scatter(int(i), salt + 2) * 6.2832f;
        velocityArrow(k, x, y, a, speed, 360, top + 60, 3240, top + 1540);
        k.molecule(x, y, MoleculeBlue, 80);
    }
    k.arrow(3550, top + 800, 3550 + push, top + 800, ForceRed, 4, 150);
    k.label(400, top + 150, title, rim, Sketch::Left);
}

void drawHotCold(Sketch& k)
{
    k.background(Paper);
    pushPanel(k, 300, 170, 300, pictureWords("cold gas"), MoleculeBlue, 50);
    pushPanel(k, 2150, 480, 800, pictureWords("hot gas"), MoleculeRed, 53);
    k.label(3900, 2000, pictureWords("push"), ForceRed);
    k.label(2250, 4100, pictureWords("Faster molecules hit harder and more often"), Ink);
}

void drawReadings(Sketch& k)
{
    k.background(Paper);
    // The balloon over the grid, with the bars beside and below, as the Microscopic View shows it.
    const float l = 900, t = 500, r = 3900, b = 3100;
    k.box(l, t, r, b, RGB(255, 255, 255));
    for (float x = l + 100; x < r; x += 300)
        k.line(x, t, x, b, RGB(200, 200, 210));
    for (float y = t + 100; y < b; y += 300)
        k.line(l, y, r, y, RGB(200, 200, 210));
    k.frame(l, t, r, b, Ink);
    k.balloon(2400, 900, 0.55f);
    // Horizontal bar under, vertical bar to the left.
    k.frame(l, 3250, r, 3450, Ink);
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

void drawNetForce(Sketch& k)
{
    k.sky();
    const float cx = 2000, top = 700, size = 1.05f, r = 900 * size, cy = top + r;
    k.balloon(cx, top, size);
    // The pushes of the gas inside on the side walls: equal and opposite.
    k.arrow(cx - 0.55f * r, cy, cx - r - 350, cy, RGB(255, 255, 255), 3, 130);
    k.arrow(cx + 0.55f * r, cy, cx + r + 350, cy, RGB(255, 255, 255), 3, 130);
    k.label(cx, cy - 120, pictureWords("cancel"), RGB(255, 255, 255));
    k.label(cx, cy + 120, pictureWords("on average"), RGB(255, 255, 255));
    // On the crown the gas inside pushes up a little harder than the air outside pushes down.
    const float d = 0.45f * r, crown = cy - std::sqrt(r * r - d * d);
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

void drawFlight(Sketch& k)
{
    k.sky();
    // Hills.
    k.triangle(1000, 3300, 0, 4150, 2200, 4150, RGB(70, 140, 60));
    k.triangle(3600, 3000, 2400, 4150, D, 4150, RGB(70, 140, 60));
    k.box(0, 4100, D, D, Grass);
    k.dashed(800, 3700, 2100, 2300, RGB(255, 255, 255));
    k.dashed(2100, 2300, 3500, 1350, RGB(255, 255, 255));
    k.balloon(800, 3700 - k.balloonHeight(0.2f), 0.2f);
    k.balloon(2100, 2300 - k.balloonHeight(0.3f), 0.3f);
    k.balloon(3500, 1350 - k.balloonHeight(0.4f), 0.4f);
    k.label(1250, 3500, pictureWords("lift-off"), Ink, Sketch::Left);
    k.label(2250, 4350, pictureWords("It climbs and drifts with the air"), RGB(255, 255, 255));
}

void drawSummary(Sketch& k)
{
    k.background(Paper);
    const char* const steps[4] = {pictureWords("Molecules move"), pictureWords("Hits give impulses"),
                                  pictureWords("Impulses make a force"),
                                  pictureWords("The net force moves the balloon")};
    const Color colours[4] = {MoleculeBlue, Velocity, ForceRed, NetPurple};
    for (int i = 0; i < 4; ++i) {
        const float y = 400 + i * 1050;
        k.box(500, y, 4000, y + 650, RGB(255, 255, 255));
        k.frame(500, y, 4000, y + 650, colours[i], 3);
        k.label(2250, y + 325, steps[i], colours[i], Sketch::Centre, 9);
        if (i < 3)
            k.arrow(2250, y + 680, 2250, y + 1020, Ink, 3, 150);
    }
}

using Painter = void (*)(Sketch&);

const std::vector<std::pair<QString, Painter>>& pictures()
{
    static const std::vector<std::pair<QString, Painter>> list = {
        {"balloon", drawBalloon},
        {"balloon-forces", drawBalloonForces},
        {"three-views", drawThreeViews},
        {"molecules", drawMolecules},
        {"solid", drawLattice},
        {"liquid", drawLiquid},
        {"gas", drawGas},
        {"temperature", drawTemperature},
        {"collisions", drawCollisions},
        {"wall-bounce", drawWallBounce},
        {"impulses", drawImpulses},
        {"three-walls", drawThreeWalls},
        {"hot-cold", drawHotCold},
        {"readings", drawReadings},
        {"net-force", drawNetForce},
        {"flight", drawFlight},
        {"summary", drawSummary},
    };
    return list;
}

Painter painterOf(const QString& name)
{
    for (const auto& p : pictures())
        if (p.first == name)
            return p.second;
    return nullptr;
}

} // namespace

QStringList PagePicture::Names()
{
    QStringList names;
    for (const auto& p : pictures())
        names << p.first;
    return names;
}

bool PagePicture::Exists(const QString& name) { return painterOf(name) != nullptr; }

bool PagePicture::Draw(const QString& name, DrawingSurface& surface, QString* problem)
{
    const Painter paint = painterOf(name);
    if (!paint) {
        if (problem)
            *problem = QCoreApplication::translate("PagePicture", "There is no picture named \"%1\".").arg(name);
        return false;
    }
    if (problem)
        problem->clear();
    const int16_t mode = surface.DrawMode(), width = surface.DrawWidth(), fillStyle = surface.FillStyle();
    const Color fore = surface.ForeColor(), fill = surface.FillColor();
    const float font = surface.FontSize();
    surface.setDrawMode(DrawModeCopy);
    Sketch sketch(surface);
    paint(sketch);
    surface.setDrawMode(mode);
    surface.setDrawWidth(width);
    surface.setFillStyle(fillStyle);
    surface.setForeColor(fore);
    surface.setFillColor(fill);
    surface.setFontSize(font);
    return true;
}

/*
 * Draws three fixed pictures, each as a plain sequence of calls on the sketch it is handed. A
 * picture fills its background first and then lays shapes and captions over it, so the order of
 * calls decides what stays visible. Positions are absolute, with y growing downwards, and each
 * caption goes through pictureWords on its way to a label.
 */
#include "core/introduction/BalloonPictures.h"

#include <cmath>

using namespace SketchColour;
using Sketch = PictureSketch;

void BalloonPictures::DrawBalloon(Sketch& k)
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

void BalloonPictures::DrawBalloonForces(Sketch& k)
{
    k.sky();
    k.balloon(1900, 700, 1.0f);
    const float mid = 700 + 900;
    // The shaft runs from y 1600 up to 300, a length of 1300 against 480 for the weight, so the
    // upward push looks the stronger.
    k.arrow(1900, mid, 1900, mid - 1300, LiftBlue, 4);
    k.label(2050, 420, pictureWords("buoyancy: the push"), LiftBlue, Sketch::Left);
    k.label(2050, 640, pictureWords("of the air around"), LiftBlue, Sketch::Left);
    // The balloon's foot is its top plus its height, so the 700 and the scale 1.0 must match the
    // balloon call above, or the weight arrow leaves the basket.
    const float basket = 700 + k.balloonHeight(1.0f);
    k.arrow(1900, basket - 150, 1900, basket + 330, ForceRed, 4);
    k.label(2050, basket + 150, pictureWords("weight"), ForceRed, Sketch::Left);
    k.arrow(3700, 2400, 3700, 2000, NetPurple, 4);
    k.label(3700, 2600, pictureWords("net force"), NetPurple);
    k.label(3700, 2800, pictureWords("up: it rises"), NetPurple);
    k.label(2250, 4300, pictureWords("A force is drawn as an arrow"), RGB(255, 255, 255));
}

void BalloonPictures::DrawThreeViews(Sketch& k)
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
        // A Scatter value of 0.5 gives x 945 and y 2155; a value of 1 gives x 1270, still short of
        // the wall at 1380. In the arrow, 0.5 gives no shift and 0.75 a shift of 90.
        const float x = 620 + Scatter(i, 3) * 650, y = 1780 + Scatter(i, 4) * 750;
        k.molecule(x, y, MoleculeBlue, 60);
        k.arrow(x, y, x + 180 * (Scatter(i, 5) - 0.5f) * 2, y + 180 * (Scatter(i, 6) - 0.5f) * 2, Velocity, 1, 60);
    }
    k.label(1800, 2000, pictureWords("Microscopic View"), Ink, Sketch::Left, 9);
    k.label(1800, 2250, pictureWords("molecules at the walls"), Ink, Sketch::Left);
    // A frame of film.
    k.box(500, 3150, 1500, 4000, Ink);
    k.box(560, 3230, 1440, 3920, Sky);
    // The holes lie in the dark margins above and below the sky, y 3150 to 3230 and 3920 to 4000;
    // the fifth ends at x 1400, inside the strip's 1500.
    for (int i = 0; i < 5; ++i) {
        k.box(530 + 200 * i, 3170, 600 + 200 * i, 3210, Paper);
        k.box(530 + 200 * i, 3940, 600 + 200 * i, 3980, Paper);
    }
    k.balloon(1000, 3300, 0.22f);
    k.label(1800, 3450, pictureWords("Macroscopic View"), Ink, Sketch::Left, 9);
    k.label(1800, 3700, pictureWords("the balloon in flight"), Ink, Sketch::Left);
    k.label(2250, 4300, pictureWords("Open them from the Contents menu"), Ink);
}

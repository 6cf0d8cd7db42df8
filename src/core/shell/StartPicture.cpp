#include "core/shell/StartPicture.h"

#include "core/surface/ImageSurface.h"
#include "core/surface/PictureSketch.h"

#include <cmath>

using namespace SketchColour;

namespace {

constexpr float D = PictureSketch::DesignSize;
const Color PageWhite = RGB(255, 255, 255);
const Color PrintGrey = RGB(150, 155, 170);
const Color Cover = RGB(40, 90, 160);
const Color Hill = RGB(70, 140, 60);

// An open book: two pages of lines, a balloon on the right-hand one.
void drawBook(PictureSketch& k)
{
    k.background(Sky);
    k.box(450, 950, 4050, 3800, Cover);
    k.box(600, 800, 2210, 3650, PageWhite);
    k.box(2290, 800, 3900, 3650, PageWhite);
    k.frame(600, 800, 2210, 3650, PrintGrey);
    k.frame(2290, 800, 3900, 3650, PrintGrey);
    k.line(2250, 800, 2250, 3700, Ink, 2);
    for (float y = 1150; y < 3400; y += 330)
        k.line(800, y, 2010, y, PrintGrey, 3);
    k.balloon(3095, 1000, 0.38f);
    for (float y = 2900; y < 3400; y += 330)
        k.line(2490, y, 3700, y, PrintGrey, 3);
}

// Molecules in a box, each with its velocity; one strikes the wall and pushes it.
void drawMolecules(PictureSketch& k)
{
    k.background(PageWhite);
    k.box(300, 300, 3600, 4200, Glass);
    k.box(3600, 300, 4050, 4200, WallGrey);
    k.frame(300, 300, 3600, 4200, Ink, 2);
    const float places[][2] = {{900, 900},   {2000, 700},  {2900, 1300}, {700, 2100}, {1700, 1800},
                               {2600, 2500}, {1100, 3300}, {2200, 3500}, {3000, 3400}};
    for (int i = 0; i < 9; ++i) {
        const float x = places[i][0], y = places[i][1];
        const float a = Scatter(i, 61) * 6.2832f;
        k.arrow(x, y, x + 520 * std::cos(a), y + 520 * std::sin(a), Velocity, 3, 170);
        k.molecule(x, y, MoleculeBlue, 190);
    }
    // The one at the wall, and the push it gives.
    k.arrow(3150, 2150, 3420, 2150, Velocity, 3, 170);
    k.molecule(3390, 2150, MoleculeRed, 190);
    k.arrow(4050, 2150, 4480, 2150, ForceRed, 6, 260);
}

// The balloon rising over green hills.
void drawBalloon(PictureSketch& k)
{
    k.sky();
    k.triangle(900, 3300, -400, 4150, 2300, 4150, Hill);
    k.triangle(3500, 3050, 2100, 4150, D + 300, 4150, Hill);
    k.box(0, 4100, D, D, Grass);
    k.balloon(2450, 500, 0.95f);
}

} // namespace

void StartPicture::Draw(Kind kind, DrawingSurface& surface)
{
    const int16_t mode = surface.DrawMode(), width = surface.DrawWidth(), fillStyle = surface.FillStyle();
    const Color fore = surface.ForeColor(), fill = surface.FillColor();
    surface.setDrawMode(DrawModeCopy);
    PictureSketch sketch(surface);
    switch (kind) {
    case Book: drawBook(sketch); break;
    case Molecules: drawMolecules(sketch); break;
    case Balloon: drawBalloon(sketch); break;
    }
    surface.setDrawMode(mode);
    surface.setDrawWidth(width);
    surface.setFillStyle(fillStyle);
    surface.setForeColor(fore);
    surface.setFillColor(fill);
}

QImage StartPicture::Image(Kind kind, QSize size, double devicePixelRatio, double lineScale)
{
    // In twips, as the book's pictures are drawn: their filled shapes are fans of lines spaced
    // for that scale.
    ImageSurface surface(std::max(1, size.width()), std::max(1, size.height()), ImageSurface::ScaleMode::Twips, 15.0,
                         15.0, devicePixelRatio);
    surface.setLineScale(lineScale);
    Draw(kind, surface);
    return surface.image();
}

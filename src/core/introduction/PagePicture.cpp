/*
 * Draws a page's picture by its name. One table pairs the names with the functions that paint
 * them, and Names, Exists and Draw all go through it, so a new picture needs just a new row. Draw
 * wraps the chosen function: it saves the surface's settings, paints through a PictureSketch and
 * puts the settings back.
 */
#include "core/introduction/PagePicture.h"

#include "core/introduction/BalloonPictures.h"
#include "core/introduction/ForcePictures.h"
#include "core/introduction/MatterPictures.h"
#include "core/surface/PictureSketch.h"

#include <QCoreApplication>
#include <vector>

namespace {

using Painter = void (*)(PictureSketch&);

// Built at the first call and kept until the program ends, so the reference stays valid. The order
// of the rows is the order Names answers.
const std::vector<std::pair<QString, Painter>>& pictures()
{
    static const std::vector<std::pair<QString, Painter>> list = {
        {"balloon", BalloonPictures::DrawBalloon},
        {"balloon-forces", BalloonPictures::DrawBalloonForces},
        {"three-views", BalloonPictures::DrawThreeViews},
        {"molecules", MatterPictures::DrawMolecules},
        {"solid", MatterPictures::DrawLattice},
        {"liquid", MatterPictures::DrawLiquid},
        {"gas", MatterPictures::DrawGas},
        {"temperature", MatterPictures::DrawTemperature},
        {"collisions", MatterPictures::DrawCollisions},
        {"wall-bounce", ForcePictures::DrawWallBounce},
        {"impulses", ForcePictures::DrawImpulses},
        {"three-walls", ForcePictures::DrawThreeWalls},
        {"hot-cold", ForcePictures::DrawHotCold},
        {"readings", ForcePictures::DrawReadings},
        {"net-force", ForcePictures::DrawNetForce},
        {"flight", ForcePictures::DrawFlight},
        {"summary", ForcePictures::DrawSummary},
    };
    return list;
}

// Compares exactly, upper and lower case included; nullptr stands for an unknown name, and both
// Exists and Draw rely on that.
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
    // Clears a message left from an earlier call, so that an empty text means success.
    if (problem)
        problem->clear();
    const int16_t mode = surface.DrawMode(), width = surface.DrawWidth(), fillStyle = surface.FillStyle();
    const Color fore = surface.ForeColor(), fill = surface.FillColor();
    const float font = surface.FontSize();
    // A surface may arrive in XOR mode, as ParticleDemo leaves its canvas; the background would
    // then mix with the old picture instead of covering it.
    surface.setDrawMode(DrawModeCopy);
    PictureSketch sketch(surface);
    paint(sketch);
    surface.setDrawMode(mode);
    surface.setDrawWidth(width);
    surface.setFillStyle(fillStyle);
    surface.setForeColor(fore);
    surface.setFillColor(fill);
    surface.setFontSize(font);
    return true;
}

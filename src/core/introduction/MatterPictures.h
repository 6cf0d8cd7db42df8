#pragma once
#include "core/surface/PictureSketch.h"

/// The pictures of the book's second unit, on what matter is made of: molecules in a drop, a solid, a liquid and a gas,
/// temperature as the molecules' speed, and collisions.
namespace MatterPictures {
void DrawMolecules(PictureSketch& k);
void DrawLattice(PictureSketch& k);
void DrawLiquid(PictureSketch& k);
void DrawGas(PictureSketch& k);
void DrawTemperature(PictureSketch& k);
void DrawCollisions(PictureSketch& k);
} // namespace MatterPictures

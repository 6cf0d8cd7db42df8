#pragma once
#include "core/surface/PictureSketch.h"

/// The pictures of the book's third to fifth units, on how the molecules' hits become the force that moves the balloon:
/// a bounce off a wall, impulses adding up, the balloon's three walls, hot and cold gas, the Microscopic View's
/// readings, the net force, the flight and the summary.
namespace ForcePictures {
void DrawWallBounce(PictureSketch& k);
void DrawImpulses(PictureSketch& k);
void DrawThreeWalls(PictureSketch& k);
void DrawHotCold(PictureSketch& k);
void DrawReadings(PictureSketch& k);
void DrawNetForce(PictureSketch& k);
void DrawFlight(PictureSketch& k);
void DrawSummary(PictureSketch& k);
} // namespace ForcePictures

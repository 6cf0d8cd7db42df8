#pragma once
#include "core/surface/PictureSketch.h"

/// The pictures of the book's first unit: a balloon that drifts, the forces on it and the program's three views.
namespace BalloonPictures {
void DrawBalloon(PictureSketch& k);
void DrawBalloonForces(PictureSketch& k);
void DrawThreeViews(PictureSketch& k);
} // namespace BalloonPictures

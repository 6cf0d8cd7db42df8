#pragma once
#include "core/surface/DrawingSurface.h"

#include <cstdint>

/// What a gas sample's picture shows behind its molecules: the region beyond its wall in grey,
/// the wall as a black line along its edge, and where the lattice grid's lines run.
class GasBackdrop {
public:
    /// Draws the region beyond wall `wall` (0 left, 1 right, 2 top), which stands at `wallCoord`
    /// (canvas units), in XOR mode and two pixels wide, then the wall over its edge in copy mode;
    /// the canvas is left in its own mode, one pixel wide. Any other wall draws nothing.
    static void DrawWall(DrawingSurface& cv, int16_t wall, float wallCoord);

    /// Where the grid's lines run in the gas region: across from `x0` to `x1`, down from `y0`
    /// to the bottom of the box, in canvas units.
    struct GridReach {
        float x0 = 0, x1 = 0, y0 = 0;
    };
    static GridReach GridReachOf(const SurfaceScale& box, int16_t wall, float wallCoord);
};

/*
 * Loads a gas with the parameters held here and initialises its particles last, once the values
 * are set. The shorter overload derives the wall coordinate from the canvas first.
 */
#include "model/GasSetup.h"

#include "model/Gas.h"
#include "shell/Numeric.h"

int16_t GasSetup::EquilibriumTemperatureAt(int16_t t) const
{
    // Working in double keeps the product from overflowing int16_t; at t equal to the reference
    // temperature, EquilibriumTemperature comes back unscaled.
    return CInt(double(EquilibriumTemperature) * t / Gas::ReferenceTemperature);
}

float GasSetup::WallCoordFor(int16_t wall, const DrawingSurface& canvas)
{
    switch (wall) {
    case 0:
        return canvas.ScaleWidth() / 3;
    case 1:
        return 2 * canvas.ScaleWidth() / 3;
    default:
        return canvas.ScaleHeight() / 3;
    }
}

void GasSetup::ApplyTo(Gas& g, DrawingSurface* canvas, int16_t wall, float wallCoord) const
{
    g.setCanvas(canvas);
    g.setWall(wall);
    g.setWallCoord(wallCoord);
    g.setSolidLiquidTemperature(SolidLiquidTemperature);
    g.setLiquidGasTemperature(LiquidGasTemperature);
    g.setEquilibriumTemperature(EquilibriumTemperatureAt(Temperature));
    g.setMoleculesMass(MoleculesMass);
    g.setRadius(Radius);
    // At rest, the gas keeps the temperature it already had, though its equilibrium temperature
    // still follows Temperature.
    if (!AtRest)
        g.setTemperature(Temperature);
    g.setTimeStep(TimeStep);
    g.setPerturbation(Perturbation);
    g.setColumnsOfMolecules(Columns);
    g.setRowsOfMolecules(Rows);
    g.InitialiseParticles();
}

void GasSetup::ApplyTo(Gas& g, DrawingSurface& canvas, int16_t wall) const
{
    ApplyTo(g, &canvas, wall, WallCoordFor(wall, canvas));
}

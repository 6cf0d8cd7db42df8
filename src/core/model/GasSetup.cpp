/*
 * Carries a set of start values into a gas sample and reads them back from a running one. The ways
 * in first give the sample its surface or box and a wall coordinate, then meet in Give, which sets
 * the parameters and builds the lattice last.
 */
#include "core/model/GasSetup.h"

#include "core/model/Gas.h"
#include "core/shell/Numeric.h"

// At 293 K this gives 165 again; at 330 K the double hands CInt 185.84, where integer division
// would cut it to 185.
int16_t GasSetup::EquilibriumTemperatureAt(int16_t t) const
{
    return CInt(double(EquilibriumTemperature) * t / Gas::ReferenceTemperature);
}

GasSetup GasSetup::Of(const Gas& g)
{
    GasSetup s;
    s.MoleculesMass = g.MoleculesMass();
    s.Radius = g.radius();
    s.Temperature = g.Temperature();
    s.TimeStep = g.TimeStep();
    s.Perturbation = g.Perturbation();
    s.Columns = g.ColumnsOfMolecules();
    s.Rows = g.RowsOfMolecules();
    return s;
}

void GasSetup::GiveTemperature(Gas& g, int16_t t) const
{
    g.setEquilibriumTemperature(EquilibriumTemperatureAt(t));
    g.setTemperature(t);
}

float GasSetup::WallCoordFor(int16_t wall, const SurfaceScale& canvas)
{
    switch (wall) {
    case 0: return canvas.ScaleWidth() / 3;
    case 1: return 2 * canvas.ScaleWidth() / 3;
    default: return canvas.ScaleHeight() / 3;
    }
}

void GasSetup::ApplyTo(Gas& g, DrawingSurface* canvas, int16_t wall, float wallCoord) const
{
    g.setCanvas(canvas);
    Give(g, wall, wallCoord);
}

void GasSetup::ApplyToBox(Gas& g, const SurfaceScale& box, int16_t wall) const
{
    // Only the pointer is kept, so the box must outlive its use by the sample.
    g.setBox(&box);
    Give(g, wall, WallCoordFor(wall, box));
}

void GasSetup::Give(Gas& g, int16_t wall, float wallCoord) const
{
    g.setWall(wall);
    g.setWallCoord(wallCoord);
    g.setSolidLiquidTemperature(SolidLiquidTemperature);
    g.setLiquidGasTemperature(LiquidGasTemperature);
    g.setEquilibriumTemperature(EquilibriumTemperature);
    g.setMoleculesMass(MoleculesMass);
    g.setRadius(Radius);
    // Comes after the phase temperatures, which cooling compares against, and replaces the
    // reference temperature set above.
    if (!AtRest)
        GiveTemperature(g, Temperature);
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

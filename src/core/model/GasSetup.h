#pragma once
#include <cstdint>

class DrawingSurface;
class Gas;
class SurfaceScale;

/// The start values of a gas sample: those the Microscopic View opens with. The window, the
/// tests and the benchmarks set their samples up from one of these, changing what they study.
struct GasSetup {
    /// Mass of every molecule, in the program's mass units.
    int16_t MoleculesMass = 10;
    /// Radius of every molecule, in canvas units (twips in the Microscopic View).
    int16_t Radius = 70;
    /// The sample's temperature, on the program's scale (the window's bar runs 290 to 330); the
    /// thermal speed is one more, in canvas units per unit of simulated time.
    int16_t Temperature = 293;
    /// The range of the view's temperature bar in kelvin, where the sample is a gas.
    static constexpr int16_t GasTemperatures[2] = {290, 330};
    /// The bar's lowest temperature with the phase changes within reach: below the melting point.
    static constexpr int16_t LowestTemperature = 50;
    /// Leaves the temperature unset, so that the molecules are built at rest.
    bool AtRest = false;
    /// Simulated time per snapshot (the window's dt bar reads hundredths of it).
    float TimeStep = 0.1f;
    /// Melting and boiling points, on the temperature's scale.
    int16_t SolidLiquidTemperature = 100;
    int16_t LiquidGasTemperature = 200;
    /// Reference temperature of the top wall's rule at 293 K: half the top of the temperature
    /// bar (330). The samples are given `EquilibriumTemperatureAt` their temperature.
    int16_t EquilibriumTemperature = 165;
    bool Perturbation = false;
    /// Molecules across (columns) and down (rows).
    int16_t Columns = 3;
    int16_t Rows = 3;

    /// The top wall's reference temperature when the gas is at `t`: the same fraction of it as
    /// `EquilibriumTemperature` is of 293 K. Heating the gas heats the envelope alike, so every
    /// speed of the sample, and with them the force on the top wall, scale together.
    int16_t EquilibriumTemperatureAt(int16_t t) const;
    /// Gives `g` the temperature `t` and the top wall's reference temperature at `t`.
    void GiveTemperature(Gas& g, int16_t t) const;

    /// Where the window puts the wall of a sample on `canvas`: a third of the way in from the
    /// left (wall 0), two thirds (wall 1) or a third of the way down (wall 2), in canvas units.
    static float WallCoordFor(int16_t wall, const SurfaceScale& canvas);

    /// The values that build a sample like `g` now: its molecules, time step, perturbation and
    /// temperature (the phase temperatures and the envelope's as at the start).
    static GasSetup Of(const Gas& g);

    /// Puts `g` on `canvas` (its wall at `wallCoord`), gives it these values in the order its
    /// owner does and builds the lattice; draws nothing.
    void ApplyTo(Gas& g, DrawingSurface* canvas, int16_t wall, float wallCoord) const;
    /// The same with the window's wall coordinate for `canvas`.
    void ApplyTo(Gas& g, DrawingSurface& canvas, int16_t wall) const;
    /// The same for a sample drawn nowhere, whose molecules fly in `box`.
    void ApplyToBox(Gas& g, const SurfaceScale& box, int16_t wall) const;

private:
    // The values in the order the owner gives them, then the lattice.
    void Give(Gas& g, int16_t wall, float wallCoord) const;
};

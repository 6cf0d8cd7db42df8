#pragma once
#include "core/model/Particle.h"
#include "core/surface/DrawingSurface.h"

#include <cstdint>
#include <memory>
#include <vector>

/// One gas sample: a rectangular lattice of molecules in the box of one drawing surface, one
/// side of which is the wall whose force is measured (0 left, 1 right, 2 top).
///
/// The owner sets the canvas, the wall and the parameters, calls `InitialiseParticles` and then
/// `DrawGas`, and advances the sample with `ShowNextSnapshot`, which draws each molecule's move
/// on the canvas. The molecules are drawn in XOR mode, so the canvas is expected in draw mode 7
/// whenever the sample is not switching modes. A sample given a box instead of a canvas
/// (`setBox`) steps exactly as it would on a canvas of that scale, and draws nothing.
///
/// Units as for `Particle`: lengths in canvas units (twips in the Microscopic View), time in
/// units of simulated time, speeds in canvas units per unit of time, masses in mass units;
/// temperatures on the program's own scale (the window's bar runs 290 to 330).
class Gas {
public:
    /// The most molecules whose contacts the collision bookkeeping can hold.
    static constexpr int MaxMolecules = 31;

    Gas() = default;
    ~Gas();
    Gas(const Gas&) = delete;
    Gas& operator=(const Gas&) = delete;

    /// The surface the sample is drawn on, whose interior is its box; shared, not owned.
    void setCanvas(DrawingSurface* v)
    {
        m_Canvas = v;
        m_Box = v;
    }
    /// The surface the sample is drawn on; null for a sample drawn nowhere.
    const DrawingSurface* Canvas() const { return m_Canvas; }
    /// The box of a sample that is drawn nowhere: it steps without a surface. Shared, not owned;
    /// no canvas is kept.
    void setBox(const SurfaceScale* v)
    {
        m_Canvas = nullptr;
        m_Box = v;
    }
    /// The box the molecules fly in, for what is worked out from its size; null before
    /// `setCanvas` or `setBox`.
    const SurfaceScale* Box() const { return m_Box; }
    /// Follows molecule 1: all molecules red and outlined, molecule 1 solid blue with a trail
    /// when trails were on; the display flags are saved first. Redraws the sample.
    void HandleObservedMolecule();
    /// Builds the lattice afresh from the current parameters; draws nothing. Does nothing
    /// without a canvas or without molecules; more than `MaxMolecules` builds an empty sample.
    void InitialiseParticles();
    /// Simulated time per snapshot.
    float TimeStep() const { return m_TimeStep; }
    void setTimeStep(float v) { m_TimeStep = v; }
    int16_t NoOfMolecules() const { return m_NoOfMolecules; }
    void setNoOfMolecules(int16_t v) { m_NoOfMolecules = v; }
    /// The temperature at which the thermal speed is `ReferenceSpeed`: the view's start, 293 K.
    static constexpr int16_t ReferenceTemperature = 293;
    /// The thermal speed at `ReferenceTemperature`, in canvas units per unit of time.
    static constexpr int16_t ReferenceSpeed = 294;
    /// The thermal speed at temperature `t`: `ReferenceSpeed` x sqrt(t / ReferenceTemperature),
    /// rounded half to even, 0 at and below 0 K. The mean kinetic energy, and with it the force
    /// on a wall, then grows in proportion to the temperature.
    static int16_t ThermalSpeed(int16_t t);
    /// The thermal speed, `ThermalSpeed`(Temperature), in canvas units per unit of time.
    int16_t MaxV() const { return m_MaxV; }
    /// Gives every molecule the thermal speed, which a free axis then pulls its speed towards.
    void setMaxV(int16_t v) { SetMaxV(v); }
    int16_t MoleculeObserved() const { return m_MoleculeObserved; }
    void setMoleculeObserved(int16_t v) { m_MoleculeObserved = v; }
    bool MoleculesFrozen() const { return m_MoleculesFrozen; }
    void setMoleculesFrozen(bool v) { m_MoleculesFrozen = v; }
    /// What the sample is at a temperature: a solid at and below the melting point, a gas at and
    /// above the boiling point, a liquid between.
    enum class Phase : int16_t { Solid, Liquid, Gaseous };
    Phase PhaseAt(int16_t t) const
    {
        return t >= m_LiquidGasTemperature     ? Phase::Gaseous
               : t <= m_SolidLiquidTemperature ? Phase::Solid
                                               : Phase::Liquid;
    }
    /// Melting point, on the temperature's scale.
    int16_t SolidLiquidTemperature() const { return m_SolidLiquidTemperature; }
    void setSolidLiquidTemperature(int16_t v) { m_SolidLiquidTemperature = v; }
    /// Boiling point, on the temperature's scale.
    int16_t LiquidGasTemperature() const { return m_LiquidGasTemperature; }
    void setLiquidGasTemperature(int16_t v) { m_LiquidGasTemperature = v; }
    int16_t RowsOfMolecules() const { return m_RowsOfMolecules; }
    /// Stores the rows and recounts the molecules (the lattice is rebuilt only by InitialiseParticles).
    void setRowsOfMolecules(int16_t v);
    int16_t ColumnsOfMolecules() const { return m_ColumnsOfMolecules; }
    /// Stores the columns and recounts the molecules (the lattice is rebuilt only by InitialiseParticles).
    void setColumnsOfMolecules(int16_t v);
    /// Radius of every molecule, in canvas units.
    int16_t radius() const { return m_radius; }
    /// Every molecule is erased, given the radius and drawn again, so no ghost circle remains.
    void setRadius(int16_t v);
    bool LeaveTrail() const { return m_LeaveTrail; }
    /// Gives the molecules (only the observed one while observing) the trail switch; turning
    /// trails off redraws the sample, which clears them.
    void setLeaveTrail(bool v);
    /// Mass of every molecule, in mass units.
    int16_t MoleculesMass() const { return m_MoleculesMass; }
    /// Gives every molecule the mass.
    void setMoleculesMass(int16_t v);
    /// Springs of the molecules to their sites, in mass units per (unit of time) squared.
    int16_t MoleculesKapaX() const { return m_MoleculesKapaX; }
    /// Gives every molecule the spring to its site along x.
    void setMoleculesKapaX(int16_t v);
    int16_t MoleculesKapaY() const { return m_MoleculesKapaY; }
    /// Gives every molecule the spring to its site along y.
    void setMoleculesKapaY(int16_t v);
    /// Releases every molecule; the array keeps its bounds, with no molecule in it.
    void DestroyMolecules();
    /// Stiffness of the sites against the external force, in force units per canvas unit.
    int16_t LatticeKapaX() const { return m_LatticeKapaX; }
    /// Gives every site its stiffness against the horizontal external force.
    void setLatticeKapaX(int16_t v);
    int16_t LatticeKapaY() const { return m_LatticeKapaY; }
    /// Gives every site its stiffness against the vertical external force.
    void setLatticeKapaY(int16_t v);
    int16_t PreviousTemperature() const { return m_PreviousTemperature; }
    void setPreviousTemperature(int16_t v) { m_PreviousTemperature = v; }
    int16_t TemperatureChange() const { return m_TemperatureChange; }
    void setTemperatureChange(int16_t v) { m_TemperatureChange = v; }
    bool RandomDrawColor() const { return m_RandomDrawColor; }
    /// Stores the switch and recolours the molecules; draws nothing (the owner redraws).
    void setRandomDrawColor(bool v);
    bool FilledMolecules() const { return m_FilledMolecules; }
    /// Stores the switch and restyles the molecules; draws nothing (the owner redraws).
    void setFilledMolecules(bool v);
    bool ObserveSingleMolecule() const { return m_ObserveSingleMolecule; }
    /// On: follows molecule 1. Off: restores the saved display flags, recolours and redraws.
    void setObserveSingleMolecule(bool v);
    /// Clears the canvas and draws the region beyond the wall, the wall, the grid when on and
    /// every molecule.
    void DrawGas();
    /// Lines through the anchors of the molecules, in copy mode, lasting until the next Cls.
    void DrawGrid();
    bool DrawCenterLine() const { return m_DrawCenterLine; }
    /// Takes effect at each molecule's next draw (the owner redraws).
    void setDrawCenterLine(bool v) { m_DrawCenterLine = v; }
    bool GridOn() const { return m_GridOn; }
    /// Stores the switch and redraws the sample.
    void setGridOn(bool v);
    /// One time step of every molecule, with the collisions of pairs that have just come into
    /// contact. Adds the wall impulses of the step (2 x the velocity before the strike, an
    /// impulse per unit mass in canvas units per unit of time) to the sums: horizontal ones <= 0 to SumLeft, > 0 to
    /// SumRight; vertical ones <= 0 to SumUp, > 0 to SumDown.
    void ShowNextSnapshot(float& SumLeft, float& SumRight, float& SumUp, float& SumDown);
    /// How many molecules struck the wall in the last snapshot.
    int16_t WallStrikes() const { return m_WallStrikes; }
    bool Perturbation() const { return m_Perturbation; }
    void setPerturbation(bool v) { m_Perturbation = v; }
    /// External force on the lattice, in force units (a LatticeKapa times canvas units); the
    /// vertical one is multiplied by each molecule's row.
    int16_t ExternalForceX() const { return m_ExternalForceX; }
    void setExternalForceX(int16_t v) { m_ExternalForceX = v; }
    int16_t ExternalForceY() const { return m_ExternalForceY; }
    void setExternalForceY(int16_t v) { m_ExternalForceY = v; }
    /// Whether the springs follow the phase at once: off (at the start), a change of the springs
    /// by `PhaseUpdate` reaches the molecules only when the lattice is built again, and warming
    /// never softens them; on, every change reaches the molecules at once, so a cooled gas is
    /// seen to settle into its lattice, and warming above the boiling point frees them again
    /// (above the melting point, it loosens a solid's springs to a liquid's).
    bool SpringsFollowPhase() const { return m_SpringsFollowPhase; }
    void setSpringsFollowPhase(bool v) { m_SpringsFollowPhase = v; }
    /// In kelvin.
    int16_t Temperature() const { return m_Temperature; }
    /// Notes whether the sample was cooled, gives the molecules the thermal speed
    /// `ThermalSpeed`(Temperature) and, when cooled, stiffens the springs near the phase temperatures.
    void setTemperature(int16_t v);
    /// Stored values without a unit: nothing in the program sets or reads them but their own
    /// properties.
    float ForceTop() const { return m_ForceTop; }
    void setForceTop(float v) { m_ForceTop = v; }
    float ForceBottom() const { return m_ForceBottom; }
    void setForceBottom(float v) { m_ForceBottom = v; }
    float ForceLeft() const { return m_ForceLeft; }
    void setForceLeft(float v) { m_ForceLeft = v; }
    float ForceRight() const { return m_ForceRight; }
    void setForceRight(float v) { m_ForceRight = v; }
    /// Reference temperature of the top wall's rule, on the temperature's scale.
    int16_t EquilibriumTemperature() const { return m_EquilibriumTemperature; }
    void setEquilibriumTemperature(int16_t v) { m_EquilibriumTemperature = v; }
    int16_t Wall() const { return m_Wall; }
    void setWall(int16_t v) { m_Wall = v; }
    /// Where the wall stands, in canvas units: its x (walls 0, 1) or y (wall 2).
    float WallCoord() const { return m_WallCoord; }
    void setWallCoord(float v) { m_WallCoord = v; }

    /// Molecule `Index` (1 to NoOfMolecules), or null when there is none.
    Particle* Molecules(int Index) const;
    bool SavedFilledMolecules() const { return m_SavedFilledMolecules; }
    bool SavedRandomDrawColor() const { return m_SavedRandomDrawColor; }
    bool SavedLeaveTrail() const { return m_SavedLeaveTrail; }

private:
    void CountMolecules();
    void SetMaxV(int16_t v);
    void PropagateMaxV();
    void CheckCooling();
    void PhaseUpdate();
    // Warmer than a phase's band: the springs of that phase go. Then the molecules take the
    // sample's springs, if they do not have them.
    void ReleaseSprings();
    void GiveSprings();
    void ColourMolecules();
    bool MoleculesOverlap(int i, int j) const;
    void CollideMolecules(int i, int j);
    // Notes molecule k's centre rounded to whole units for the contact test.
    void RoundCentre(int k);
    static int32_t RoundHalfEven(float v);

    // Molecules 1..NoOfMolecules in index order, skipping released ones.
    template <class F> void ForEachMolecule(F f);

    bool m_SavedFilledMolecules = false, m_SavedRandomDrawColor = false, m_SavedLeaveTrail = false;
    // Element k - 1 holds molecule k.
    std::vector<std::unique_ptr<Particle>> m_Molecules;
    int16_t m_MaxV = 0;
    float m_TimeStep = 0;
    int16_t m_RowsOfMolecules = 0;
    int16_t m_NoOfMolecules = 0;
    int16_t m_ColumnsOfMolecules = 0;
    int16_t m_MoleculeObserved = 0;
    bool m_MoleculesFrozen = false;
    int16_t m_SolidLiquidTemperature = 0, m_LiquidGasTemperature = 0;
    DrawingSurface* m_Canvas = nullptr;
    const SurfaceScale* m_Box = nullptr;
    int16_t m_radius = 0;
    bool m_LeaveTrail = false;
    int16_t m_MoleculesMass = 0;
    int16_t m_MoleculesKapaX = 0, m_MoleculesKapaY = 0;
    int16_t m_LatticeKapaX = 0, m_LatticeKapaY = 0;
    int16_t m_Temperature = 0;
    int16_t m_EquilibriumTemperature = 0;
    int16_t m_PreviousTemperature = 0;
    int16_t m_TemperatureChange = 0;
    bool m_RandomDrawColor = false, m_FilledMolecules = false, m_ObserveSingleMolecule = false,
         m_DrawCenterLine = false, m_GridOn = false;
    bool m_Perturbation = false;
    int16_t m_ExternalForceX = 0, m_ExternalForceY = 0;
    float m_ForceTop = 0, m_ForceBottom = 0, m_ForceLeft = 0, m_ForceRight = 0;
    int16_t m_Wall = 0;
    float m_WallCoord = 0;
    int16_t m_WallStrikes = 0;
    bool m_SpringsFollowPhase = false;
    // Whether the saved display flags hold the ones from before the observation began, so that
    // rebuilding or re-observing during an observation does not overwrite them with its own.
    bool m_FlagsSaved = false;
    // Rounded centres of molecules 1..MaxMolecules during a snapshot.
    int32_t m_RoundedX[MaxMolecules + 1] = {};
    int32_t m_RoundedY[MaxMolecules + 1] = {};
};

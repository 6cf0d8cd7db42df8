#pragma once
#include "core/surface/DrawingSurface.h"

#include <cstdint>

/// One molecule of a gas sample: position, velocity, mass and radius, optionally bound to a
/// lattice site by a spring along each axis. A bound axis oscillates about its anchor with an
/// amplitude re-drawn at every turning point; a free axis (spring 0) flies straight with its
/// speed pulled towards `Vxmax`/`Vymax`.
///
/// Units: coordinates and lengths are in the scale units of the `Canvas` (canvas units: twips in
/// the Microscopic View); time is simulated time, whose step is the sample's TimeStep;
/// velocities are in canvas units per unit of simulated time; masses in the program's mass
/// units. Every float field is stored as 32 bits at each assignment, while the arithmetic
/// behind it is done in double.
class Particle {
public:
    /// Reseeds the shared random generator from the time of day; every field starts at zero.
    Particle();

    int16_t Wall() const { return m_Wall; }
    /// Which side of the box is the wall: 0 left, 1 right, 2 top.
    void setWall(int16_t v) { m_Wall = v; }
    /// Where the wall stands, in whole canvas units: its x (walls 0, 1) or y (wall 2).
    float WallCoord() const { return float(m_WallCoord); }
    /// Rounds half to even into 16 bits (values beyond the range are clamped to it).
    void setWallCoord(float v);
    /// Centre of the molecule, in canvas units.
    float Xcoord() const { return m_Xcoord; }
    /// Stores the position and, when the amplitude `Xo` is not 0, draws a fresh velocity for it.
    void setXcoord(float v);
    float Ycoord() const { return m_Ycoord; }
    /// Stores the position and, when the amplitude `Yo` is not 0, draws a fresh velocity for it.
    void setYcoord(float v);

    /// Draws the same figures as `DrawYourself`, which removes them in XOR mode, and then
    /// leaves a dot in the molecule's colour where it was when `LeaveTrail` is on.
    void EraseYourself(bool LineFlag);
    /// The bond to the anchor (when LineFlag) and the circle, in the XOR pen `DrawColor`.
    void DrawYourself(bool LineFlag);
    /// One time step: anchor drift, flight, turning points, thermal kicks, the wall strike and
    /// the return of molecules that left the box. The impulses are written only on a strike:
    /// 2 x the velocity before it, an impulse per unit mass (canvas units per unit of time).
    /// The external forces are in the lattice's force units (a LatticeKapa times canvas units).
    void Move(float TimeStep, float ExternalForceX, float ExternalForceY, bool Perturbation, int16_t Temperature,
              int16_t EquilibriumTemperature, float& WallImpulseX, float& WallImpulseY);

    /// Velocity, in canvas units per unit of simulated time.
    float Vx() const { return m_Vx; }
    /// Stores the velocity and sets `DirectionX` to its sign.
    void setVx(float v);
    float Vy() const { return m_Vy; }
    /// Stores the velocity and sets `DirectionY` to its sign.
    void setVy(float v);
    Color color() const { return m_color; }
    /// Stores the colour and the XOR pen `DrawColor` = colour XOR the canvas background.
    void setColor(Color v);
    /// The surface the molecule draws on, whose box it flies in; shared, not owned.
    void setCanvas(DrawingSurface* v)
    {
        m_Canvas = v;
        m_Box = v;
    }
    /// The box the molecule flies in, for one that is drawn nowhere (no canvas); shared, not owned.
    void setBox(const SurfaceScale* v) { m_Box = v; }
    /// Radius, in canvas units.
    int16_t radius() const { return m_radius; }
    void setRadius(int16_t v) { m_radius = v; }
    /// Mass, in mass units.
    float mass() const { return m_mass; }
    /// Stores the mass and recomputes the frequencies, amplitudes and velocity amplitudes.
    void setMass(float v);
    /// Bit j-1 is set while this molecule overlaps molecule j of its sample (see ContactBits).
    double CollisionInProgress() const { return m_CollisionInProgress; }
    void setCollisionInProgress(double v) { m_CollisionInProgress = v; }
    /// The lattice anchor the springs pull towards, in canvas units.
    float XCenter() const { return m_XCenter; }
    void setXCenter(float v) { m_XCenter = v; }
    float YCenter() const { return m_YCenter; }
    void setYCenter(float v) { m_YCenter = v; }
    /// Amplitude of the swing about the anchor, in canvas units.
    float Xo() const { return m_Xo; }
    /// Stores the amplitude and recomputes the velocity amplitude `Vxo`.
    void setXo(float v);
    float Yo() const { return m_Yo; }
    /// Stores the amplitude and recomputes the velocity amplitude `Vyo`.
    void setYo(float v);
    /// Spring to the anchor, in mass units per (unit of time) squared; 0 is a free axis.
    float KapaX() const { return m_KapaX; }
    /// Stores the spring, recomputes the frequencies and, when `Xo` is not 0, draws a velocity.
    void setKapaX(float v);
    float KapaY() const { return m_KapaY; }
    /// Stores the spring, recomputes the frequencies and, when `Yo` is not 0, draws a velocity.
    void setKapaY(float v);
    /// Velocity amplitude: the speed at the anchor, in canvas units per unit of time.
    float Vxo() const { return m_Vxo; }
    void setVxo(float v) { m_Vxo = v; }
    float Vyo() const { return m_Vyo; }
    void setVyo(float v) { m_Vyo = v; }
    /// `Vxo` = `Xo` x `OmegaX` on a bound axis, `Vxmax` on a free one.
    void CalculateVxo();
    /// `Vyo` = `Yo` x `OmegaY` on a bound axis, `Vymax` on a free one.
    void CalculateVyo();
    /// The thermal speed, in canvas units per unit of time.
    float Vxmax() const { return m_Vxmax; }
    /// Stores the thermal speed; a free axis pulls its speed towards it (no perturbation).
    void setVxmax(float v);
    float Vymax() const { return m_Vymax; }
    /// Stores the thermal speed; a free axis pulls its speed towards it (no perturbation).
    void setVymax(float v);
    /// The lattice site the anchor starts at, in canvas units.
    float OriginalXCenter() const { return m_OriginalXCenter; }
    void setOriginalXCenter(float v) { m_OriginalXCenter = v; }
    float OriginalYCenter() const { return m_OriginalYCenter; }
    void setOriginalYCenter(float v) { m_OriginalYCenter = v; }
    /// Set by the gas sample by phase (1, 70 or 90); nothing in the molecule reads it.
    float FluxProbability() const { return m_FluxProbability; }
    void setFluxProbability(float v) { m_FluxProbability = v; }
    int16_t FillStyle() const { return m_FillStyle; }
    /// 0 solid, 1 outline only.
    void setFillStyle(int16_t v) { m_FillStyle = v; }
    /// Stiffness of the site against the external force, in force units per canvas unit.
    float LatticeKapaX() const { return m_LatticeKapaX; }
    void setLatticeKapaX(float v) { m_LatticeKapaX = v; }
    float LatticeKapaY() const { return m_LatticeKapaY; }
    void setLatticeKapaY(float v) { m_LatticeKapaY = v; }
    bool LeaveTrail() const { return m_LeaveTrail; }
    void setLeaveTrail(bool v) { m_LeaveTrail = v; }
    /// Place in the lattice, from 1; the vertical external force is multiplied by the row.
    int16_t Row() const { return m_Row; }
    void setRow(int16_t v) { m_Row = v; }
    int16_t Column() const { return m_Column; }
    void setColumn(int16_t v) { m_Column = v; }
    /// Stored only, in canvas units; nothing sets or reads them but their own properties.
    float dXCenter() const { return m_dXCenter; }
    void setDXCenter(float v) { m_dXCenter = v; }
    float dYCenter() const { return m_dYCenter; }
    void setDYCenter(float v) { m_dYCenter = v; }

    // Derived state, read-only, for the owner and for tests.
    /// Angular frequency of the swing, sqrt(Kapa / mass), in radians per unit of time.
    float OmegaX() const { return m_OmegaX; }
    float OmegaY() const { return m_OmegaY; }
    /// Sign of the motion along the axis: -1, 0 or +1.
    int16_t DirectionX() const { return m_DirectionX; }
    int16_t DirectionY() const { return m_DirectionY; }
    Color DrawColor() const { return m_DrawColor; }

private:
    void CalculateFrequencies();
    void CalculateXo();
    void CalculateYo();
    void CalculateVx();
    void CalculateVy();
    void AdjustVx(bool Perturbation);
    void AdjustVy(bool Perturbation);
    float PerturbationFactor(bool Perturbation);
    float VelocityPerturbation(bool Perturbation);

    // The figures of one draw; drawing them twice in XOR mode restores the canvas.
    void DrawFigures(bool LineFlag);

    float m_LatticeKapaX = 0, m_LatticeKapaY = 0;
    int16_t m_Column = 0, m_Row = 0;
    float m_KapaX = 0, m_KapaY = 0;
    float m_OmegaX = 0, m_OmegaY = 0;
    float m_Xo = 0, m_Yo = 0;
    float m_Vxmax = 0, m_Vymax = 0;
    float m_Vxo = 0, m_Vyo = 0;
    int16_t m_DirectionX = 0, m_DirectionY = 0;
    int16_t m_radius = 0;
    float m_mass = 0;
    float m_OriginalXCenter = 0, m_OriginalYCenter = 0;
    float m_XCenter = 0, m_YCenter = 0;
    float m_dXCenter = 0, m_dYCenter = 0;
    float m_Xcoord = 0, m_Ycoord = 0;
    float m_Vx = 0, m_Vy = 0;
    float m_FluxProbability = 0;
    DrawingSurface* m_Canvas = nullptr;
    const SurfaceScale* m_Box = nullptr;
    Color m_color = 0;
    Color m_DrawColor = 0;
    int16_t m_FillStyle = 0;
    bool m_LeaveTrail = false;
    double m_CollisionInProgress = 0;
    int16_t m_Wall = 0;
    int16_t m_WallCoord = 0;
};

#include "core/model/Gas.h"

#include "core/model/ContactBits.h"
#include "core/model/GasBackdrop.h"
#include "core/model/LineOfCentres.h"
#include "core/model/SharedRandom.h"
#include "core/shell/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr Color Red = RGB(255, 0, 0);
constexpr Color Blue = RGB(0, 0, 255);
constexpr Color Black = RGB(0, 0, 0);

int16_t clamp16(int32_t v) { return int16_t(v > 32767 ? 32767 : (v < -32768 ? -32768 : v)); }

} // namespace

Gas::~Gas() { DestroyMolecules(); }

template <class F> void Gas::ForEachMolecule(F f)
{
    const int n = std::min<int>(m_NoOfMolecules, int(m_Molecules.size()));
    for (int k = 1; k <= n; ++k)
        if (Particle* p = m_Molecules[size_t(k - 1)].get())
            f(k, *p);
}

Particle* Gas::Molecules(int Index) const
{
    if (Index < 1 || Index > m_NoOfMolecules || Index > int(m_Molecules.size()))
        return nullptr;
    return m_Molecules[size_t(Index - 1)].get();
}

void Gas::InitialiseParticles()
{
    if (m_NoOfMolecules <= 0 || !m_Box)
        return;
    m_Molecules.clear();
    // Contacts are kept as bits of partner numbers up to 31; a bigger lattice is not built.
    if (m_NoOfMolecules > MaxMolecules || m_RowsOfMolecules <= 0 || m_ColumnsOfMolecules <= 0)
        return;
    m_Molecules.resize(size_t(m_NoOfMolecules));

    const double W = m_Box->ScaleWidth();
    const double H = m_Box->ScaleHeight();
    const double L = m_Box->ScaleLeft();
    const double wc = m_WallCoord;
    const int C = m_ColumnsOfMolecules;
    const int R = m_RowsOfMolecules;
    for (int c = 1; c <= C; ++c) {
        for (int r = 1; r <= R; ++r) {
            auto p = std::make_unique<Particle>();
            p->setCanvas(m_Canvas);
            p->setBox(m_Box);
            p->setWall(m_Wall);
            p->setWallCoord(m_WallCoord);
            p->setColumn(int16_t(c));
            p->setRow(int16_t(r));
            p->setRadius(m_radius);
            p->setMass(float(m_MoleculesMass));
            p->setKapaX(float(m_MoleculesKapaX));
            p->setKapaY(float(m_MoleculesKapaY));
            p->setVxmax(float(m_MaxV));
            p->setVymax(float(m_MaxV));
            // The sites divide the gas region evenly, with a margin of one spacing at each end.
            switch (m_Wall) {
            case 0:
                p->setOriginalXCenter(float(wc + c * (W - wc) / (C + 1)));
                p->setOriginalYCenter(float(r * H / (R + 1)));
                break;
            case 1:
                p->setOriginalXCenter(float(c * (wc - L) / (C + 1)));
                p->setOriginalYCenter(float(r * H / (R + 1)));
                break;
            case 2:
                p->setOriginalXCenter(float(c * W / (C + 1)));
                p->setOriginalYCenter(float(wc + r * (H - wc) / (R + 1)));
                break;
            default: break;
            }
            p->setXCenter(p->OriginalXCenter());
            p->setYCenter(p->OriginalYCenter());
            p->setXcoord(p->XCenter());
            p->setYcoord(p->YCenter());
            p->setVxo(float(m_MaxV));
            p->setVyo(float(m_MaxV));
            // Speed MaxV along each axis, in a random direction per axis.
            float s = SharedRandom::next();
            p->setVx(float(clamp16(Sgn(s - 0.5) * int32_t(m_MaxV))));
            s = SharedRandom::next();
            p->setVy(float(clamp16(Sgn(s - 0.5) * int32_t(m_MaxV))));
            p->setFluxProbability(1.0f);
            p->setLatticeKapaX(float(m_LatticeKapaX));
            p->setLatticeKapaY(float(m_LatticeKapaY));
            p->setLeaveTrail(m_LeaveTrail);
            m_Molecules[size_t((c - 1) * R + r - 1)] = std::move(p);
        }
    }
    ColourMolecules();
    if (m_ObserveSingleMolecule)
        HandleObservedMolecule();
}

void Gas::setRowsOfMolecules(int16_t v)
{
    m_RowsOfMolecules = v;
    CountMolecules();
}

void Gas::setColumnsOfMolecules(int16_t v)
{
    m_ColumnsOfMolecules = v;
    CountMolecules();
}

void Gas::CountMolecules()
{
    // The product is kept within 16 bits; more than 31 molecules are refused when building.
    m_NoOfMolecules = clamp16(int32_t(m_ColumnsOfMolecules) * m_RowsOfMolecules);
}

void Gas::setRadius(int16_t v)
{
    m_radius = v;
    ForEachMolecule([&](int, Particle& p) {
        p.EraseYourself(m_DrawCenterLine);
        p.setRadius(v);
        p.DrawYourself(m_DrawCenterLine);
    });
}

void Gas::setMoleculesMass(int16_t v)
{
    m_MoleculesMass = v;
    ForEachMolecule([&](int, Particle& p) { p.setMass(float(v)); });
}

void Gas::setMoleculesKapaX(int16_t v)
{
    m_MoleculesKapaX = v;
    ForEachMolecule([&](int, Particle& p) { p.setKapaX(float(v)); });
}

void Gas::setMoleculesKapaY(int16_t v)
{
    m_MoleculesKapaY = v;
    ForEachMolecule([&](int, Particle& p) { p.setKapaY(float(v)); });
}

void Gas::DestroyMolecules()
{
    for (auto& p : m_Molecules)
        p.reset();
}

void Gas::setLatticeKapaX(int16_t v)
{
    m_LatticeKapaX = v;
    ForEachMolecule([&](int, Particle& p) { p.setLatticeKapaX(float(v)); });
}

void Gas::setLatticeKapaY(int16_t v)
{
    m_LatticeKapaY = v;
    ForEachMolecule([&](int, Particle& p) { p.setLatticeKapaY(float(v)); });
}

void Gas::setTemperature(int16_t v)
{
    const bool warmer = v > m_PreviousTemperature;
    m_Temperature = v;
    m_TemperatureChange = v < m_PreviousTemperature ? 1 : 0;
    m_PreviousTemperature = v;
    SetMaxV(ThermalSpeed(v));
    CheckCooling();
    if (m_SpringsFollowPhase) {
        if (warmer)
            ReleaseSprings();
        GiveSprings();
    }
}

void Gas::ReleaseSprings()
{
    // The bands of PhaseUpdate: up to 2.5 K above the boiling point a liquid's springs (at most
    // 5), up to 25 K above the melting point a solid's.
    int16_t most = 50;
    if (float(m_LiquidGasTemperature + 2.5) < m_Temperature)
        most = 0;
    else if (float(m_SolidLiquidTemperature + 25) < m_Temperature)
        most = 5;
    m_MoleculesKapaX = std::min(m_MoleculesKapaX, most);
    m_MoleculesKapaY = std::min(m_MoleculesKapaY, most);
}

void Gas::GiveSprings()
{
    const Particle* first = Molecules(1);
    if (!first)
        return;
    // A molecule given a spring far from its site turns back towards it at once: one swing and
    // it vibrates about the site; given none, it flies off at a speed drawn below the thermal one.
    if (first->KapaX() != float(m_MoleculesKapaX))
        setMoleculesKapaX(m_MoleculesKapaX);
    if (first->KapaY() != float(m_MoleculesKapaY))
        setMoleculesKapaY(m_MoleculesKapaY);
}

int16_t Gas::ThermalSpeed(int16_t t)
{
    if (t <= 0)
        return 0;
    // Kinetic energy in proportion to the temperature: the speed grows as its square root. At
    // the top of the 16-bit range this is about 3100, well within it.
    return CInt(double(ReferenceSpeed) * std::sqrt(double(t) / ReferenceTemperature));
}

void Gas::SetMaxV(int16_t v)
{
    m_MaxV = v;
    PropagateMaxV();
}

void Gas::PropagateMaxV()
{
    ForEachMolecule([&](int, Particle& p) {
        p.setVxmax(float(m_MaxV));
        p.setVymax(float(m_MaxV));
    });
}

void Gas::CheckCooling()
{
    if (m_TemperatureChange == 1)
        PhaseUpdate();
}

void Gas::PhaseUpdate()
{
    // Each lowering counts once: the springs stiffen towards a liquid near the boiling point
    // and towards a solid near the melting point. They reach the molecules at the next build.
    if (float(m_SolidLiquidTemperature + 25) >= m_Temperature) {
        if (m_MoleculesKapaX < 50)
            ++m_MoleculesKapaX;
        if (m_MoleculesKapaY < 50)
            ++m_MoleculesKapaY;
    } else if (float(m_LiquidGasTemperature + 2.5) >= m_Temperature) {
        if (m_MoleculesKapaX < 5)
            ++m_MoleculesKapaX;
        if (m_MoleculesKapaY < 5)
            ++m_MoleculesKapaY;
    }
    if (m_Temperature <= m_SolidLiquidTemperature)
        ForEachMolecule([](int, Particle& p) { p.setFluxProbability(90); });
    else if (m_Temperature <= m_LiquidGasTemperature)
        ForEachMolecule([](int, Particle& p) { p.setFluxProbability(70); });
}

void Gas::setRandomDrawColor(bool v)
{
    m_RandomDrawColor = v;
    ColourMolecules();
}

void Gas::setFilledMolecules(bool v)
{
    m_FilledMolecules = v;
    ColourMolecules();
}

void Gas::setObserveSingleMolecule(bool v)
{
    m_ObserveSingleMolecule = v;
    if (v) {
        HandleObservedMolecule();
    } else {
        if (m_FlagsSaved) {
            m_FilledMolecules = m_SavedFilledMolecules;
            m_RandomDrawColor = m_SavedRandomDrawColor;
            m_LeaveTrail = m_SavedLeaveTrail;
            m_FlagsSaved = false;
        }
        ColourMolecules();
        DrawGas();
    }
}

void Gas::setGridOn(bool v)
{
    m_GridOn = v;
    DrawGas();
}

void Gas::setLeaveTrail(bool v)
{
    m_LeaveTrail = v;
    // During an observation the switch is also the one to come back to when it ends.
    if (m_ObserveSingleMolecule && m_FlagsSaved)
        m_SavedLeaveTrail = v;
    ForEachMolecule([&](int k, Particle& p) {
        if (!m_ObserveSingleMolecule || k == m_MoleculeObserved)
            p.setLeaveTrail(v);
    });
    if (!v)
        DrawGas();
}

void Gas::HandleObservedMolecule()
{
    if (!m_FlagsSaved) {
        m_SavedFilledMolecules = m_FilledMolecules;
        m_SavedRandomDrawColor = m_RandomDrawColor;
        m_SavedLeaveTrail = m_LeaveTrail;
        m_FlagsSaved = true;
    }
    m_FilledMolecules = false;
    m_RandomDrawColor = false;
    m_LeaveTrail = false;
    ColourMolecules();
    m_MoleculeObserved = 1;
    if (Particle* first = Molecules(1))
        first->setFillStyle(0);
    if (Particle* observed = Molecules(m_MoleculeObserved)) {
        observed->setColor(Blue);
        observed->setLeaveTrail(m_SavedLeaveTrail);
    }
    DrawGas();
}

void Gas::ColourMolecules()
{
    ForEachMolecule([&](int, Particle& p) {
        if (m_RandomDrawColor) {
            const double r1 = SharedRandom::next();
            const double r2 = SharedRandom::next();
            const double r3 = SharedRandom::next();
            p.setColor(RGB(int(std::floor(255 * r1)), int(std::floor(255 * r2)), int(std::floor(255 * r3))));
        } else {
            p.setColor(Red);
        }
        p.setFillStyle(m_FilledMolecules ? 0 : 1);
        p.setLeaveTrail(m_LeaveTrail);
    });
}

void Gas::DrawGas()
{
    if (!m_Canvas)
        return;
    m_Canvas->Cls();
    if (m_GridOn)
        DrawGrid();
    GasBackdrop::DrawWall(*m_Canvas, m_Wall, m_WallCoord);
    ForEachMolecule([&](int, Particle& p) { p.DrawYourself(m_DrawCenterLine); });
}

void Gas::DrawGrid()
{
    if (!m_Canvas)
        return;
    DrawingSurface& cv = *m_Canvas;
    const float bottom = cv.ScaleTop() + cv.ScaleHeight();
    const GasBackdrop::GridReach reach = GasBackdrop::GridReachOf(cv, m_Wall, m_WallCoord);
    // Copy mode, so the lines stay until the next Cls.
    cv.setDrawMode(DrawModeCopy);
    ForEachMolecule([&](int, Particle& p) {
        cv.Line(p.XCenter(), reach.y0, p.XCenter(), bottom, Black);
        cv.Line(reach.x0, p.YCenter(), reach.x1, p.YCenter(), Black);
    });
    cv.setDrawMode(DrawModeXor);
}

void Gas::ShowNextSnapshot(float& SumLeft, float& SumRight, float& SumUp, float& SumDown)
{
    const float efx = float(m_ExternalForceX), efy = float(m_ExternalForceY);
    // Built samples never hold more than MaxMolecules; the bound covers a released array too.
    const int n = std::min<int>(m_NoOfMolecules, int(m_Molecules.size()));
    // The centres rounded to whole units, as the contact test sees them; each molecule's entry
    // is renewed right after it moves.
    for (int k = 1; k <= n; ++k)
        RoundCentre(k);
    m_WallStrikes = 0;
    for (int i = 1; i <= n; ++i) {
        Particle* p = m_Molecules[size_t(i - 1)].get();
        if (!p)
            continue;
        p->EraseYourself(m_DrawCenterLine);
        float ix = 0, iy = 0;
        p->Move(m_TimeStep, efx, efy, m_Perturbation, m_Temperature, m_EquilibriumTemperature, ix, iy);
        p->DrawYourself(m_DrawCenterLine);
        RoundCentre(i);
        // A strike always leaves an impulse: the molecule was moving into the wall.
        if (ix != 0 || iy != 0)
            ++m_WallStrikes;
        if (ix > 0)
            SumRight += ix;
        else
            SumLeft += ix;
        if (iy > 0)
            SumDown += iy;
        else
            SumUp += iy;
        // Molecule i meets the later molecules at their positions of the previous step.
        ContactBits contacts(p->CollisionInProgress());
        for (int j = i + 1; j <= n; ++j) {
            if (!m_Molecules[size_t(j - 1)])
                continue;
            if (contacts.JustMet(j, MoleculesOverlap(i, j)))
                CollideMolecules(i, j);
        }
        if (contacts.Changed())
            p->setCollisionInProgress(contacts.Stored());
    }
}

inline void Gas::RoundCentre(int k)
{
    if (const Particle* p = m_Molecules[size_t(k - 1)].get()) {
        m_RoundedX[k] = RoundHalfEven(p->Xcoord());
        m_RoundedY[k] = RoundHalfEven(p->Ycoord());
    }
}

inline int32_t Gas::RoundHalfEven(float v)
{
    const double d = v;
    // Adding and taking away 1.5 x 2^52 rounds to a whole number, halves to even, in the
    // default rounding mode; it is exact for every value that fits 32 bits.
    if (d > -2147483648.0 && d < 2147483647.0) {
        constexpr double magic = 6755399441055744.0;
        return int32_t((d + magic) - magic);
    }
    return CLng(d);
}

inline bool Gas::MoleculesOverlap(int i, int j) const
{
    const int64_t dx = int64_t(m_RoundedX[i]) - m_RoundedX[j];
    const int64_t dy = int64_t(m_RoundedY[i]) - m_RoundedY[j];
    const int64_t reach = 2 * int64_t(m_radius);
    if (dx > reach + 1 || dx < -reach - 1 || dy > reach + 1 || dy < -reach - 1)
        return false;
    // Whole-number squares settle every pair but those just beyond the reach, where the
    // distance rounded to a float may still come out equal to it.
    const int64_t d2 = dx * dx + dy * dy;
    if (reach >= 0 && d2 <= reach * reach)
        return true;
    if (d2 >= (reach + 1) * (reach + 1))
        return false;
    return Distance(m_RoundedX[i], m_RoundedX[j], m_RoundedY[i], m_RoundedY[j]) <= float(reach);
}

void Gas::CollideMolecules(int i, int j)
{
    Particle& a = *m_Molecules[size_t(i - 1)];
    Particle& b = *m_Molecules[size_t(j - 1)];
    const double mi = a.mass(), mj = b.mass();
    const double M = mi + mj;
    const LineOfCentres line(a, b);
    double u, w;
    line.Split(a, u, w);
    const float ui = float(u), wi = float(w);
    line.Split(b, u, w);
    const float uj = float(u), wj = float(w);
    float ui2, uj2;
    if (M != 0 && std::isfinite(M)) {
        ui2 = float(((mi - mj) * ui + 2 * mj * uj) / M);
        uj2 = float(((mj - mi) * uj + 2 * mi * ui) / M);
    } else {
        // Masses that sum to nothing have no centre of mass: collide as equal masses do.
        ui2 = uj;
        uj2 = ui;
    }
    line.GiveVelocity(a, ui2, wi);
    line.GiveVelocity(b, uj2, wj);
}

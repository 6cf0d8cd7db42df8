#include "core/model/Particle.h"

#include "core/model/SharedRandom.h"
#include "core/shell/Numeric.h"

#include <cmath>

// The private procedures are inline: they are used here only, and the motion calls them often.

namespace {

double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

} // namespace

Particle::Particle() { SharedRandom::reseedFromTime(); }

void Particle::setWallCoord(float v) { m_WallCoord = CInt(v); }

void Particle::setXcoord(float v)
{
    m_Xcoord = v;
    if (m_Xo != 0)
        CalculateVx();
}

void Particle::setYcoord(float v)
{
    m_Ycoord = v;
    if (m_Yo != 0)
        CalculateVy();
}

inline void Particle::DrawFigures(bool LineFlag)
{
    if (LineFlag)
        m_Canvas->Line(m_Xcoord, m_Ycoord, m_XCenter, m_YCenter, m_DrawColor);
    m_Canvas->setFillStyle(m_FillStyle);
    m_Canvas->setFillColor(m_DrawColor);
    m_Canvas->Circle(m_Xcoord, m_Ycoord, float(m_radius), m_DrawColor);
}

void Particle::EraseYourself(bool LineFlag)
{
    if (!m_Canvas)
        return;
    DrawFigures(LineFlag);
    if (m_LeaveTrail) {
        m_Canvas->setDrawMode(DrawModeCopy);
        m_Canvas->PSet(m_Xcoord, m_Ycoord, m_color);
        m_Canvas->setDrawMode(DrawModeXor);
    }
}

void Particle::DrawYourself(bool LineFlag)
{
    if (!m_Canvas)
        return;
    DrawFigures(LineFlag);
}

void Particle::Move(float TimeStep, float ExternalForceX, float ExternalForceY, bool Perturbation, int16_t Temperature,
                    int16_t EquilibriumTemperature, float& WallImpulseX, float& WallImpulseY)
{
    const double L = m_Box ? m_Box->ScaleLeft() : 0.0;
    const double T = m_Box ? m_Box->ScaleTop() : 0.0;
    const double W = m_Box ? m_Box->ScaleWidth() : 0.0;
    const double H = m_Box ? m_Box->ScaleHeight() : 0.0;
    const float right = float(L + W);
    const float bottom = float(T + H);
    const float r = float(m_radius);
    const float wc = float(m_WallCoord);

    // Horizontal axis.
    // The anchor creeps one unit per step towards the place where its own spring balances the force.
    if (ExternalForceX != 0) {
        const double t = double(ExternalForceX) - (double(m_XCenter) - m_OriginalXCenter) * m_LatticeKapaX;
        m_XCenter = float(m_XCenter + sign(t));
    }
    m_Xcoord = float(m_Xcoord + double(m_Vx) * TimeStep);
    if (m_KapaX != 0) {
        const float u = float(double(m_Xcoord) - m_XCenter);
        if ((u >= m_Xo && m_DirectionX > 0) || (u <= -m_Xo && m_DirectionX < 0)) {
            // Each half swing gets a new amplitude drawn around the thermal speed.
            m_DirectionX = int16_t(-m_DirectionX);
            m_Vxo = float(double(m_Vxmax) * PerturbationFactor(Perturbation));
            CalculateXo();
            CalculateVx();
        }
    }
    if (m_OmegaX != 0) {
        const double u = double(m_Xcoord) - m_XCenter;
        const double speed = double(m_OmegaX) * std::sqrt(std::fabs(double(m_Xo) * m_Xo - u * u));
        m_Vx = float((speed + VelocityPerturbation(Perturbation)) * m_DirectionX);
    } else {
        m_Vx = float(double(m_Vx) + VelocityPerturbation(Perturbation));
    }

    bool strike = false, exit = false;
    switch (m_Wall) {
    case 0:
        if (float(m_Xcoord - r) < wc && m_Vx < 0)
            strike = true;
        else if (m_Vx > 0 && float(m_Xcoord - r) > right)
            exit = true;
        break;
    case 1:
        if (m_Vx < 0 && float(m_Xcoord + r) < float(L))
            exit = true;
        else if (float(m_Xcoord + r) > wc && m_Vx > 0)
            strike = true;
        break;
    case 2:
        if ((m_Vx < 0 && float(m_Xcoord + r) < float(L)) || (m_Vx > 0 && float(m_Xcoord - r) > right))
            exit = true;
        break;
    default: break;
    }
    if (strike) {
        // The molecule is not moved back; it leaves the wall on the following steps.
        WallImpulseX = float(2.0 * m_Vx);
        m_Vx = -m_Vx;
        m_DirectionX = int16_t(-m_DirectionX);
        if (m_KapaX == 0)
            AdjustVx(Perturbation);
    } else if (exit) {
        // It keeps its x outside the box and comes back in at a random height of the gas region.
        m_Vx = -m_Vx;
        const double s = SharedRandom::next();
        m_Ycoord = m_Wall == 2 ? float(wc + s * (H - wc)) : float(s * H);
        m_DirectionX = int16_t(-m_DirectionX);
        if (m_KapaX == 0)
            AdjustVx(Perturbation);
    }

    // Vertical axis; the external force on a site grows with its row.
    if (ExternalForceY != 0) {
        const double t = double(m_Row) * ExternalForceY - (double(m_YCenter) - m_OriginalYCenter) * m_LatticeKapaY;
        m_YCenter = float(m_YCenter + sign(t));
    }
    m_Ycoord = float(m_Ycoord + double(m_Vy) * TimeStep);
    if (m_KapaY != 0) {
        const float u = float(double(m_Ycoord) - m_YCenter);
        if ((u >= m_Yo && m_DirectionY > 0) || (u <= -m_Yo && m_DirectionY < 0)) {
            m_DirectionY = int16_t(-m_DirectionY);
            m_Vyo = float(double(m_Vymax) * PerturbationFactor(Perturbation));
            CalculateYo();
            CalculateVy();
        }
    }
    if (m_OmegaY != 0) {
        const double u = double(m_Ycoord) - m_YCenter;
        const double speed = double(m_OmegaY) * std::sqrt(std::fabs(double(m_Yo) * m_Yo - u * u));
        m_Vy = float((speed + VelocityPerturbation(Perturbation)) * m_DirectionY);
    } else {
        m_Vy = float(double(m_Vy) + VelocityPerturbation(Perturbation));
    }

    if (m_Wall == 2) {
        // The wall, at the reference temperature, sends molecules back slower and the bulk
        // below returns them faster, each by the ratio of the thermal speeds: the square root
        // of the ratio of the temperatures. A zero or negative ratio would divide by zero or
        // push molecules into the wall, so it is taken as 1.
        float q = 1.0f;
        if (Temperature != 0 && EquilibriumTemperature != 0) {
            const double ratio = double(Temperature) / EquilibriumTemperature;
            if (ratio > 0)
                q = float(std::sqrt(ratio));
        }
        if (float(m_Ycoord - r) < wc && m_Vy < 0) {
            WallImpulseY = float(2.0 * m_Vy);
            m_Vy = float(-double(m_Vy) / q);
            m_DirectionY = int16_t(-m_DirectionY);
            if (m_KapaY == 0)
                AdjustVy(Perturbation);
        } else if (m_Vy > 0 && float(m_Ycoord - r) > bottom) {
            m_Vy = float(-double(q) * m_Vy);
            const double s = SharedRandom::next();
            m_Xcoord = float(s * W);
            m_DirectionY = int16_t(-m_DirectionY);
            if (m_KapaY == 0)
                AdjustVy(Perturbation);
        }
    } else if ((m_Vy < 0 && float(m_Ycoord + r) < float(T)) || (m_Vy > 0 && float(m_Ycoord - r) > bottom)) {
        m_Vy = -m_Vy;
        const double s = SharedRandom::next();
        m_Xcoord = m_Wall == 0 ? float(wc + s * (W - wc)) : float(s * wc);
        m_DirectionY = int16_t(-m_DirectionY);
        if (m_KapaY == 0)
            AdjustVy(Perturbation);
    }
}

void Particle::setVx(float v)
{
    m_Vx = v;
    m_DirectionX = int16_t(sign(v));
}

void Particle::setVy(float v)
{
    m_Vy = v;
    m_DirectionY = int16_t(sign(v));
}

void Particle::setColor(Color v)
{
    m_color = v;
    // Without a canvas the background counts as black, so the pen is the colour itself.
    m_DrawColor = v ^ (m_Canvas ? m_Canvas->BackColor() : 0);
}

void Particle::setMass(float v)
{
    m_mass = v;
    CalculateFrequencies();
}

void Particle::setXo(float v)
{
    m_Xo = v;
    CalculateVxo();
}

void Particle::setYo(float v)
{
    m_Yo = v;
    CalculateVyo();
}

void Particle::setKapaX(float v)
{
    m_KapaX = v;
    CalculateFrequencies();
    if (m_Xo != 0)
        CalculateVx();
}

void Particle::setKapaY(float v)
{
    m_KapaY = v;
    CalculateFrequencies();
    if (m_Yo != 0)
        CalculateVy();
}

void Particle::CalculateVxo() { m_Vxo = m_OmegaX != 0 ? float(double(m_Xo) * m_OmegaX) : m_Vxmax; }

void Particle::CalculateVyo() { m_Vyo = m_OmegaY != 0 ? float(double(m_Yo) * m_OmegaY) : m_Vymax; }

void Particle::setVxmax(float v)
{
    m_Vxmax = v;
    if (m_KapaX == 0)
        AdjustVx(false);
}

void Particle::setVymax(float v)
{
    m_Vymax = v;
    if (m_KapaY == 0)
        AdjustVy(false);
}

inline void Particle::CalculateFrequencies()
{
    if (m_mass == 0)
        return;
    // A spring and a mass of opposite signs have no real frequency: that axis is taken as free.
    const double rx = double(m_KapaX) / m_mass;
    m_OmegaX = float(rx > 0 ? std::sqrt(rx) : 0.0);
    CalculateXo();
    CalculateVxo();
    const double ry = double(m_KapaY) / m_mass;
    m_OmegaY = float(ry > 0 ? std::sqrt(ry) : 0.0);
    CalculateYo();
    CalculateVyo();
}

inline void Particle::CalculateXo()
{
    // A free molecule's amplitude exceeds the box, so it never turns on its own.
    if (m_OmegaX == 0)
        m_Xo = float(2.0 * (m_Box ? m_Box->ScaleWidth() : 0.0f));
    else
        m_Xo = float(double(m_Vxo) / m_OmegaX);
}

inline void Particle::CalculateYo()
{
    if (m_OmegaY == 0)
        m_Yo = float(2.0 * (m_Box ? m_Box->ScaleHeight() : 0.0f));
    else
        m_Yo = float(double(m_Vyo) / m_OmegaY);
}

inline void Particle::CalculateVx()
{
    if (m_OmegaX == 0) {
        const double r1 = SharedRandom::next();
        const double r2 = SharedRandom::next();
        m_Vx = float(sign(r2 - 0.5) * r1 * m_Vxo);
        return;
    }
    const double d = double(m_Xo) - (double(m_Xcoord) - m_XCenter);
    const float speed = float(double(m_OmegaX) * std::sqrt(std::fabs(d)));
    // At the amplitude itself the speed is 0 and no draw can change that: one draw, and rest.
    do {
        const double r = SharedRandom::next();
        m_Vx = float(sign(r - 0.5) * speed);
    } while (m_Vx == 0 && speed != 0);
}

inline void Particle::CalculateVy()
{
    if (m_OmegaY == 0) {
        const double r1 = SharedRandom::next();
        const double r2 = SharedRandom::next();
        m_Vy = float(sign(r2 - 0.5) * r1 * m_Vymax);
        return;
    }
    const double d = double(m_Yo) - (double(m_Ycoord) - m_YCenter);
    const float speed = float(double(m_OmegaY) * std::sqrt(std::fabs(d)));
    do {
        const double r = SharedRandom::next();
        m_Vy = float(sign(r - 0.5) * speed);
    } while (m_Vy == 0 && speed != 0);
}

inline void Particle::AdjustVx(bool Perturbation)
{
    const float a = std::fabs(m_Vx);
    const float hi = float(1.2 * m_Vxmax);
    const float lo = float(0.8 * m_Vxmax);
    if (a > hi)
        m_Vx = float(0.9 * m_Vx);
    else if (a < lo)
        m_Vx = float(1.1 * m_Vx);
    else
        m_Vx = float(sign(m_Vx) * PerturbationFactor(Perturbation) * m_Vxmax);
}

inline void Particle::AdjustVy(bool Perturbation)
{
    const float a = std::fabs(m_Vy);
    const float hi = float(1.2 * m_Vymax);
    const float lo = float(0.8 * m_Vymax);
    if (a > hi)
        m_Vy = float(0.9 * m_Vy);
    else if (a < lo)
        m_Vy = float(1.1 * m_Vy);
    else
        m_Vy = float(sign(m_Vy) * PerturbationFactor(Perturbation) * m_Vymax);
}

inline float Particle::PerturbationFactor(bool Perturbation)
{
    if (!Perturbation)
        return 1.0f;
    double f;
    do {
        const double r1 = SharedRandom::next();
        const double r2 = SharedRandom::next();
        f = sign(r1 - 0.5) * r2 / 5 + 1;
    } while (f == 0);
    return float(f);
}

inline float Particle::VelocityPerturbation(bool Perturbation)
{
    if (!Perturbation)
        return 0.0f;
    const double r1 = SharedRandom::next();
    const double r2 = SharedRandom::next();
    return float(sign(r2 - 0.5) * r1);
}

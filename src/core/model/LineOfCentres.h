#pragma once
#include "core/model/Particle.h"
#include "core/shell/Numeric.h"

#include <cmath>

/// The frame of two molecules' line of centres: a velocity splits into the part along the line,
/// which a collision exchanges, and the part across it, which the collision leaves alone. The
/// parts are in the velocity's own unit (canvas units per unit of time, or per step), computed
/// in double.
class LineOfCentres {
public:
    /// The line from the centre of `b` towards that of `a`, at `Angle` of the difference.
    LineOfCentres(const Particle& a, const Particle& b)
        : LineOfCentres(Angle(float(double(a.Xcoord()) - b.Xcoord()), float(double(a.Ycoord()) - b.Ycoord())))
    {}
    /// The velocity of `p` split: u along the line, w across it.
    void Split(const Particle& p, double& u, double& w) const
    {
        const double x = p.Vx(), y = p.Vy();
        u = x * m_c + y * m_s;
        w = -x * m_s + y * m_c;
    }
    /// Gives `p` the velocity whose parts along and across the line are u and w.
    void GiveVelocity(Particle& p, double u, double w) const
    {
        p.setVx(float(u * m_c - w * m_s));
        p.setVy(float(u * m_s + w * m_c));
    }

private:
    // The line at `angle` radians from the x axis towards the y axis.
    explicit LineOfCentres(float angle) : m_c(std::cos(double(angle))), m_s(std::sin(double(angle))) {}

    double m_c, m_s;
};

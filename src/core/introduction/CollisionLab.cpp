/*
 * Predicts the collision of two bodies and evaluates their motion, forces, momenta and energies
 * over time. PredictCollision checks the set-up, copies it, finds the contact time and hands on to
 * ExchangeAlongLineOfCentres for the final velocities, then to PlanContactPhase for forces and
 * polynomials; each step reads members the one before has written. The evaluating methods work
 * from those members, so a changed set-up takes effect with the next prediction. Velocities are
 * exchanged in a frame turned along the line of centres, then turned back to x and y.
 */
#include "core/introduction/CollisionLab.h"

#include "core/shell/Numeric.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
double sq(double v) { return std::pow(v, 2); }
} // namespace

// Gives the components of a vector in axes turned by Angle: with a quarter turn, (0, 1) becomes
// (1, 0). Passing the negative angle turns them back, which is how results return to x and y.
void CollisionLab::RotateComponents(float Angle, float X, float Y, float& Xr, float& Yr)
{
    const double c = std::cos(double(Angle));
    const double s = std::sin(double(Angle));
    const float xr = float(double(X) * c + double(Y) * s);
    const float yr = float(-double(X) * s + double(Y) * c);
    Xr = xr;
    Yr = yr;
}

int16_t CollisionLab::UnfitBodies() const
{
    int16_t code = 0;
    for (int b = 1; b <= 2; ++b) {
        // The comparisons are negated so that a radius of NaN also counts as unfit. Each fault has
        // its own bit, and several can be reported together.
        if (!(m_setUp.Body(b).Mass > 0))
            code |= b == 1 ? MasslessBody1 : MasslessBody2;
        if (!(m_setUp.Body(b).Radius > 0))
            code |= b == 1 ? SizelessBody1 : SizelessBody2;
    }
    return code;
}

void CollisionLab::PredictCollision(int16_t& Code)
{
    // A body without mass or size cannot take part in a collision; the user is told which.
    if (const int16_t unfit = UnfitBodies()) {
        Code = unfit;
        return;
    }
    // The side view shows the x axis only: y values it cannot show play no part.
    const bool topView = m_page == 1;
    for (int i = 0; i < 2; ++i) {
        const CollisionBody& b = m_setUp.Body(i + 1);
        m_mass[i] = b.Mass;
        m_x0[i] = b.X;
        m_y0[i] = topView ? b.Y : 0;
        m_ux[i] = b.Ux;
        m_uy[i] = topView ? b.Uy : 0;
    }
    m_model = m_setUp.Model;
    // NaN counts as elastic. Other values are limited to 0..1: above 1 the bodies would gain
    // energy, below 0 they would pass through each other.
    m_restitution = std::isnan(m_setUp.Restitution) ? 1.0f : Max(0.0f, Min(1.0f, m_setUp.Restitution));

    const double R = double(m_setUp.Body2.Radius) + double(m_setUp.Body1.Radius);
    const double dx = double(m_x0[1]) - double(m_x0[0]);
    const double dux = double(m_ux[1]) - double(m_ux[0]);
    const double dy = double(m_y0[1]) - double(m_y0[0]);
    const double duy = double(m_uy[1]) - double(m_uy[0]);
    // Compared as floats, so bodies that just touch count as overlapping even if the doubles
    // differ by a rounding trace.
    const bool overlap = float(std::sqrt(sq(dx) + sq(dy))) <= float(R);

    // Bodies at rest relative to each other keep their distance: their velocity components
    // are equal, which is what the messages say. Bodies that both stand still are told so by
    // the x message.
    const double a = sq(dux) + sq(duy);
    // The contact time below is divided by `a`, so equal velocities are settled here. Codes add
    // up: both bodies at (2, 0) give EqualVx, at (2, 1) EqualVx and EqualVy.
    if (a == 0) {
        Code = overlap ? Overlapping : Collides;
        if (m_ux[0] != 0)
            Code += EqualVx;
        if (m_uy[0] != 0)
            Code += EqualVy;
        if (m_ux[0] == 0 && m_uy[0] == 0)
            Code += EqualVx;
        return;
    }

    // Otherwise the relative motion in the plane decides: the centres come closer than R
    // only when the discriminant is not negative.
    const float D = float(4 * sq(R) * a - 4 * sq(dx * duy - dy * dux));
    // The cross product in D measures how far the paths miss each other. With D at 0 the bodies
    // just graze, and that counts as meeting. The contact members stay unchanged on this return.
    if (D < 0) {
        Code = NeverMeet;
        return;
    }

    // The earlier root of |d + du t| = R.
    const float tc = float((-2 * (dx * dux + dy * duy) - std::sqrt(double(D))) / (2 * a));
    // With R = 1, distance (4, 0) and relative velocity (-2, 0), a is 4 and D is 16, so tc = (16 -
    // 4) / 8 = 1.5 s, when the centres are 4 - 3 = 1 apart.
    m_contactTime = tc;
    m_timeStep = float(2 * double(tc) / RunSteps);
    Code = Collides;

    // The line of centres where the bodies touch.
    ExchangeAlongLineOfCentres(dx + dux * double(tc), dy + duy * double(tc));
    PlanContactPhase();

    // The bodies collide when they approach and come within R: an equal component along one
    // axis does not keep them apart while they approach along the other.
    if (tc <= 0)
        Code = MovingApart;
    // Overlapping bodies have their earlier root at or before 0 and would pass as moving apart, so
    // this test comes last.
    if (overlap)
        Code = Overlapping;
}

// Turns velocities and start positions into a frame whose first axis runs from body 1 to body 2 at
// contact. The forces act along that axis, so the collision becomes one-dimensional and the second
// components pass through unchanged.
void CollisionLab::ExchangeAlongLineOfCentres(double cx, double cy)
{
    m_lineAngle = float(std::atan2(cy, cx));
    for (int i = 0; i < 2; ++i) {
        RotateComponents(m_lineAngle, m_ux[i], m_uy[i], m_un[i], m_ut[i]);
        RotateComponents(m_lineAngle, m_x0[i], m_y0[i], m_n0[i], m_t0[i]);
    }
    // Exchange along the line of centres; the tangent components stay.
    const int16_t m1 = m_mass[0], m2 = m_mass[1];
    const int16_t twoM1 = int16_t(2 * m1), twoM2 = int16_t(2 * m2);
    const int16_t diff12 = int16_t(m1 - m2), diff21 = int16_t(m2 - m1), sum = int16_t(m1 + m2);
    if (m_restitution == 1) {
        // With masses 1 and 3 and normal velocities 2 and 0, the bodies leave at -1 and 1: the
        // momentum stays 2.
        m_vn[0] = float((double(twoM2) * m_un[1] + double(diff12) * m_un[0]) / sum);
        m_vn[1] = float((double(diff21) * m_un[1] + double(twoM1) * m_un[0]) / sum);
    } else {
        // Momentum kept, the normal relative speed reversed and shrunk by e.
        const double p = double(m1) * m_un[0] + double(m2) * m_un[1];
        const double closing = double(m_un[0]) - m_un[1];
        const double e = m_restitution;
        // For the same bodies with e = 0.5, p is 2 and closing is 2, giving -0.25 and 0.75: they
        // part at 1, half the closing speed, and the momentum is still 2.
        m_vn[0] = float((p - m2 * e * closing) / sum);
        m_vn[1] = float((p + m1 * e * closing) / sum);
    }
    for (int i = 0; i < 2; ++i) {
        m_vt[i] = m_ut[i];
        RotateComponents(-m_lineAngle, m_vn[i], m_vt[i], m_finalVx[i], m_finalVy[i]);
    }
}

void CollisionLab::PlanContactPhase()
{
    const float tc = m_contactTime;
    const double dt = m_timeStep;
    m_contactMiddle = float(ContactSteps * dt / 2 + double(tc));
    m_contactEnd = float(ContactSteps * dt / 2 + double(m_contactMiddle));
    const int16_t m1 = m_mass[0], m2 = m_mass[1];
    const int16_t twoM1 = int16_t(2 * m1), twoM2 = int16_t(2 * m2);
    float F1 = 0, F2 = 0;
    // A contact phase of no length would need an infinite force: no force is predicted then,
    // and the check reports the set-up.
    const double contactLength = ContactSteps * dt;
    if (contactLength > 0) {
        if (m_model == TriangularForce) {
            // A triangle of peak F over a time T has the impulse F T / 2, so the peak is twice the
            // constant force. A body of mass 2 that changes by 3 m/s within 0.5 s needs 12 N
            // constant or 24 N at the peak.
            F1 = float(double(twoM1) * (double(m_vn[0]) - m_un[0]) / contactLength);
            F2 = float(double(twoM2) * (double(m_vn[1]) - m_un[1]) / contactLength);
        } else if (m_model == ConstantForce) {
            F1 = float(double(m1) * (double(m_vn[0]) - m_un[0]) / contactLength);
            F2 = float(double(m2) * (double(m_vn[1]) - m_un[1]) / contactLength);
        }
    }
    m_force[0] = F1;
    m_force[1] = F2;

    float maxV = 0;
    for (int i = 0; i < 2; ++i)
        for (float v : {m_ux[i], m_uy[i], m_finalVx[i], m_finalVy[i]})
            maxV = Max(maxV, std::fabs(v));
    m_maxVelocity = maxV;
    m_maxForce = m_model == LinearModel ? float(SpikeForce) : Max(std::fabs(F1), std::fabs(F2));

    for (int i = 0; i < 2; ++i) {
        // Positions at 2 tc as if the velocity changed at once at tc, whatever the model; the
        // length of the contact isn't counted.
        m_endX[i] = float(m_x0[i] + (double(m_finalVx[i]) + m_ux[i]) * tc);
        m_endY[i] = float(m_y0[i] + (double(m_finalVy[i]) + m_uy[i]) * tc);
    }

    // Cleared first, so that the linear model and a contact of no length leave no coefficients of
    // an earlier run behind.
    for (auto& table : m_c)
        for (auto& body : table)
            body[0] = body[1] = 0;
    for (auto& table : m_d)
        for (auto& body : table)
            body[0] = body[1] = 0;
    for (auto& table : m_f)
        for (auto& body : table)
            body[0] = body[1] = 0;
    if (m_contactEnd > m_contactTime)
        CalculateContactCoefficients(F1, F2, m_un[0], m_un[1], m_vn[0], m_vn[1]);
}

// Fills the polynomials in absolute time for the normal coordinate: m_c for position, m_d for
// velocity, m_f for force, indexed by power, body and half of the contact. They have to join the
// free flight at tc and give the final velocity at te.
void CollisionLab::CalculateContactCoefficients(float& F1, float& F2, float& U1, float& U2, float& V1, float& V2)
{
    if (m_model != ConstantForce && m_model != TriangularForce)
        return;
    const double tc = m_contactTime, tm = m_contactMiddle, te = m_contactEnd;
    const double T = te - tc;
    const float F[2] = {F1, F2}, U[2] = {U1, U2}, V[2] = {V1, V2};
    for (int i = 0; i < 2; ++i) {
        const double f = F[i], u = U[i], v = V[i];
        // The normal coordinate continues from where the body is at contact.
        const double r0 = m_n0[i];
        float(&c)[4][2][2] = m_c;
        float(&d)[3][2][2] = m_d;
        float(&fc)[2][2][2] = m_f;
        if (m_model == ConstantForce) {
            // Velocity linear in time under a constant force.
            const float c2 = float((v - u) / (T + T));
            const float c1 = float((te * u - tc * v) / T);
            const float c0 = float(sq(tc) * c2 + r0);
            const float d1 = float((v - u) / T);
            // With tc = 1, te = 2, u = 2 and v = -2, d1 is -4 and d0 is 6: the velocity 6 - 4t is
            // 2 at contact and -2 at its end.
            const float d0 = float((te * u - tc * v) / T);
            for (int h = 0; h < 2; ++h) {
                c[3][i][h] = 0;
                c[2][i][h] = c2;
                c[1][i][h] = c1;
                c[0][i][h] = c0;
                d[2][i][h] = 0;
                d[1][i][h] = d1;
                d[0][i][h] = d0;
                fc[1][i][h] = 0;
                fc[0][i][h] = float(f);
            }
        } else {
            // A force rising linearly to its peak at the middle of the contact and falling back.
            const int16_t threeM = int16_t(3 * m_mass[i]);
            const double m = m_mass[i];
            // These are the expanded powers of c3 (t - tc)³ + u t + r0, which has the position and
            // velocity of the free flight at tc. Differentiating gives the velocity, and mass
            // times the second derivative the force.
            const float c3 = float(f / (T * threeM));
            const float c2 = float(-3 * double(c3) * tc);
            const float c1 = float(3 * double(c3) * sq(tc) + u);
            const float c0 = float(-double(c3) * std::pow(tc, 3) + r0);
            c[3][i][0] = c3;
            c[2][i][0] = c2;
            c[1][i][0] = c1;
            c[0][i][0] = c0;
            const float d2 = float(f / (T * m));
            d[2][i][0] = d2;
            d[1][i][0] = float(-2 * double(d2) * tc);
            d[0][i][0] = float(double(d2) * sq(tc) + u);
            const float f1 = float(2 * f / T);
            fc[1][i][0] = f1;
            fc[0][i][0] = float(-double(f1) * tc);

            // The second half is built about te in the same way: the force reaches 0 there and the
            // velocity v. The constant term is chosen so that both position polynomials agree at
            // tm, which avoids a jump in the middle.
            const float c3b = float(f / ((tc - te) * threeM));
            const float c2b = float(-3 * double(c3b) * te);
            const float c1b = float(3 * double(c3b) * sq(te) + v);
            c[3][i][1] = c3b;
            c[2][i][1] = c2b;
            c[1][i][1] = c1b;
            c[0][i][1] = float(double(c0) + (double(c1) - c1b) * tm + (double(c2) - c2b) * sq(tm)
                               + (double(c3) - c3b) * std::pow(tm, 3));
            const float d2b = float(f / ((tc - te) * m));
            d[2][i][1] = d2b;
            d[1][i][1] = float(-2 * double(d2b) * te);
            d[0][i][1] = float(double(d2b) * sq(te) + v);
            const float f1b = float(2 * f / (tc - te));
            fc[1][i][1] = f1b;
            fc[0][i][1] = float(-double(f1b) * te);
        }
    }
}

int CollisionLab::ContactHalf(float T) const
{
    if (m_contactTime <= T && T <= m_contactMiddle)
        return 1;
    if (m_contactMiddle < T && T <= m_contactEnd)
        return 2;
    return 0;
}

// Leaves its result in m_contactX and m_contactY, so callers read them before the next call
// overwrites them. Along the tangent the body just keeps its speed; the polynomial gives the
// normal part.
void CollisionLab::ContactPosition(int i, float T)
{
    const int h = ContactHalf(T) == 2 ? 1 : 0;
    const double t = T;
    const float p = float(std::pow(t, 3) * m_c[3][i][h] + sq(t) * m_c[2][i][h] + m_c[1][i][h] * t + m_c[0][i][h]);
    const float q = float(m_t0[i] + t * m_vt[i]);
    RotateComponents(-m_lineAngle, p, q, m_contactX[i], m_contactY[i]);
}

void CollisionLab::EvaluateMotion(int16_t Component, int16_t Kind, int16_t Body, float T, float& Result)
{
    Result = EvaluateMotion(Component, Kind, Body, T);
}

float CollisionLab::EvaluateMotion(int16_t Component, int16_t Kind, int16_t Body, float T)
{
    return EvaluateSampled(Component, Kind, Body, T, m_timeStep);
}

bool CollisionLab::NearestToContact(float T, float SampleStep) const
{
    // Half a step either side, so that one time of every row falls in it whatever the step;
    // a float sum of the steps strays from the exact times far less than that.
    const double half = double(SampleStep) / 2, offset = double(T) - m_contactTime;
    if (!(half > 0))
        return offset == 0;
    // The interval is half open: with step 0.1 and contact at 1 s, 0.95 belongs to it and 1.05
    // does not, so two neighbouring samples can't both carry the spike.
    return -half <= offset && offset < half;
}

// Splits time into flight before the contact, the contact phase and flight after it; the linear
// model skips the middle part. SampleStep matters for the linear model's force alone.
float CollisionLab::EvaluateSampled(int16_t Component, int16_t Kind, int16_t Body, float T, float SampleStep)
{
    const int i = idx(Body);
    const bool x = Component == AlongX;
    const double tc = m_contactTime, te = m_contactEnd;
    const bool contactModel = m_model == ConstantForce || m_model == TriangularForce;
    switch (Kind) {
    case Position:
        if (T <= m_contactTime)
            return x ? float(m_x0[i] + double(m_ux[i]) * T) : float(m_y0[i] + double(m_uy[i]) * T);
        if (!contactModel) {
            return x ? float(m_x0[i] + double(m_ux[i]) * tc + (T - tc) * m_finalVx[i])
                     : float(m_y0[i] + double(m_uy[i]) * tc + (T - tc) * m_finalVy[i]);
        }
        if (T <= m_contactEnd) {
            ContactPosition(i, T);
            return x ? m_contactX[i] : m_contactY[i];
        }
        // Free flight again, from where the contact phase left the body.
        ContactPosition(i, m_contactEnd);
        return x ? float(m_contactX[i] + (T - te) * m_finalVx[i]) : float(m_contactY[i] + (T - te) * m_finalVy[i]);
    case Velocity: {
        if (T <= m_contactTime)
            return x ? m_ux[i] : m_uy[i];
        if (!contactModel || T > m_contactEnd)
            return x ? m_finalVx[i] : m_finalVy[i];
        const int h = ContactHalf(T) == 2 ? 1 : 0;
        const double t = T;
        const float vn = float(sq(t) * m_d[2][i][h] + m_d[1][i][h] * t + m_d[0][i][h]);
        float vx, vy;
        RotateComponents(-m_lineAngle, vn, m_vt[i], vx, vy);
        return x ? vx : vy;
    }
    case Force: {
        if (!contactModel) {
            if (x && NearestToContact(T, SampleStep)) {
                // The impulse points the way the body's x velocity changes.
                const int32_t sign = Sgn(double(m_finalVx[i]) - m_ux[i]);
                return float(sign * SpikeForce);
            }
            return 0;
        }
        const int h = ContactHalf(T);
        if (h == 0)
            return 0;
        const float fn = float(m_f[1][i][h - 1] * double(T) + m_f[0][i][h - 1]);
        float fx, fy;
        RotateComponents(-m_lineAngle, fn, 0, fx, fy);
        return x ? fx : fy;
    }
    default: return 0;
    }
}

CollisionKind CollisionLab::Kind() const
{
    if (m_page != 1)
        return Central;
    // The relative velocity in the frame of the line of centres at contact.
    const double n = double(m_un[1]) - m_un[0];
    const double t = double(m_ut[1]) - m_ut[0];
    // Compares the slope of the relative velocity against the line of centres. Multiplying by n
    // instead of dividing keeps a purely tangential motion, with n = 0, well defined: it is
    // Oblique.
    return std::fabs(t) <= std::tan(CentralAngle * M_PI / 180) * std::fabs(n) ? Central : Oblique;
}

float CollisionLab::Momentum(int16_t Component, int16_t Body, float T)
{
    return float(double(m_mass[idx(Body)]) * EvaluateMotion(Component, Velocity, Body, T));
}

float CollisionLab::TotalMomentum(int16_t Component, float T)
{
    return float(double(Momentum(Component, 1, T)) + Momentum(Component, 2, T));
}

float CollisionLab::CentreOfMass(int16_t Component, float T)
{
    const double m1 = m_mass[0], m2 = m_mass[1];
    if (!(m1 + m2 > 0))
        return 0;
    return float((m1 * EvaluateMotion(Component, Position, 1, T) + m2 * EvaluateMotion(Component, Position, 2, T))
                 / (m1 + m2));
}

float CollisionLab::CentreOfMassVelocity(int16_t Component, float T)
{
    const double m = double(m_mass[0]) + m_mass[1];
    return m > 0 ? float(double(TotalMomentum(Component, T)) / m) : 0.0f;
}

float CollisionLab::MaxMomentum() const
{
    double largest = 0;
    for (const float* v : {m_ux, m_uy, m_finalVx, m_finalVy}) {
        const double p1 = double(m_mass[0]) * v[0], p2 = double(m_mass[1]) * v[1];
        // The sum is included because momenta of one sign add up: 3 and 4 give 7. Velocities
        // during the contact lie between those before and after it, so these four sets suffice.
        largest = std::max({largest, std::fabs(p1), std::fabs(p2), std::fabs(p1 + p2)});
    }
    return float(largest);
}

float CollisionLab::KineticEnergy(int16_t Body, float T)
{
    const double vx = EvaluateMotion(AlongX, Velocity, Body, T);
    const double vy = m_page == 1 ? EvaluateMotion(AlongY, Velocity, Body, T) : 0.0;
    return float(0.5 * m_mass[idx(Body)] * (vx * vx + vy * vy));
}

float CollisionLab::Impulse(int16_t Component, int16_t Body) const
{
    const int i = idx(Body);
    const bool x = Component == AlongX;
    if (m_model != ConstantForce && m_model != TriangularForce) {
        // The spike stands for an impulse too short to draw: the one the velocities need.
        const double dv = x ? double(m_finalVx[i]) - m_ux[i] : double(m_finalVy[i]) - m_uy[i];
        return float(double(m_mass[i]) * dv);
    }
    // The force polynomials f0 + f1 t integrated over each half of the contact.
    const double bounds[3] = {m_contactTime, m_contactMiddle, m_contactEnd};
    double normal = 0;
    for (int h = 0; h < 2; ++h) {
        const double a = bounds[h], b = bounds[h + 1];
        // A triangular force with a peak of 24 N over 0.5 s gives 3 N s in each half, 6 in all,
        // which is mass 2 times a change of 3 m/s.
        normal += double(m_f[0][i][h]) * (b - a) + double(m_f[1][i][h]) * (b * b - a * a) / 2;
    }
    float jx, jy;
    RotateComponents(-m_lineAngle, float(normal), 0, jx, jy);
    return x ? jx : jy;
}

float CollisionLab::MeasuredRestitution() const
{
    const double closing = double(m_un[0]) - m_un[1];
    // The ratio is separation speed over closing speed, taken from the stored velocities and not
    // from the restitution asked for. Without a closing speed it has no meaning, and 0 is
    // returned.
    if (closing == 0)
        return 0;
    return float((double(m_vn[1]) - m_vn[0]) / closing);
}

float CollisionLab::ExpectedEnergyLoss() const
{
    const double m1 = m_mass[0], m2 = m_mass[1];
    if (!(m1 + m2 > 0))
        return 0;
    // The energy lost comes from the relative motion along the line of centres. Masses 1 and 3
    // closing at 2 with e = 0.5 have mu = 0.75 and lose 0.5 * 0.75 * 0.75 * 4 = 1.125 J.
    const double mu = m1 * m2 / (m1 + m2);
    const double vn = double(m_un[0]) - m_un[1];
    const double e = m_restitution;
    return float(0.5 * mu * (1 - e * e) * vn * vn);
}

QString CollisionLab::CodeMessage(int16_t Code, int16_t Page)
{
    // Tested as bits ahead of the switch, as several of these may be set at once and the switch
    // compares whole codes.
    if (Code & (MasslessBody1 | MasslessBody2 | SizelessBody1 | SizelessBody2)) {
        QStringList what;
        const struct {
            int16_t bit;
            const char* text;
        } unfit[] = {
            {MasslessBody1, QT_TRANSLATE_NOOP("CollisionLab", "The mass of body 1 must be greater than 0.")},
            {MasslessBody2, QT_TRANSLATE_NOOP("CollisionLab", "The mass of body 2 must be greater than 0.")},
            {SizelessBody1, QT_TRANSLATE_NOOP("CollisionLab", "The radius of body 1 must be greater than 0.")},
            {SizelessBody2, QT_TRANSLATE_NOOP("CollisionLab", "The radius of body 2 must be greater than 0.")}};
        for (const auto& u : unfit)
            if (Code & u.bit)
                what << tr(u.text);
        return what.join(QLatin1Char(' '));
    }
    const QString overlapping = tr("Bodies are overlaping!");
    const QString both = tr("x and y components of velocity are equal, thus leading to no collision.");
    switch (Code) {
    case MovingApart: return tr("Initial positions and velocities lead to increasing distance of bodies.");
    case Overlapping: return overlapping;
    case EqualVx: return tr("x components of velocity are equal, thus leading to no collision.");
    case Overlapping | EqualVx:
        return tr(
            "Bodies are overlaping! Additionally, x components of velocity are equal, thus leading to no collision.");
    // PredictCollision sets uy to 0 in the side view, so codes with EqualVy arise in the view from
    // above; for another page the text is empty.
    case EqualVy:
        return Page == 1 ? tr("y components of velocity are equal, thus leading to no collision.") : QString();
    case Overlapping | EqualVy:
        return Page == 1 ? tr("Bodies are overlaping! Additionally, y components of velocity are "
                              "equal, thus leading to no collision.")
                         : QString();
    // Both bodies moving alike in the plane.
    case EqualVx | EqualVy: return both;
    case Overlapping | EqualVx | EqualVy: return overlapping + tr(" Additionally, ") + both;
    case NeverMeet: return tr("Initial condition do not lead to a collision.");
    default: return QString();
    }
}

QString CollisionLab::ResultPrompt(int16_t Code, int16_t Page)
{
    const QString message = CodeMessage(Code, Page);
    // An empty message means there is nothing to report, so no heading or advice is put around it.
    if (message.isEmpty())
        return QString();
    return tr("Attention!") + QChar(13) + message
           + tr(" Please try again with different parameters by clicking on the button \"Options\".");
}

#pragma once
#include "core/introduction/CollisionSetUp.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

/// The two-body collision laboratory: from the set-up its caller hands it, it predicts, in closed
/// form, the moment of first contact, the contact phase of 12 time steps and the velocities
/// after a collision of the set-up's coefficient of restitution, and then tells where each body is, how fast it moves
/// and which force acts on it at any time of the run. Units: metres, seconds, kilograms, newtons.
///
/// Bodies are numbered 1 and 2; the contact phase has two halves, 1 (rising force) and 2.
class CollisionLab {
    Q_DECLARE_TR_FUNCTIONS(CollisionLab)
public:
    /// The outcome of a prediction; the bits add up (`Overlapping | EqualVx` is 6).
    enum CollisionCode : int16_t {
        Collides = 0,
        /// The contact time is not positive: the bodies move apart.
        MovingApart = 1,
        /// The bodies overlap (or touch) at time 0; replaces MovingApart.
        Overlapping = 2,
        EqualVx = 4,
        EqualVy = 8,
        /// The paths never come within the sum of the radii.
        NeverMeet = 16,
        /// A body of mass 0 (or less), or of radius 0 (or less): nothing else is predicted.
        MasslessBody1 = 32,
        MasslessBody2 = 64,
        SizelessBody1 = 128,
        SizelessBody2 = 256,
    };
    /// The axis of the component `EvaluateMotion` answers (its Component).
    enum Axis : int16_t { AlongX = 1, AlongY = 2 };
    /// The quantity `EvaluateMotion` answers (its Kind): metres, metres per second or newtons.
    enum Quantity : int16_t { Position = 1, Velocity = 2, Force = 3 };

    /// Steps of the contact phase and of a whole run of twice the contact time.
    static constexpr int ContactSteps = 12;
    static constexpr int RunSteps = 100;
    /// The force of the linear model, in newtons: an impulse shown as one tall spike.
    static constexpr int32_t SpikeForce = 1000000000;

    /// The Introduction page that shows the experiment: 1 seen from above (x and y), any other
    /// page from the side (x only).
    int16_t Page() const { return m_page; }
    void setPage(int16_t v) { m_page = v; }

    /// Both bodies and the force model that the next prediction starts from.
    const CollisionSetUp& SetUp() const { return m_setUp; }
    void setSetUp(const CollisionSetUp& v) { m_setUp = v; }

    /// Predicts the collision of the set-up and answers a `CollisionCode`: on page 1 from the
    /// relative motion in the plane, on any other page along x alone (y values play no part).
    /// Equal velocity components are reported only when the bodies do not move relative to each
    /// other. When the bodies never meet, do not move relative to each other or lack mass or
    /// size, the earlier results stay as they were.
    void PredictCollision(int16_t& Code);

    /// Fills the contact-phase tables for the current force model from the contact forces F and
    /// the normal velocities before (U) and after (V) the collision of each body.
    void CalculateContactCoefficients(float& F1, float& F2, float& U1, float& U2, float& V1, float& V2);

    /// Turns the components (X, Y) into the frame turned by Angle (radians):
    /// Xr = X cos + Y sin, Yr = -X sin + Y cos. Turning by -Angle brings them back.
    static void RotateComponents(float Angle, float X, float Y, float& Xr, float& Yr);

    /// The `Axis` component of the `Quantity` Kind of body 1 or 2 at T, seconds into the run. Evaluating inside
    /// (or after) the contact phase records the body's contact position.
    /// The linear model's force is the spike on the tick of the run nearest the contact time,
    /// 0 on every other.
    void EvaluateMotion(int16_t Component, int16_t Kind, int16_t Body, float T, float& Result);
    float EvaluateMotion(int16_t Component, int16_t Kind, int16_t Body, float T);
    /// The same, for values taken every `SampleStep` seconds (a graph's points): the linear
    /// model's spike stands on the one sample nearest the contact time.
    float EvaluateSampled(int16_t Component, int16_t Kind, int16_t Body, float T, float SampleStep);
    /// Whether T, one of a row of times `SampleStep` seconds apart, is the one nearest the
    /// contact time: within half a step of it, the earlier of two at equal distance.
    bool NearestToContact(float T, float SampleStep) const;

    /// Central or oblique, from the last prediction: central when the relative velocity at
    /// contact lies within `CentralAngle` of the line of centres. The side view is always central.
    CollisionKind Kind() const;
    /// Largest angle, in degrees, between the relative velocity and the line of centres of a
    /// collision still called central.
    static constexpr double CentralAngle = 1.0;

    /// Mass of body 1 or 2 in the last prediction, in kilograms.
    int16_t Mass(int b) const { return m_mass[idx(b)]; }
    /// Coefficient of restitution of the last prediction, no unit.
    float Restitution() const { return m_restitution; }

    /// The `Axis` component of body 1's or 2's momentum at T, in kilogram metres per second.
    float Momentum(int16_t Component, int16_t Body, float T);
    /// The `Axis` component of the total momentum at T, in kilogram metres per second.
    float TotalMomentum(int16_t Component, float T);
    /// The `Axis` coordinate of the centre of mass at T, in metres.
    float CentreOfMass(int16_t Component, float T);
    /// The `Axis` component of the velocity of the centre of mass at T, in metres per second.
    float CentreOfMassVelocity(int16_t Component, float T);
    /// Largest magnitude of the momentum components of either body and of the total, before
    /// and after, in kilogram metres per second: the momentum arrows' one scale.
    float MaxMomentum() const;
    /// Kinetic energy of body 1 or 2 at T, in joules (y counts only on the view from above).
    float KineticEnergy(int16_t Body, float T);
    /// The `Axis` component of the impulse, the integral of the contact force over the contact
    /// phase, on body 1 or 2, in newton seconds. For the linear model it is the impulse that
    /// the spike stands for.
    float Impulse(int16_t Component, int16_t Body) const;
    /// The normal speed of separation after the contact over the normal speed of approach
    /// before it, no unit; 0 when the bodies did not approach.
    float MeasuredRestitution() const;
    /// The kinetic energy the collision turns into other forms, in joules:
    /// ½ μ (1 − e²) vn², μ the reduced mass and vn the normal speed of approach at contact.
    float ExpectedEnergyLoss() const;

    /// The explanation of a result code on a page, or an empty text when no message is shown.
    static QString CodeMessage(int16_t Code, int16_t Page);
    /// The whole text of the "Simulation Results" box for a code that has a message.
    static QString ResultPrompt(int16_t Code, int16_t Page);

    // Results of the prediction: times in seconds, positions in metres, velocities in metres per
    // second, forces in newtons.
    /// Time of first contact tc, counted from the initial positions.
    float ContactTime() const { return m_contactTime; }
    /// dt = 2 tc / 100, the time of one tick of the run.
    float CollisionTimeStep() const { return m_timeStep; }
    /// Middle of the contact phase, tc + 6 dt.
    float ContactMiddle() const { return m_contactMiddle; }
    /// End of the contact phase, tc + 12 dt.
    float ContactEnd() const { return m_contactEnd; }
    /// Direction of the line from centre 1 to centre 2 at the moment of contact, in radians.
    float LineAngle() const { return m_lineAngle; }
    float NormalVelocity(int b) const { return m_un[idx(b)]; }
    float TangentVelocity(int b) const { return m_ut[idx(b)]; }
    float NormalVelocityAfter(int b) const { return m_vn[idx(b)]; }
    float TangentVelocityAfter(int b) const { return m_vt[idx(b)]; }
    float FinalVx(int b) const { return m_finalVx[idx(b)]; }
    float FinalVy(int b) const { return m_finalVy[idx(b)]; }
    /// Where each body is at 2 tc if its velocity changed at once at tc.
    float EndX(int b) const { return m_endX[idx(b)]; }
    float EndY(int b) const { return m_endY[idx(b)]; }
    /// The normal force acting on a body during its contact phase: constant (model 1) or the
    /// peak of the triangle (model 2); 0 for the linear model.
    float ContactForce(int b) const { return m_force[idx(b)]; }
    /// Largest magnitude of the velocity components before and after: the arrows' scale.
    float MaxVelocity() const { return m_maxVelocity; }
    /// Largest magnitude of the contact force (the spike for the linear model).
    float MaxForce() const { return m_maxForce; }

    // Contact-phase polynomials in the run's own time t (seconds), per body and half:
    // normal coordinate c0 + c1 t + c2 t^2 + c3 t^3 (metres), normal velocity d0 + d1 t + d2 t^2
    // (metres per second), normal force f0 + f1 t (newtons).
    float PositionCoef0(int b, int h) const { return m_c[0][idx(b)][idx(h)]; }
    float PositionCoef1(int b, int h) const { return m_c[1][idx(b)][idx(h)]; }
    float PositionCoef2(int b, int h) const { return m_c[2][idx(b)][idx(h)]; }
    float PositionCoef3(int b, int h) const { return m_c[3][idx(b)][idx(h)]; }
    float VelocityCoef0(int b, int h) const { return m_d[0][idx(b)][idx(h)]; }
    float VelocityCoef1(int b, int h) const { return m_d[1][idx(b)][idx(h)]; }
    float VelocityCoef2(int b, int h) const { return m_d[2][idx(b)][idx(h)]; }
    float ForceCoef0(int b, int h) const { return m_f[0][idx(b)][idx(h)]; }
    float ForceCoef1(int b, int h) const { return m_f[1][idx(b)][idx(h)]; }

    /// Each body's position (metres) as last computed inside the contact phase; after the contact phase
    /// the bodies move on from their positions at its end.
    float ContactX(int b) const { return m_contactX[idx(b)]; }
    float ContactY(int b) const { return m_contactY[idx(b)]; }

private:
    static int idx(int i) { return i == 2 ? 1 : 0; }
    /// The bits of the bodies without mass or size; 0 when both may collide.
    int16_t UnfitBodies() const;
    /// From the line of centres (cx, cy) at contact: the line angle and the velocities before
    /// and after an elastic collision, along it and across it.
    void ExchangeAlongLineOfCentres(double cx, double cy);
    /// The contact phase's timing, forces, scales, end positions and polynomials.
    void PlanContactPhase();
    /// The contact half of time T: 1, 2, or 0 out of contact.
    int ContactHalf(float T) const;
    /// The contact-phase position of body index i at time T (inside the contact phase).
    void ContactPosition(int i, float T);

    int16_t m_page = 1;
    CollisionSetUp m_setUp;

    // The set-up of the last prediction, as the page sees it.
    int16_t m_mass[2]{};
    float m_x0[2]{}, m_y0[2]{}, m_ux[2]{}, m_uy[2]{};
    int16_t m_model = LinearModel;
    float m_restitution = 1;

    float m_contactTime = 0, m_timeStep = 0, m_contactMiddle = 0, m_contactEnd = 0;
    float m_lineAngle = 0;
    float m_un[2]{}, m_ut[2]{}, m_vn[2]{}, m_vt[2]{};
    float m_finalVx[2]{}, m_finalVy[2]{}, m_endX[2]{}, m_endY[2]{};
    float m_force[2]{};
    float m_maxVelocity = 0, m_maxForce = 0;
    /// Normal and tangent coordinate of each body's centre at time 0, in the frame of the line
    /// of centres at contact.
    float m_n0[2]{}, m_t0[2]{};
    float m_c[4][2][2]{}, m_d[3][2][2]{}, m_f[2][2][2]{};
    float m_contactX[2]{}, m_contactY[2]{};
};

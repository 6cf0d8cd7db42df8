#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdint>

class CollisionLab;

/// One body's column of the results table. Velocities in metres per second, momenta in
/// kilogram metres per second, energies in joules; "Now" is the time the table was taken at.
struct CollisionBodyResult {
    /// Mass, in kilograms.
    int16_t Mass = 0;
    float Vx0 = 0, Vy0 = 0, Vx = 0, Vy = 0;
    float Px0 = 0, Py0 = 0, Px = 0, Py = 0;
    float Energy0 = 0, Energy = 0;
};

/// The before/after table of a collision run that a pupil copies into a worksheet: for each
/// body its mass, velocity, momentum and kinetic energy at the start and at a time of the run,
/// the totals, what changed and the coefficient of restitution measured from the velocities.
class CollisionResults {
    Q_DECLARE_TR_FUNCTIONS(CollisionResults)
public:
    /// The table of `lab`'s last prediction, its second set of values taken T seconds into the
    /// run. At or after the end of the contact phase they are the values after the collision.
    static CollisionResults At(CollisionLab& lab, float T);
    /// A value as the table shows it: two decimals, and no "-0.00" for a rounding residue.
    static QString TwoDecimals(double v);

    /// Body 1 or 2.
    const CollisionBodyResult& Body(int b) const { return m_body[b == 2 ? 1 : 0]; }
    /// The time of the second set of values, in seconds.
    float Time() const { return m_time; }
    /// Whether the contact is over at Time, so the second set is "after".
    bool IsAfter() const { return m_after; }
    /// Whether the y components count (the view from above).
    bool TopView() const { return m_topView; }

    /// Totals, in kilogram metres per second and joules.
    double TotalPx0() const { return double(m_body[0].Px0) + m_body[1].Px0; }
    double TotalPy0() const { return double(m_body[0].Py0) + m_body[1].Py0; }
    double TotalPx() const { return double(m_body[0].Px) + m_body[1].Px; }
    double TotalPy() const { return double(m_body[0].Py) + m_body[1].Py; }
    double TotalEnergy0() const { return double(m_body[0].Energy0) + m_body[1].Energy0; }
    double TotalEnergy() const { return double(m_body[0].Energy) + m_body[1].Energy; }
    /// Change of the total momentum from the start to Time (0 within rounding).
    double MomentumChangeX() const { return TotalPx() - TotalPx0(); }
    double MomentumChangeY() const { return TotalPy() - TotalPy0(); }
    /// Change of the total kinetic energy, in joules: negative when energy was lost.
    double EnergyChange() const { return TotalEnergy() - TotalEnergy0(); }
    /// The coefficient of restitution measured from the normal velocities after the contact;
    /// meaningful only when IsAfter.
    float MeasuredRestitution() const { return m_measuredE; }
    /// The coefficient of restitution the collision was set up with.
    float Restitution() const { return m_e; }

    /// The table as aligned plain text, a column per body and one for the totals.
    QString Text() const;
    /// The same table as comma-separated values, numbers to six significant digits.
    QString Csv() const;

private:
    struct Line {
        QString name;
        double v[3];
        bool hasTotal;
    };
    QList<Line> Lines() const;

    CollisionBodyResult m_body[2];
    float m_time = 0;
    bool m_after = false;
    bool m_topView = false;
    float m_measuredE = 0;
    float m_e = 1;
};

#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>

class CollisionLab;

/// One tick of a recorded run: time in seconds, and for body 1 and 2 (index 0 and 1) the
/// centre in metres, the velocity in metres per second, the force in newtons, the momentum in
/// kilogram metres per second and the kinetic energy in joules.
struct CollisionTick {
    float T = 0;
    float X[2]{}, Y[2]{}, Vx[2]{}, Vy[2]{}, Fx[2]{}, Fy[2]{};
    float Px[2]{}, Py[2]{}, Energy[2]{};
};

/// What a collision run showed, tick by tick, so that it can be replayed in either direction
/// and written out, whatever the force model and the coefficient of restitution (a plastic
/// collision cannot be run backwards from its end).
class CollisionRecord {
    Q_DECLARE_TR_FUNCTIONS(CollisionRecord)
public:
    void Clear() { m_ticks.clear(); }
    /// Records the state of `lab` T seconds into the run, as the run shows it (the side view
    /// has no y).
    void Add(CollisionLab& lab, float T);
    int Count() const { return int(m_ticks.size()); }
    bool IsEmpty() const { return m_ticks.isEmpty(); }
    /// Tick `Index`, held to the recorded range; an empty record gives a tick of zeros.
    CollisionTick Row(int Index) const;

    /// The run as comma-separated values: a header line with units, then one line per tick:
    /// the time, each body's place, velocity, force, momentum and kinetic energy, and the
    /// totals of momentum and energy; y only on the view from above. Numbers to six
    /// significant digits.
    QString Csv() const;

    /// A number as the program's files write it: six significant digits, "." for the point.
    static QString FileNumber(double v);

private:
    QList<CollisionTick> m_ticks;
    bool m_topView = false;
};

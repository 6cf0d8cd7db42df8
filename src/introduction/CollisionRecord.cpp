/*
 * Samples both bodies from the lab into one CollisionTick per call of Add, keeps the ticks in the
 * order they were added, and gives them back by index or as text. Nothing is computed again on
 * reading, so replay and export start from the same values.
 */
#include "introduction/CollisionRecord.h"

#include "introduction/CollisionLab.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

void CollisionRecord::Add(CollisionLab& lab, float T)
{
    using A = CollisionLab;
    const bool topView = lab.Page() == 1;
    CollisionTick k;
    k.T = T;
    for (int16_t b = 1; b <= 2; ++b) {
        const int i = b - 1;
        k.X[i] = lab.EvaluateMotion(A::AlongX, A::Position, b, T);
        k.Vx[i] = lab.EvaluateMotion(A::AlongX, A::Velocity, b, T);
        k.Fx[i] = lab.EvaluateMotion(A::AlongX, A::Force, b, T);
        // Without the view from above the y values stay at the zeros of CollisionTick, and Csv
        // still writes their columns.
        if (topView) {
            k.Y[i] = lab.EvaluateMotion(A::AlongY, A::Position, b, T);
            k.Vy[i] = lab.EvaluateMotion(A::AlongY, A::Velocity, b, T);
            k.Fy[i] = lab.EvaluateMotion(A::AlongY, A::Force, b, T);
        }
    }
    m_ticks.append(k);
}

CollisionTick CollisionRecord::Row(int Index) const
{
    // Has to come first: with no ticks the upper bound below would be -1. With 5 ticks, index 9
    // gives tick 4 and -1 gives tick 0.
    if (m_ticks.isEmpty())
        return CollisionTick();
    return m_ticks[qBound(0, Index, int(m_ticks.size()) - 1)];
}

QString CollisionRecord::Csv() const
{
    QStringList out;
    QStringList header{QStringLiteral("t (s)")};
    for (int b = 1; b <= 2; ++b)
        header << QStringLiteral("x%1 (m)").arg(b) << QStringLiteral("y%1 (m)").arg(b) << tr("vx%1 (m/s)").arg(b)
               << tr("vy%1 (m/s)").arg(b) << tr("Fx%1 (N)").arg(b) << tr("Fy%1 (N)").arg(b);
    out << header.join(QLatin1Char(','));
    // Nine significant digits bring every 32-bit float back unchanged.
    const QLocale c = QLocale::c();
    // The C locale writes a decimal point, so no number adds a comma of its own.
    auto n = [&c](float v) { return c.toString(double(v), 'g', 9); };
    for (const CollisionTick& k : m_ticks) {
        QStringList line{n(k.T)};
        for (int i = 0; i < 2; ++i)
            line << n(k.X[i]) << n(k.Y[i]) << n(k.Vx[i]) << n(k.Vy[i]) << n(k.Fx[i]) << n(k.Fy[i]);
        out << line.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

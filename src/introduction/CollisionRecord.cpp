/*
 * Samples both bodies' motion at given times, keeps the samples in call order and turns them into
 * CSV text. Each sample asks the lab for position, velocity and force, then derives momentum and
 * energy from the stored velocities. The first sample fixes whether the text has y columns.
 * Reading back a sample or the text needs no lab, since both work from the stored samples alone.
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
    // Tested before the append below, so only the first tick sets the column layout; a later page
    // change leaves it as it was.
    if (m_ticks.isEmpty())
        m_topView = topView;
    CollisionTick k;
    k.T = T;
    for (int16_t b = 1; b <= 2; ++b) {
        const int i = b - 1;
        k.X[i] = lab.EvaluateMotion(A::AlongX, A::Position, b, T);
        k.Vx[i] = lab.EvaluateMotion(A::AlongX, A::Velocity, b, T);
        k.Fx[i] = lab.EvaluateMotion(A::AlongX, A::Force, b, T);
        if (topView) {
            k.Y[i] = lab.EvaluateMotion(A::AlongY, A::Position, b, T);
            k.Vy[i] = lab.EvaluateMotion(A::AlongY, A::Velocity, b, T);
            k.Fy[i] = lab.EvaluateMotion(A::AlongY, A::Force, b, T);
        }
        k.Px[i] = float(double(lab.Mass(b)) * k.Vx[i]);
        // Vy is filled only in the top view. Otherwise this and the energy use the value k was
        // created with, so they rely on that being zero.
        k.Py[i] = float(double(lab.Mass(b)) * k.Vy[i]);
        k.Energy[i] = float(0.5 * lab.Mass(b) * (double(k.Vx[i]) * k.Vx[i] + double(k.Vy[i]) * k.Vy[i]));
    }
    m_ticks.append(k);
}

CollisionTick CollisionRecord::Row(int Index) const
{
    // With no ticks the upper bound below would be -1. Otherwise the index is clamped: of 5 ticks,
    // 9 gives the last and -1 the first.
    if (m_ticks.isEmpty())
        return CollisionTick();
    return m_ticks[qBound(0, Index, int(m_ticks.size()) - 1)];
}

// The C locale writes a decimal point, so no number can split a CSV field. 1234567 becomes
// 1.23457e+06.
QString CollisionRecord::FileNumber(double v)
{
    // Six digits read as the program shows them, without a float's last digit of noise.
    const QString s = QLocale::c().toString(v, 'g', 6);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Header and rows must append in the same order under the same m_topView tests: 13 columns without
// y, 22 with it.
QString CollisionRecord::Csv() const
{
    QStringList out;
    QStringList header{QStringLiteral("t (s)")};
    for (int b = 1; b <= 2; ++b) {
        header << tr("x%1 (m)").arg(b);
        if (m_topView)
            header << tr("y%1 (m)").arg(b);
        header << tr("υx%1 (m/s)").arg(b);
        if (m_topView)
            header << tr("υy%1 (m/s)").arg(b);
        header << tr("Fx%1 (N)").arg(b);
        if (m_topView)
            header << tr("Fy%1 (N)").arg(b);
        header << tr("px%1 (kg·m/s)").arg(b);
        if (m_topView)
            header << tr("py%1 (kg·m/s)").arg(b);
        header << tr("KE%1 (J)").arg(b);
    }
    header << tr("px total (kg·m/s)");
    if (m_topView)
        header << tr("py total (kg·m/s)");
    header << tr("KE total (J)");
    out << header.join(QLatin1Char(','));
    for (const CollisionTick& k : m_ticks) {
        QStringList line{FileNumber(k.T)};
        for (int i = 0; i < 2; ++i) {
            line << FileNumber(k.X[i]);
            if (m_topView)
                line << FileNumber(k.Y[i]);
            line << FileNumber(k.Vx[i]);
            if (m_topView)
                line << FileNumber(k.Vy[i]);
            line << FileNumber(k.Fx[i]);
            if (m_topView)
                line << FileNumber(k.Fy[i]);
            line << FileNumber(k.Px[i]);
            if (m_topView)
                line << FileNumber(k.Py[i]);
            line << FileNumber(k.Energy[i]);
        }
        // Totals add the stored values, not the rounded text, so they can differ in the last digit
        // from a sum of the printed columns.
        line << FileNumber(double(k.Px[0]) + k.Px[1]);
        if (m_topView)
            line << FileNumber(double(k.Py[0]) + k.Py[1]);
        line << FileNumber(double(k.Energy[0]) + k.Energy[1]);
        out << line.join(QLatin1Char(','));
    }
    // Without ticks this is the header line alone, still ended by a newline.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

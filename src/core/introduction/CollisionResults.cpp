/*
 * Takes both bodies' velocities from the lab at time 0 and at a chosen time, works out momenta,
 * energies and the measured restitution, and writes them as aligned text or comma-separated
 * values. The lab is read only in At, so a finished result is a snapshot that later changes to the
 * lab do not reach. Lines turns it into rows, and both writers walk these, so they share the order
 * and differ in number format. Changes of momentum and energy are differences of the stored values
 * and get lines of their own after the rows.
 */
#include "core/introduction/CollisionResults.h"

#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRecord.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

CollisionResults CollisionResults::At(CollisionLab& lab, float T)
{
    CollisionResults r;
    r.m_time = T;
    r.m_topView = lab.Page() == 1;
    r.m_e = lab.Restitution();
    // The constant and triangular models are over after ContactEnd, the others already after
    // ContactTime. A T exactly at the limit is still labelled "now".
    const bool spike = lab.SetUp().Model != ConstantForce && lab.SetUp().Model != TriangularForce;
    r.m_after = spike ? T > lab.ContactTime() : T > lab.ContactEnd();
    using A = CollisionLab;
    for (int16_t b = 1; b <= 2; ++b) {
        CollisionBodyResult& c = r.m_body[b - 1];
        c.Mass = lab.Mass(b);
        c.Vx0 = lab.EvaluateMotion(A::AlongX, A::Velocity, b, 0);
        c.Vx = lab.EvaluateMotion(A::AlongX, A::Velocity, b, T);
        // Zero y velocities on the side view make the y momenta zero and drop out of the energies,
        // so the formulas below need no case for the page.
        c.Vy0 = r.m_topView ? lab.EvaluateMotion(A::AlongY, A::Velocity, b, 0) : 0.0f;
        c.Vy = r.m_topView ? lab.EvaluateMotion(A::AlongY, A::Velocity, b, T) : 0.0f;
        // Products are formed in double and rounded to float once. A mass of 2 at 3 m/s along x
        // gives a momentum of 6 and an energy of 0.5 * 2 * 9 = 9.
        c.Px0 = float(double(c.Mass) * c.Vx0);
        c.Py0 = float(double(c.Mass) * c.Vy0);
        c.Px = float(double(c.Mass) * c.Vx);
        c.Py = float(double(c.Mass) * c.Vy);
        c.Energy0 = float(0.5 * c.Mass * (double(c.Vx0) * c.Vx0 + double(c.Vy0) * c.Vy0));
        c.Energy = float(0.5 * c.Mass * (double(c.Vx) * c.Vx + double(c.Vy) * c.Vy));
    }
    // Measured along the line of centres at contact, from the velocities the table shows.
    float n[2][2];
    // n[b][0] is the normal velocity at the start, n[b][1] the one at T; the tangential part is
    // dropped, as it does not enter the ratio.
    for (int b = 0; b < 2; ++b) {
        float tangent;
        CollisionLab::RotateComponents(lab.LineAngle(), r.m_body[b].Vx0, r.m_body[b].Vy0, n[b][0], tangent);
        CollisionLab::RotateComponents(lab.LineAngle(), r.m_body[b].Vx, r.m_body[b].Vy, n[b][1], tangent);
    }
    // Speed of separation over speed of approach: normal velocities 4 and 0 that become 1 and 3
    // give (3 - 1) / (4 - 0) = 0.5. Without any approach the result is 0 instead of a division by
    // zero.
    const double closing = double(n[0][0]) - n[1][0];
    r.m_measuredE = closing != 0 ? float((double(n[1][1]) - n[0][1]) / closing) : 0.0f;
    return r;
}

// Velocities of two bodies have no meaningful sum, so their rows carry a placeholder 0 and
// hasTotal false, which writers must check before using v[2].
QList<CollisionResults::Line> CollisionResults::Lines() const
{
    const CollisionBodyResult &a = m_body[0], &b = m_body[1];
    const QString now = m_after ? tr("after") : tr("now");
    QList<Line> lines;
    lines.append({tr("m (kg)"), {double(a.Mass), double(b.Mass), double(a.Mass) + b.Mass}, true});
    lines.append({tr("υx before (m/s)"), {a.Vx0, b.Vx0, 0}, false});
    if (m_topView)
        lines.append({tr("υy before (m/s)"), {a.Vy0, b.Vy0, 0}, false});
    lines.append({tr("υx %1 (m/s)").arg(now), {a.Vx, b.Vx, 0}, false});
    if (m_topView)
        lines.append({tr("υy %1 (m/s)").arg(now), {a.Vy, b.Vy, 0}, false});
    lines.append({tr("px before (kg·m/s)"), {a.Px0, b.Px0, TotalPx0()}, true});
    if (m_topView)
        lines.append({tr("py before (kg·m/s)"), {a.Py0, b.Py0, TotalPy0()}, true});
    lines.append({tr("px %1 (kg·m/s)").arg(now), {a.Px, b.Px, TotalPx()}, true});
    if (m_topView)
        lines.append({tr("py %1 (kg·m/s)").arg(now), {a.Py, b.Py, TotalPy()}, true});
    lines.append({tr("KE before (J)"), {a.Energy0, b.Energy0, TotalEnergy0()}, true});
    lines.append({tr("KE %1 (J)").arg(now), {a.Energy, b.Energy, TotalEnergy()}, true});
    return lines;
}

QString CollisionResults::TwoDecimals(double v)
{
    QString s = QLocale::c().toString(v, 'f', 2);
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s;
}

namespace {
QString Shown(double v) { return CollisionResults::TwoDecimals(v); }
QString Full(double v) { return CollisionRecord::FileNumber(v); }
} // namespace

QString CollisionResults::Text() const
{
    const QString momentum = tr("Δp total (kg·m/s)");
    const QString energy = tr("ΔKE total (J)");
    const QString measured = tr("e measured");
    const QList<Line> lines = Lines();
    // The names' column is as wide as its longest name in the language shown, 19 at least.
    int nameWidth = int(std::max({momentum.size(), energy.size(), measured.size()})) + 1;
    for (const Line& l : lines)
        nameWidth = std::max(nameWidth, int(l.name.size()) + 1);
    nameWidth = std::max(nameWidth, 19);
    // Justifying pads but does not cut, so a longer number pushes its row out of line and loses no
    // digits.
    const int width = 11;
    QStringList out;
    out << (m_after ? tr("Results at t = %1 s, after the collision") : tr("Results at t = %1 s"))
               .arg(QLocale::c().toString(double(m_time), 'f', 3));
    out << QString().leftJustified(nameWidth) + tr("Body 1").rightJustified(width) + tr("Body 2").rightJustified(width)
               + tr("Total").rightJustified(width);
    for (const Line& l : lines) {
        out << l.name.leftJustified(nameWidth) + Shown(l.v[0]).rightJustified(width)
                   + Shown(l.v[1]).rightJustified(width)
                   + (l.hasTotal ? Shown(l.v[2]).rightJustified(width) : QString());
    }
    out << momentum.leftJustified(nameWidth) + QStringLiteral("x ") + Shown(MomentumChangeX())
               + (m_topView ? QStringLiteral(", y ") + Shown(MomentumChangeY()) : QString());
    out << energy.leftJustified(nameWidth) + Shown(EnergyChange());
    // Until the contact is over a dash stands in for the ratio, which would not yet describe the
    // collision's outcome.
    out << measured.leftJustified(nameWidth)
               + (m_after ? QLocale::c().toString(double(m_measuredE), 'f', 3) : QStringLiteral("–"))
               + tr(" (set %1)").arg(QLocale::c().toString(double(m_e), 'g', 3));
    return out.join(QLatin1Char('\n'));
}

QString CollisionResults::Csv() const
{
    QStringList out;
    out << tr("quantity,body 1,body 2,total");
    // The single argument fills all three places, so the time stands in each value column.
    out << QStringLiteral("t (s),%1,%1,%1").arg(Full(m_time));
    // A row without a total keeps its last comma, so that it still has four fields.
    for (const Line& l : Lines())
        out << l.name + QLatin1Char(',') + Full(l.v[0]) + QLatin1Char(',') + Full(l.v[1]) + QLatin1Char(',')
                   + (l.hasTotal ? Full(l.v[2]) : QString());
    // Three commas leave both body columns empty and put the value under the total.
    out << tr("Δpx total (kg·m/s),,,") + Full(MomentumChangeX());
    if (m_topView)
        out << tr("Δpy total (kg·m/s),,,") + Full(MomentumChangeY());
    out << tr("ΔKE total (J),,,") + Full(EnergyChange());
    out << tr("e measured,,,") + (m_after ? Full(m_measuredE) : QString());
    out << tr("e set,,,") + Full(m_e);
    // join puts breaks only between lines; the last line gets its own here.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

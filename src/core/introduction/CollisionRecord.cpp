/*
 * Samples a collision run tick by tick and writes the samples out as comma-separated text. `Add`
 * asks the lab for each body's motion and force at one time, derives momentum and kinetic energy
 * from them and appends the tick; `Row` and `Csv` only read that list. The first tick added fixes
 * whether the text has y columns, so the lab's page has to be set before recording starts.
 */
#include "core/introduction/CollisionRecord.h"

#include "core/introduction/CollisionLab.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <vector>

// The lab is not const here because `EvaluateMotion` may record a body's contact position as it
// answers.
void CollisionRecord::Add(CollisionLab& lab, float T)
{
    using A = CollisionLab;
    const bool topView = lab.Page() == 1;
    if (m_ticks.isEmpty())
        m_topView = topView;
    CollisionTick k;
    k.T = T;
    for (int16_t b = 1; b <= 2; ++b) {
        const int i = b - 1;
        k.X[i] = lab.EvaluateMotion(A::AlongX, A::Position, b, T);
        k.Vx[i] = lab.EvaluateMotion(A::AlongX, A::Velocity, b, T);
        k.Fx[i] = lab.EvaluateMotion(A::AlongX, A::Force, b, T);
        // From the side the y fields keep the values a new `CollisionTick` starts with, and `Py`
        // and `Energy` below still read `Vy`.
        if (topView) {
            k.Y[i] = lab.EvaluateMotion(A::AlongY, A::Position, b, T);
            k.Vy[i] = lab.EvaluateMotion(A::AlongY, A::Velocity, b, T);
            k.Fy[i] = lab.EvaluateMotion(A::AlongY, A::Force, b, T);
        }
        k.Px[i] = float(double(lab.Mass(b)) * k.Vx[i]);
        k.Py[i] = float(double(lab.Mass(b)) * k.Vy[i]);
        k.Energy[i] = float(0.5 * lab.Mass(b) * (double(k.Vx[i]) * k.Vx[i] + double(k.Vy[i]) * k.Vy[i]));
    }
    m_ticks.append(k);
}

CollisionTick CollisionRecord::Row(int Index) const
{
    // With no ticks the upper bound below would be -1, under the lower one; otherwise an index
    // past either end gives the nearest tick.
    if (m_ticks.isEmpty())
        return CollisionTick();
    return m_ticks[qBound(0, Index, int(m_ticks.size()) - 1)];
}

QString CollisionRecord::FileNumber(double v)
{
    // Six digits read as the program shows them, without a float's last digit of noise.
    const QString s = QLocale::c().toString(v, 'g', 6);
    // Negative zero, such as a mass times a velocity of -0, would otherwise show its sign.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString CollisionRecord::Csv() const
{
    // The columns in order: a name with its unit and what it reads of a tick; y only from above.
    struct Column {
        QString name;
        std::function<double(const CollisionTick&)> value;
    };
    std::vector<Column> columns{{QStringLiteral("t (s)"), [](const CollisionTick& k) { return double(k.T); }}};
    // Drops y columns for a side view: 13 columns remain of the 22 seen from above.
    auto add = [&](bool y, const QString& name, std::function<double(const CollisionTick&)> value) {
        if (!y || m_topView)
            columns.push_back({name, std::move(value)});
    };
    for (int i = 0; i < 2; ++i) {
        const int b = i + 1;
        // `i` is captured by value because the function is called after this loop has ended.
        add(false, tr("x%1 (m)").arg(b), [i](const CollisionTick& k) { return double(k.X[i]); });
        add(true, tr("y%1 (m)").arg(b), [i](const CollisionTick& k) { return double(k.Y[i]); });
        add(false, tr("υx%1 (m/s)").arg(b), [i](const CollisionTick& k) { return double(k.Vx[i]); });
        add(true, tr("υy%1 (m/s)").arg(b), [i](const CollisionTick& k) { return double(k.Vy[i]); });
        add(false, tr("Fx%1 (N)").arg(b), [i](const CollisionTick& k) { return double(k.Fx[i]); });
        add(true, tr("Fy%1 (N)").arg(b), [i](const CollisionTick& k) { return double(k.Fy[i]); });
        add(false, tr("px%1 (kg·m/s)").arg(b), [i](const CollisionTick& k) { return double(k.Px[i]); });
        add(true, tr("py%1 (kg·m/s)").arg(b), [i](const CollisionTick& k) { return double(k.Py[i]); });
        add(false, tr("KE%1 (J)").arg(b), [i](const CollisionTick& k) { return double(k.Energy[i]); });
    }
    add(false, tr("px total (kg·m/s)"), [](const CollisionTick& k) { return double(k.Px[0]) + k.Px[1]; });
    add(true, tr("py total (kg·m/s)"), [](const CollisionTick& k) { return double(k.Py[0]) + k.Py[1]; });
    add(false, tr("KE total (J)"), [](const CollisionTick& k) { return double(k.Energy[0]) + k.Energy[1]; });

    QStringList out, line;
    for (const Column& c : columns)
        line << c.name;
    out << line.join(QLatin1Char(','));
    for (const CollisionTick& k : m_ticks) {
        line.clear();
        for (const Column& c : columns)
            line << FileNumber(c.value(k));
        out << line.join(QLatin1Char(','));
    }
    // An empty record still gives the line of column names.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

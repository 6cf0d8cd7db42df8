#include "microview/WallForceStats.h"

#include <QCoreApplication>
#include <cmath>

void WallForceStats::AddSnapshot(float FLeft, float FRight, float FTop, float FBottom)
{
    ++m_NoOfSnapshots;
    const double N = double(m_NoOfSnapshots);
    m_SumFLeft += FLeft;
    m_SumFRight += FRight;
    m_SumFTop += FTop;
    m_SumFBottom += FBottom;
    const float Sx = float(m_SumFRight + m_SumFLeft);
    const float Sy = float(m_SumFBottom + m_SumFTop);
    Reading r;
    r.FLeft = FLeft;
    r.FRight = FRight;
    r.FTop = FTop;
    r.MeanLeft = m_SumFLeft / N;
    r.MeanRight = m_SumFRight / N;
    r.MeanTop = m_SumFTop / N;
    r.MeanX = Sx / N;
    r.MeanY = Sy / N;
    m_latest = r;
    m_textsStale = true;
    const float twiceX = float(2.0 * std::fabs(Sx)), twiceY = float(2.0 * std::fabs(Sy));
    m_MaxFx = m_MaxFx > twiceX ? m_MaxFx : twiceX;
    m_MaxFy = m_MaxFy > twiceY ? m_MaxFy : twiceY;
    if (m_MaxFx != 0)
        m_BarX = float(Sx / (2.0 * m_MaxFx));
    if (m_MaxFy != 0)
        m_BarY = float(Sy / (2.0 * m_MaxFy));
    // The running totals drive the grid like a velocity that the force builds up; a jump by a
    // whole or double spacing of the grid does not show.
    m_GridOffsetX = MoveGrid(m_GridOffsetX, Sx / 10000.0);
    m_GridOffsetY = MoveGrid(m_GridOffsetY, Sy / 10000.0);
    m_changed = true;
}

void WallForceStats::InitialiseCounters()
{
    m_NoOfSnapshots = 0;
    m_SumFLeft = m_SumFRight = m_SumFTop = m_SumFBottom = 0;
}

void WallForceStats::ClearHistory()
{
    InitialiseCounters();
    m_MaxFx = 0;
    m_MaxFy = 0;
}

bool WallForceStats::takeChanged()
{
    const bool was = m_changed;
    m_changed = false;
    return was;
}

const QString& WallForceStats::Text(ForceText which) const
{
    if (m_textsStale) {
        m_textsStale = false;
        if (!m_latest) {
            m_texts.fill(QString());
        } else {
            const Reading& r = *m_latest;
            m_texts = {tr("  Fleft = ") + FormatForce(r.FLeft),       tr("  Fright = ") + FormatForce(r.FRight),
                       tr("  Ftop = ") + FormatForce(r.FTop),         tr("<Fleft> = ") + FormatForce(r.MeanLeft),
                       tr("<Fright> = ") + FormatForce(r.MeanRight),  tr("<Ftop> = ") + FormatForce(r.MeanTop),
                       tr("<Fhorizontal> = ") + FormatForce(r.MeanX), tr("<Fvertical> = ") + FormatForce(r.MeanY)};
        }
    }
    return m_texts[size_t(which) < m_texts.size() ? size_t(which) : 0];
}

float WallForceStats::MoveGrid(float offset, double step)
{
    // After a long run a step can exceed the grid spacing; whole spacings do not show, so only
    // the rest is taken, else the wrap below would hold the grid still at 200 for good.
    if (std::fabs(step) > 200)
        step = std::fmod(step, 200.0);
    offset = float(offset + step);
    if (offset > 200)
        return 0;
    if (offset < -200)
        return 200;
    return offset;
}

QString WallForceStats::FormatForce(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0.0");
    // Two decimals, halves away from zero, then a second decimal of 0 dropped.
    const double hundredths = std::round(v * 100.0);
    QString s = QString::number(hundredths / 100.0, 'f', 2);
    if (s.endsWith('0'))
        s.chop(1);
    // A value that rounds to nothing reads 0.0, without a sign.
    if (hundredths == 0)
        s = QStringLiteral("0.0");
    return s;
}

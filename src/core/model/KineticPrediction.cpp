/*
 * Works out the force per unit mass that free molecules put on a side wall from their horizontal
 * speeds. Add weights each Force by its time step, and one sample without a prediction leaves Mean
 * empty.
 */
#include "core/model/KineticPrediction.h"

#include "core/model/Gas.h"

#include <cmath>

bool KineticPrediction::Applies(const Gas& g)
{
    return (g.Wall() == 0 || g.Wall() == 1) && g.Molecules(1) && g.MoleculesKapaX() == 0 && g.MoleculesKapaY() == 0;
}

std::optional<double> KineticPrediction::Force(const Gas& g)
{
    if (!Applies(g))
        return std::nullopt;
    const SurfaceScale* box = g.Box();
    if (!box)
        return std::nullopt;
    // A centre turns a radius short of the wall and a radius beyond the open side facing it,
    // so it crosses the whole width between them.
    const double wc = g.Molecules(1)->WallCoord();
    const double L = g.Wall() == 0 ? double(box->ScaleLeft()) + box->ScaleWidth() - wc : wc - box->ScaleLeft();
    const double dt = g.TimeStep();
    double sum = 0;
    for (int k = 1; k <= g.NoOfMolecules(); ++k) {
        const Particle* p = g.Molecules(k);
        if (!p || p->KapaX() != 0)
            return std::nullopt;
        const double v = std::fabs(double(p->Vx()));
        // Each turn costs one more step, so a strike of 2v comes every 2 * trip / v: with v 294, L
        // 3000 and dt 0.1, trip is 3029.4 and the force about 28.5.
        const double trip = L + v * dt;
        if (trip > 0)
            sum += v * v / trip;
    }
    // Left-wall impulses count as negative, as in SumLeft.
    return g.Wall() == 0 ? -sum : sum;
}

void KineticPrediction::Add(const Gas& g)
{
    const std::optional<double> f = Force(g);
    if (!f) {
        m_failed = true;
        return;
    }
    m_sum += *f * g.TimeStep();
    m_time += g.TimeStep();
}

std::optional<double> KineticPrediction::Mean() const
{
    if (m_failed || !(m_time > 0))
        return std::nullopt;
    return m_sum / m_time;
}

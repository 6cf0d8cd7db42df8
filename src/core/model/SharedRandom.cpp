#include "core/model/SharedRandom.h"

#include <QTime>

namespace {

uint64_t g_state = 0x853c49e6748fea9bULL;
bool g_fixed = false;
uint64_t g_draws = 0;

uint64_t splitmix(uint64_t& s)
{
    uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

float SharedRandom::next()
{
    ++g_draws;
    // 24 random bits give every float in [0, 1) with a step of 2^-24, never 1.
    return float(splitmix(g_state) >> 40) * (1.0f / 16777216.0f);
}

void SharedRandom::reseedFromTime()
{
    if (g_fixed)
        return;
    const uint64_t seconds = uint64_t(QTime::currentTime().msecsSinceStartOfDay() / 1000);
    // A one-way mix: reseeding twice in the same second must not undo the first reseed.
    uint64_t mixed = g_state ^ (seconds * 0xd1b54a32d192ed03ULL);
    g_state = splitmix(mixed);
}

void SharedRandom::seed(uint64_t value)
{
    g_state = value;
    g_fixed = true;
    g_draws = 0;
}

void SharedRandom::useClock() { g_fixed = false; }

uint64_t SharedRandom::draws() { return g_draws; }

#pragma once
// A seeded run of one of the view's samples on a box of its pictures' size: the start settled
// (its molecules start in step on their lattice, and the first strikes come together), then the
// force on the sample's wall followed in time.
#include "core/microview/ForceSeries.h"
#include "core/model/Gas.h"
#include "core/model/GasSetup.h"
#include "core/model/GasBox.h"
#include "core/model/SharedRandom.h"

#include <cstdint>

inline ForceSeries RunSample(int wall, const GasSetup& setup, uint64_t seed, int64_t snapshots)
{
    SharedRandom::seed(seed);
    const GasBox box(4530, 4290);
    Gas g;
    setup.ApplyToBox(g, box, int16_t(wall));
    for (int k = 0; k < 3000; ++k) {
        float s[4] = {0, 0, 0, 0};
        g.ShowNextSnapshot(s[0], s[1], s[2], s[3]);
    }
    ForceSeries f;
    for (int64_t k = 0; k < snapshots; ++k) {
        float s[4] = {0, 0, 0, 0};
        g.ShowNextSnapshot(s[0], s[1], s[2], s[3]);
        f.Add(wall == 0 ? s[0] : wall == 1 ? s[1] : s[2], g.TimeStep(), g.WallStrikes());
    }
    return f;
}

#pragma once
#include <array>

class Gas;

/// One snapshot of the view's three samples, each a wall of the balloon (left, right, top):
/// the impulse each gas gave its own wall and how many of its molecules struck it. There is no
/// sample of the bottom wall, so its impulse is always 0.
struct WallImpulses {
    float FLeft = 0, FRight = 0, FTop = 0, FBottom = 0;
    /// Strikes on the left, right and top wall.
    std::array<int, 3> Strikes{};

    /// Advances the samples of the left, right and top wall (any may be null) by one snapshot,
    /// in that order, keeping what each adds to the other walls' sums apart.
    static WallImpulses Step(Gas* left, Gas* right, Gas* top);
};

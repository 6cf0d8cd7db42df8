/*
 * Steps each sample that is present and keeps only the impulse on its own wall; a null sample
 * leaves zeros.
 */
#include "core/microview/WallImpulses.h"

#include "core/model/Gas.h"

WallImpulses WallImpulses::Step(Gas* left, Gas* right, Gas* top)
{
    WallImpulses w;
    // These collect the other walls' sums across the three calls and are then dropped.
    float scratch1 = 0, scratch2 = 0, scratch3 = 0;
    if (left) {
        left->ShowNextSnapshot(w.FLeft, scratch1, scratch2, scratch3);
        w.Strikes[0] = left->WallStrikes();
    }
    if (right) {
        right->ShowNextSnapshot(scratch1, w.FRight, scratch2, scratch3);
        w.Strikes[1] = right->WallStrikes();
    }
    if (top) {
        top->ShowNextSnapshot(scratch1, scratch2, w.FTop, scratch3);
        w.Strikes[2] = top->WallStrikes();
    }
    return w;
}

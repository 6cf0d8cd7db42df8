/*
 * Copies both bodies' numbers and the force model out of the parameter store into one value, so a
 * later change of the store leaves that set-up alone.
 */
#include "introduction/CollisionSetUp.h"

#include "shell/ParameterStore.h"

CollisionSetUp CollisionSetUp::FromStore(const ParameterStore& store)
{
    CollisionSetUp s;
    for (int b = 1; b <= 2; ++b) {
        CollisionBody& body = s.Body(b);
        body.Mass = store.BodyMass(b);
        body.Radius = store.BodyRadius(b);
        body.X = store.BodyX(b);
        body.Y = store.BodyY(b);
        body.Ux = store.BodyUx(b);
        body.Uy = store.BodyUy(b);
    }
    s.Model = ForceModel(store.CollisionModel);
    return s;
}

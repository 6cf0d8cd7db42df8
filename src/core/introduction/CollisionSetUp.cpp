/*
 * Moves the collision set-up between the parameter store and a plain value. FromStore reads it;
 * ToStore writes it through BodyToStore and RestitutionToStore, so the number e and the option
 * that shows it are set together. On reading, the option decides first, and the number counts only
 * when neither end is selected.
 */
#include "core/introduction/CollisionSetUp.h"

#include "core/shell/ParameterStore.h"

#include <QtGlobal>
#include <cmath>

// With neither end selected, a stored e of 1.3 is read as 1 and -0.2 as 0; NaN has no nearer end
// and counts as 1.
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
    // The option wins over a stale number; a number out of range is held at the nearer end.
    if (store.CollisionType2 == Elastic)
        s.Restitution = 1;
    else if (store.CollisionType2 == Plastic)
        s.Restitution = 0;
    else
        s.Restitution = std::isnan(store.CollisionRestitution) ? 1.0f : qBound(0.0f, store.CollisionRestitution, 1.0f);
    return s;
}

CollisionSetUp CollisionSetUp::Ready(CollisionKind kind)
{
    CollisionSetUp s;
    s.Body1 = {10, 10, 0, 0, 100, 0};
    // Central: body 1 closes a gap of 80 m (100 less two radii of 10) at 50 m/s, touching after
    // 1.6 s. Oblique: centres 10 m apart across the path and 20 m apart at contact put the line of
    // centres at 30 degrees.
    s.Body2 = kind == Oblique ? CollisionBody{15, 10, 100, 10, 0, 0} : CollisionBody{15, 10, 100, 0, 50, 0};
    return s;
}

CollisionElasticity CollisionSetUp::ElasticityOf(float e)
{
    if (e == 1)
        return Elastic;
    if (e == 0)
        return Plastic;
    return PartlyElastic;
}

void CollisionSetUp::ToStore(ParameterStore& s) const
{
    for (int b = 1; b <= 2; ++b)
        BodyToStore(s, b, Body(b));
    s.CollisionModel = Model;
    RestitutionToStore(s, Restitution);
}

void CollisionSetUp::BodyToStore(ParameterStore& s, int b, const CollisionBody& body)
{
    s.BodyMass(b) = body.Mass;
    s.BodyRadius(b) = body.Radius;
    s.BodyX(b) = body.X;
    s.BodyY(b) = body.Y;
    s.BodyUx(b) = body.Ux;
    s.BodyUy(b) = body.Uy;
}

void CollisionSetUp::RestitutionToStore(ParameterStore& s, float e)
{
    s.CollisionRestitution = e;
    s.CollisionType2 = ElasticityOf(e);
}

void CollisionSetUp::ResetStore(ParameterStore& s)
{
    for (int i = 1; i <= 2; ++i)
        s.BodyColor(i) = s.DefaultBodyColor(i);
    SetFirstBodies(s);
    s.VelocityColor = s.DefaultVelocityColor;
    s.ForceColor = s.DefaultForceColor;
}

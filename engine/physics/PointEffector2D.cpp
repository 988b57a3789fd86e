/*
 * Finds the dynamic bodies overlapping the object's trigger colliders, then applies a radial force
 * and drag to them through Box2D. Between awake and onDestroy the component is entered with the
 * physics system, which calls apply before a step. That call works in two passes: the first lists
 * each body once with its force source, the second pushes the listed bodies using the settings as
 * they stand at that moment.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void PointEffector2D::registerType(Registry& registry) {
    registry.add<PointEffector2D>("PointEffector2D")
        .field("forceMagnitude", &PointEffector2D::forceMagnitude_)
        .range(-limits::kMaxForce, limits::kMaxForce)
        .field("distanceScale", &PointEffector2D::distanceScale_)
        .range(0, limits::kMaxSize)
        .field("forceMode", &PointEffector2D::forceMode_,
               {"Constant", "InverseLinear", "InverseSquared"})
        .field("forceTarget", &PointEffector2D::forceTarget_, {"Rigidbody", "Collider"})
        .field("forceSource", &PointEffector2D::forceSource_, {"Collider", "Object"})
        .field("drag", &PointEffector2D::drag_)
        .range(0, limits::kMaxDrag)
        .field("angularDrag", &PointEffector2D::angularDrag_)
        .range(0, limits::kMaxDrag);
}

void PointEffector2D::awake() {
    if (bindToPhysics())
        physics()->add(*this);
}

void PointEffector2D::onDestroy() {
    if (physics())
        physics()->remove(*this);
}

void PointEffector2D::apply() {
    if (!isActiveAndEnabled() || (forceMagnitude_ == 0 && drag_ == 0 && angularDrag_ == 0))
        return;
    // Each body once, through the first of its colliders found inside, in pair order.
    struct Target {
        Rigidbody2D* body;
        Collider2D* via;
        Vec2 source;
    };
    std::vector<Target> targets;
    for (Collider2D* field : gameObject().getComponents<Collider2D>()) {
        if (!field->isTrigger() || field->fixtures_.empty())
            continue;
        // Collider mode takes a separate source for each trigger; a body inside two of them is
        // pushed only from the one visited first.
        Vec2 source = forceSource_ == EffectorForceSource2D::Object
                          ? Vec2(gameObject().transform().position())
                          : field->worldCenter();
        physics()->contacts_->forEachTriggerPartner(*field, [&](Collider2D& other) {
            Rigidbody2D* rb = other.attachedBody_;
            if (!rb || !rb->body_ || rb->body_->GetType() != b2_dynamicBody)
                return;
            for (const Target& t : targets)
                if (t.body == rb)
                    return;
            targets.push_back({rb, &other, source});
        });
    }
    for (const Target& t : targets) {
        b2Body* b = t.body->body_;
        Vec2 at = forceTarget_ == EffectorForceTarget2D::Collider ? t.via->worldCenter()
                                                                  : fromB2(b->GetWorldCenter());
        Vec2 d = at - t.source;
        float dist = d.magnitude();
        // At the source itself there is no direction to push in and the division below would fail,
        // so only drag acts there.
        if (forceMagnitude_ != 0 && dist > 1e-6f) {
            // The floor bounds the inverse modes near the source. With magnitude 10, distance 2
            // and scale 1 the strength is 10, 5 or 2.5 in enum order.
            float scaledDist = std::max(dist * distanceScale_, 1e-3f);
            float k = forceMagnitude_;
            if (forceMode_ == EffectorForceMode2D::InverseLinear)
                k /= scaledDist;
            else if (forceMode_ == EffectorForceMode2D::InverseSquared)
                k /= scaledDist * scaledDist;
            // Dividing by dist normalises d in the same multiplication: d (3, 4) with k 10 gives
            // (6, 8).
            b2Vec2 force = toB2(d * (k / dist));
            if (forceTarget_ == EffectorForceTarget2D::Collider)
                b->ApplyForce(force, toB2(at), true);
            else
                b->ApplyForceToCenter(force, true);
        }
        // Scaling by mass makes the slowdown independent of it: at drag 0.5 and speed 4, a body of
        // any mass decelerates by 2.
        if (drag_ > 0)
            b->ApplyForceToCenter(-b->GetMass() * drag_ * b->GetLinearVelocity(), true);
        if (angularDrag_ > 0)
            b->ApplyTorque(-t.body->inertia() * angularDrag_ * b->GetAngularVelocity(), true);
    }
}

} // namespace engine

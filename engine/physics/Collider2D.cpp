/*
 * Holds a collider's settings and decides when each change reaches Box2D. Geometry, trigger and
 * enable changes only raise needsAttach_ and shapeDirty_ and mark the physics system dirty, so
 * several edits can share one rebuild. Friction, bounciness and density go straight to the live
 * fixtures. Queries that read fixtures_ or attachedBody_ call prepare first, so pending work is
 * applied before they answer.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void Collider2D::registerType(Registry& registry) {
    registry.add<Collider2D>("Collider2D")
        .field("isTrigger", &Collider2D::isTrigger_)
        .field("offset", &Collider2D::offset_)
        .range(-limits::kWorldExtent, limits::kWorldExtent)
        .field("friction", &Collider2D::friction_)
        .range(0, limits::kMaxSize)
        .field("bounciness", &Collider2D::bounciness_)
        .range(0, limits::kMaxSize)
        .field("density", &Collider2D::density_)
        .range(0, limits::kMaxDensity)
        .field("collidesWithStaticOnly", &Collider2D::collidesWithStaticOnly_);
}

// ---------------------------------------------------------------- lifecycle

void Collider2D::awake() {
    // Without a physics system nothing is registered, which is why the other methods test
    // physics() before using it.
    if (bindToPhysics())
        physics()->add(*this);
}

void Collider2D::onEnable() {
    if (!physics())
        return;
    // Disabling detached the fixtures, and the object may have a different body above it by now,
    // so both flags are needed.
    needsAttach_ = shapeDirty_ = true;
    physics()->markDirty();
}

void Collider2D::onDisable() {
    // Cancels an attach still waiting from before the disable.
    needsAttach_ = false;
    if (physics())
        physics()->detach(*this, true);
}

void Collider2D::onDestroy() {
    if (physics())
        physics()->remove(*this);
}

void Collider2D::prepare(bool poses) const {
    if (!physics())
        return;
    // Answers in world coordinates need the transforms moved by code as well; the others need only
    // the queued rebuilds.
    if (poses)
        physics()->syncTransforms();
    else
        physics()->flush();
}

void Collider2D::shapeChanged() {
    // A disabled collider can skip this because onEnable raises the same flags.
    if (!physics() || !isActiveAndEnabled())
        return;
    needsAttach_ = shapeDirty_ = true; // rebuilt in place: touching contacts carry on
    physics()->markDirty();
}

// Drops the pointers only and destroys nothing in Box2D. staticBody_ is kept.
void Collider2D::forgetFixtures() {
    fixtures_.clear();
    host_ = nullptr;
    attachedBody_ = nullptr;
    checksPose_ = false;
}

// ---------------------------------------------------------------- settings

void Collider2D::setTrigger(bool trigger) {
    // Without this early return, setting the same value again would end and restart every contact.
    if (trigger == isTrigger_)
        return;
    isTrigger_ = trigger;
    if (!physics() || !isActiveAndEnabled())
        return;
    // The pairs change kind: end them now, new ones begin after the next step.
    physics()->detach(*this, true);
    needsAttach_ = shapeDirty_ = true;
    physics()->markDirty();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

namespace {
// Box2D stores the mixed friction and restitution in each contact when it is created, so existing
// contacts keep the old values until reset. The body's list also holds contacts of its other
// fixtures, hence the test.
void refreshContacts(b2Fixture* fixture) {
    for (b2ContactEdge* e = fixture->GetBody()->GetContactList(); e; e = e->next)
        if (e->contact->GetFixtureA() == fixture || e->contact->GetFixtureB() == fixture) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}
} // namespace

void Collider2D::setFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction);
        refreshContacts(f);
    }
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) {
        f->SetRestitution(bounciness);
        refreshContacts(f);
    }
}

void Collider2D::setMaterial(PhysicsMaterial2D material) {
    setFriction(material.friction);
    setBounciness(material.bounciness);
}

void Collider2D::setDensity(float density) {
    density_ = density;
    for (b2Fixture* f : fixtures_)
        f->SetDensity(density);
    // Changing a fixture's density does not update the body's mass in Box2D, so the body is
    // flagged for it. A static collider has no mass to update.
    if (attachedBody_) {
        attachedBody_->massDirty_ = true;
        if (physics())
            physics()->markDirty(); // the simulation takes the new mass before its next step
    }
}

void Collider2D::setCollidesWithStaticOnly(bool staticOnly) {
    collidesWithStaticOnly_ = staticOnly;
    for (b2Fixture* f : fixtures_)
        f->Refilter(); // Box2D asks the contact filter again at its next step
}

// ---------------------------------------------------------------- queries

Rigidbody2D* Collider2D::attachedRigidbody() const {
    prepare(false);
    return attachedBody_;
}

bool Collider2D::isSimulated() const {
    prepare(false);
    return !fixtures_.empty();
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    prepare(true);
    // Box2D's edge and chain shapes have no inside, so TestPoint is false for them.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(worldPoint)))
            return true;
    return false;
}

bool Collider2D::isTouching(const Collider2D& other) const {
    return physics() && physics()->isTouching(*this, other);
}

Bounds2D Collider2D::bounds() const {
    prepare(true);
    if (fixtures_.empty()) {
        // The offset is not applied to this fallback point.
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    constexpr float big = std::numeric_limits<float>::max();
    // Starts inside out so the first box replaces both corners: a circle of radius 0.5 at (2, 1)
    // gives min (1.5, 0.5) and max (2.5, 1.5).
    Bounds2D b{{big, big}, {-big, -big}};
    for (b2Fixture* f : fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        // A chain shape has one child per segment; circles and polygons have one.
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            b.min = {std::min(b.min.x, box.lowerBound.x), std::min(b.min.y, box.lowerBound.y)};
            b.max = {std::max(b.max.x, box.upperBound.x), std::max(b.max.y, box.upperBound.y)};
        }
    }
    return b;
}

Vec2 Collider2D::worldCenter() const {
    return transform().transformPoint(offset_);
}

} // namespace engine

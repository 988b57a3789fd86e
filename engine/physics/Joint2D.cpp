/*
 * Manages the life of the Box2D joint behind a joint component. Enabling or changing a setting
 * only raises needsCreate_ and marks physics dirty; tryCreate later resolves the bodies, computes
 * the anchors in both frames and calls the derived createJoint. live() flushes that pending work
 * before handing out the pointer. The pointer is dropped when the component is disabled or
 * reconfigured, or when Box2D destroys the joint along with a body.
 */
#include "engine/physics/Joint2D.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void Joint2D::registerType(Registry& registry) {
    registry.add<Joint2D>("Joint2D")
        .field("connectedBody", &Joint2D::connectedBody_)
        .field("enableCollision", &Joint2D::enableCollision_)
        .field("anchor", &Joint2D::anchor_)
        .range(-limits::kWorldExtent, limits::kWorldExtent)
        .field("connectedAnchor", &Joint2D::connectedAnchor_)
        .range(-limits::kWorldExtent, limits::kWorldExtent)
        .field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_);
}

// ---------------------------------------------------------------- lifecycle

void Joint2D::awake() {
    // Remembered because a null reference later has two meanings: no target was given (tie to the
    // world) or the target was destroyed (stay broken).
    hasConnectedTarget_ = static_cast<bool>(connectedBody_);
    if (bindToPhysics())
        physics()->add(*this);
}

void Joint2D::onEnable() {
    if (!physics())
        return;
    needsCreate_ = true;
    physics()->markDirty();
}

void Joint2D::onDisable() {
    // The request is withdrawn too, or a creation still pending would outlive the disabling.
    needsCreate_ = false;
    destroyJoint();
}

void Joint2D::onDestroy() {
    if (physics())
        physics()->remove(*this);
}

b2Joint* Joint2D::live() const {
    if (needsCreate_ && physics())
        physics()->flush();
    return joint_;
}

// Since the request is a flag, several setters in a row cost one rebuild, made at the next flush.
void Joint2D::configurationChanged() {
    destroyJoint();
    if (physics() && isActiveAndEnabled()) {
        needsCreate_ = true;
        physics()->markDirty();
    }
}

void Joint2D::destroyJoint() {
    if (joint_ && physics())
        physics()->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
}

// The pointer is dropped without DestroyJoint because Box2D has already destroyed the joint. The
// new request lets tryCreate decide: it waits for a body that is not simulated, but gives up if
// the connected body is gone.
void Joint2D::jointLost() {
    joint_ = nullptr;
    if (physics() && isActiveAndEnabled() && !gameObject().isDestroyPending()) {
        needsCreate_ = true;
        physics()->markDirty();
    }
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return gameObject().getComponent<Rigidbody2D>();
}

namespace {
Vec2 scaled(Vec2 v, Vec3 s) {
    return {v.x * s.x, v.y * s.y};
}
// Inverse of scaled, except that an axis with zero scale passes through undivided: (3, 2) under
// scale (2, 0) gives (1.5, 2).
Vec2 unscaled(Vec2 v, Vec3 s) {
    return {s.x != 0 ? v.x / s.x : v.x, s.y != 0 ? v.y / s.y : v.y};
}
} // namespace

void Joint2D::tryCreate() {
    // Cleared up front, so an early return ends the attempt until something asks again; only the
    // wait for missing bodies raises it once more.
    needsCreate_ = false;
    if (joint_ || !isActiveAndEnabled() || gameObject().isDestroyPending())
        return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        if (!warnedNoBody_)
            log::warn("'" + gameObject().name() + "' has a joint but no Rigidbody2D");
        warnedNoBody_ = true;
        return;
    }
    Rigidbody2D* other = connectedBody_.get();
    if (hasConnectedTarget_ && !other)
        return; // its connected body was destroyed: the joint stays broken
    if (other == own) {
        log::warn("'" + gameObject().name() + "' has a joint connected to its own body");
        return;
    }
    b2Body* ownBody = own->body_;
    // Without a connected body the world's ground body takes its place, so derived joints always
    // get two bodies.
    b2Body* otherBody = other ? other->body_ : physics()->ground_;
    if (!ownBody || !otherBody) {
        needsCreate_ = true; // waits for both bodies to be simulated
        return;
    }
    Frame f;
    f.own = ownBody;
    f.other = otherBody;
    f.collideConnected = enableCollision_;
    // Box2D bodies carry no scale, so it is multiplied in here: anchor (0.5, 0) under a scale of 2
    // lies 1 metre from the body's origin.
    f.ownAnchor = scaled(anchor_, own->transform().lossyScale());
    f.ownAnchorWorld = fromB2(ownBody->GetWorldPoint(toB2(f.ownAnchor)));
    if (autoConfigureConnectedAnchor_) {
        f.otherAnchor = fromB2(otherBody->GetLocalPoint(toB2(f.ownAnchorWorld)));
        // Written back so connectedAnchor() reports the point in use: unscaled into the connected
        // object's space, or as a world point when tied to the ground.
        connectedAnchor_ =
            other ? unscaled(f.otherAnchor, other->transform().lossyScale()) : f.ownAnchorWorld;
    } else {
        f.otherAnchor = other ? scaled(connectedAnchor_, other->transform().lossyScale())
                              : fromB2(otherBody->GetLocalPoint(toB2(connectedAnchor_)));
    }
    // In the automatic case this is the own anchor's world point again; with an explicit anchor
    // the two can lie apart, and the distance joint measures that gap.
    f.otherAnchorWorld = fromB2(otherBody->GetWorldPoint(toB2(f.otherAnchor)));
    joint_ = createJoint(physics()->box2d(), f);
    if (!joint_)
        return;
    // Leads from the Box2D joint back to this component.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D does not wake sleeping bodies for a new joint; the game expects them to move.
    ownBody->SetAwake(true);
    otherBody->SetAwake(true);
}

void Joint2D::wakeBodies() const {
    if (joint_) {
        joint_->GetBodyA()->SetAwake(true);
        joint_->GetBodyB()->SetAwake(true);
    }
}

// ---------------------------------------------------------------- settings

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    hasConnectedTarget_ = body != nullptr;
    configurationChanged();
}

void Joint2D::setEnableCollision(bool enable) {
    enableCollision_ = enable;
    configurationChanged();
}

void Joint2D::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    configurationChanged();
}

void Joint2D::setConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    // Turned off before the rebuild, since tryCreate would otherwise overwrite the anchor just
    // given.
    autoConfigureConnectedAnchor_ = false;
    configurationChanged();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    configurationChanged();
}

Vec2 Joint2D::reactionForce() const {
    b2Joint* j = live();
    float dt = physics() ? physics()->world().time().fixedDeltaTime : 0.02f;
    // Box2D keeps impulses and wants the inverse step to turn them into forces: with a step of
    // 0.02 s the factor is 50, so 0.1 N s reads as 5 N.
    return j ? fromB2(j->GetReactionForce(1.0f / dt)) : Vec2{};
}

float Joint2D::reactionTorque() const {
    b2Joint* j = live();
    float dt = physics() ? physics()->world().time().fixedDeltaTime : 0.02f;
    return j ? j->GetReactionTorque(1.0f / dt) : 0.0f;
}

} // namespace engine

/*
 * Builds a Box2D distance joint from the stored distance and keeps a live joint in step with later
 * changes. Creation may first measure the distance between the anchors; the distance and rope
 * setters store their value, then push it through applyLimits. That call can itself create a
 * pending joint, so fields must be set before it.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void DistanceJoint2D::registerType(Registry& registry) {
    registry.add<DistanceJoint2D>("DistanceJoint2D")
        .base<Joint2D>()
        .field("distance", &DistanceJoint2D::distance_)
        .range(0, limits::kMaxSize)
        .field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
        .field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

b2Joint* DistanceJoint2D::createJoint(b2World& world, const Frame& f) {
    if (autoConfigureDistance_)
        distance_ = Vec2::distance(f.ownAnchorWorld, f.otherAnchorWorld);
    distance_ = std::max(distance_, b2_linearSlop);
    // Min and max are both set: Box2D's defaults (0 .. FLT_MAX) would hold nothing. Zero
    // stiffness makes the held length rigid.
    b2DistanceJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.other;
    def.localAnchorA = toB2(f.ownAnchor);
    def.localAnchorB = toB2(f.otherAnchor);
    def.collideConnected = f.collideConnected;
    def.length = distance_;
    def.maxLength = distance_;
    def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    def.stiffness = 0;
    def.damping = 0;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::applyLimits() const {
    auto* j = static_cast<b2DistanceJoint*>(live());
    if (!j)
        return;
    float lower = maxDistanceOnly_ ? 0.0f : distance_;
    j->SetLength(distance_);
    // Each setter clamps against the other bound: widen first, then narrow.
    if (distance_ >= j->GetMaxLength()) {
        // Growing from 1 to 3 as a rod: raising the minimum first would leave it clamped at the
        // old maximum, 1.
        j->SetMaxLength(distance_);
        j->SetMinLength(lower);
    } else {
        // Shrinking from 3 to 1 as a rod: lowering the maximum first would leave it at the old
        // minimum, 3.
        j->SetMinLength(lower);
        j->SetMaxLength(distance_);
    }
    wakeBodies();
}

void DistanceJoint2D::setDistance(float distance) {
    distance_ = std::max(distance, b2_linearSlop);
    // Cleared before applyLimits: a creation still pending would otherwise measure the anchors and
    // overwrite the value just stored.
    autoConfigureDistance_ = false;
    applyLimits();
}

void DistanceJoint2D::setAutoConfigureDistance(bool automatic) {
    // Read only in createJoint, so an existing joint keeps its length until it is next made.
    autoConfigureDistance_ = automatic;
}

void DistanceJoint2D::setMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    applyLimits();
}

float DistanceJoint2D::currentDistance() const {
    auto* j = static_cast<b2DistanceJoint*>(live());
    return j ? j->GetCurrentLength() : 0.0f;
}

} // namespace engine

#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Keeping bodies and transforms in step: teleports of moved transforms, write-back after each
// step, interpolated poses between steps, kinematic moves.

namespace engine {

int PhysicsSystem::depthOf(const Rigidbody2D& body) {
    int depth = 0;
    for (GameObject* o = body.gameObject().parent(); o; o = o->parent())
        if (Rigidbody2D* rb = o->getComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled())
            ++depth;
    return depth;
}

// Bodies under other bodies come after them: a parent's pose moves its children.
template <class Wanted, class Fn> void PhysicsSystem::parentsFirst(Wanted wanted, Fn fn) {
    nestedBodies_.clear();
    for (Rigidbody2D* rb : bodies_) {
        if (!wanted(*rb))
            continue;
        if (rb->bodyDepth_ > 0)
            nestedBodies_.push_back(rb);
        else
            fn(*rb);
    }
    std::stable_sort(nestedBodies_.begin(), nestedBodies_.end(),
                     [](auto* a, auto* b) { return a->bodyDepth_ < b->bodyDepth_; });
    for (Rigidbody2D* rb : nestedBodies_)
        fn(*rb);
}

// ---------------------------------------------------------------- transforms

void PhysicsSystem::syncTransforms() {
    flush();
    if (b2world_->IsLocked())
        return;
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_) {
            uint32_t stamp = poseStamp(rb->transform());
            if (stamp != rb->poseStamp_)
                teleport(*rb, stamp);
        }
    for (Collider2D* c : colliders_)
        if (c->checksPose_ && c->host_)
            checkColliderPose(*c);
    flush();
}

void PhysicsSystem::teleport(Rigidbody2D& rb, uint32_t stamp) {
    rb.poseStamp_ = stamp;
    Transform& t = rb.transform();
    rb.bodyDepth_ = depthOf(rb); // it may have been re-parented
    Vec2 p = t.position().xy();
    float degrees = t.rotation();
    Vec2 bodyAt = fromB2(rb.body_->GetPosition());
    float bodyDegrees = rb.body_->GetAngle() * kRad2Deg;
    // Code that touched the transform without moving it (a re-parent keeping the pose, a
    // scale) must not disturb the body.
    bool moved = std::fabs(p.x - bodyAt.x) > 1e-6f * (1 + std::fabs(bodyAt.x)) ||
                 std::fabs(p.y - bodyAt.y) > 1e-6f * (1 + std::fabs(bodyAt.y)) ||
                 std::fabs(degrees - bodyDegrees) > 1e-5f * (1 + std::fabs(bodyDegrees));
    if (moved) {
        float angle = degrees * kDeg2Rad;
        rb.body_->SetTransform(toB2(p), angle);
        if (rb.body_->GetType() != b2_staticBody)
            rb.body_->SetAwake(true);
        rb.previousPosition_ = p;
        rb.previousAngle_ = angle;
        rb.showsInterpolated_ = false;
        rb.rebuildFreezeJoint();
    }
    if (Vec3 scale = t.lossyScale(); !(scale == rb.builtScale_)) {
        rb.builtScale_ = scale;
        for (Collider2D* c : rb.colliders_)
            c->needsAttach_ = c->shapeDirty_ = true;
        markDirty();
    }
}

void PhysicsSystem::checkColliderPose(Collider2D& c) {
    const Transform& t = c.transform();
    if (c.attachedBody_) {
        uint32_t stamp = poseStamp(t, &c.attachedBody_->transform());
        if (stamp != c.poseStamp_) {
            c.poseStamp_ = stamp;
            c.needsAttach_ = c.shapeDirty_ = true;
            markDirty();
        }
        return;
    }
    uint32_t stamp = poseStamp(t);
    if (stamp == c.poseStamp_ || !c.staticBody_)
        return;
    c.poseStamp_ = stamp;
    if (!(t.lossyScale() == c.builtScale_) || nearestBody(c)) {
        c.needsAttach_ = c.shapeDirty_ = true; // rescaled, or moved under a body
        markDirty();
        return;
    }
    c.staticBody_->SetTransform(toB2(t.position().xy()), t.rotation() * kDeg2Rad);
    // Bodies resting on it would otherwise hang in the air asleep.
    for (b2ContactEdge* e = c.staticBody_->GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
}

void PhysicsSystem::writeBack() {
    // Bodies that just fell asleep moved in their last step too; nested ones always (their
    // parents may have moved them).
    parentsFirst(
        [](Rigidbody2D& rb) {
            if (!rb.body_ || rb.body_->GetType() == b2_staticBody)
                return false;
            bool awake = rb.body_->IsAwake(), write = awake || rb.wasAwake_ || rb.bodyDepth_ > 0;
            rb.wasAwake_ = awake;
            return write;
        },
        [](Rigidbody2D& rb) {
            rb.transform().setPoseFromPhysics(fromB2(rb.body_->GetPosition()),
                                              rb.body_->GetAngle() * kRad2Deg);
        });
}

// ---------------------------------------------------------------- interpolation

// Between steps an interpolated body's transform shows a blend of its last two poses, from
// the system's lateUpdate to the start of the next frame; game code in fixedUpdate, update and
// lateUpdate always sees the true pose.
void PhysicsSystem::showInterpolated(float alpha) {
    parentsFirst(
        [](Rigidbody2D& rb) {
            return rb.interpolation_ == RigidbodyInterpolation2D::Interpolate && rb.body_ &&
                   rb.body_->GetType() != b2_staticBody;
        },
        [alpha](Rigidbody2D& rb) {
            b2Vec2 p = rb.body_->GetPosition();
            float a = rb.body_->GetAngle();
            if (p.x == rb.previousPosition_.x && p.y == rb.previousPosition_.y &&
                a == rb.previousAngle_)
                return;
            Vec2 shown = rb.previousPosition_ + (fromB2(p) - rb.previousPosition_) * alpha;
            float angle = rb.previousAngle_ + (a - rb.previousAngle_) * alpha;
            rb.transform().setPoseFromPhysics(shown, angle * kRad2Deg);
            rb.showsInterpolated_ = true;
        });
}

void PhysicsSystem::restoreTruePoses() {
    parentsFirst([](Rigidbody2D& rb) { return rb.showsInterpolated_; },
                 [](Rigidbody2D& rb) {
                     rb.showsInterpolated_ = false;
                     // A transform moved by code since wins: it teleports at the next sync.
                     if (!rb.body_ || poseStamp(rb.transform()) != rb.poseStamp_)
                         return;
                     rb.transform().setPoseFromPhysics(fromB2(rb.body_->GetPosition()),
                                                       rb.body_->GetAngle() * kRad2Deg);
                 });
}

// ---------------------------------------------------------------- kinematic moves

void PhysicsSystem::applyMoves() {
    float dt = world_.time().fixedDeltaTime;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_)
            continue;
        if (rb->interpolation_ == RigidbodyInterpolation2D::Interpolate) {
            rb->previousPosition_ = fromB2(rb->body_->GetPosition());
            rb->previousAngle_ = rb->body_->GetAngle();
        }
        if (!rb->movesPosition_ && !rb->movesRotation_)
            continue;
        rb->velocityBeforeMove_ = fromB2(rb->body_->GetLinearVelocity());
        rb->angularVelocityBeforeMove_ = rb->body_->GetAngularVelocity();
        if (rb->movesPosition_)
            rb->body_->SetLinearVelocity(
                toB2((rb->moveTarget_ - fromB2(rb->body_->GetPosition())) / dt));
        if (rb->movesRotation_)
            rb->body_->SetAngularVelocity((rb->moveAngle_ - rb->body_->GetAngle()) / dt);
        rb->body_->SetAwake(true);
    }
}

void PhysicsSystem::finishMoves() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->movesPosition_ && !rb->movesRotation_)
            continue;
        // A kinematic body stops where it was sent; a dynamic one keeps what the step gave it.
        if (rb->body_ && rb->body_->GetType() == b2_kinematicBody) {
            if (rb->movesPosition_)
                rb->body_->SetLinearVelocity(toB2(rb->velocityBeforeMove_));
            if (rb->movesRotation_)
                rb->body_->SetAngularVelocity(rb->angularVelocityBeforeMove_);
        }
        rb->movesPosition_ = rb->movesRotation_ = false;
    }
}

} // namespace engine

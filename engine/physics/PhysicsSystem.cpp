/*
 * Keeps the Box2D world in line with the engine's components: bodies, colliders and joints
 * register here, and their Box2D counterparts are made or rebuilt later, when flush runs. Changes
 * only set flags on the component and mark the system dirty; flush then works in the order bodies,
 * colliders, masses, joints, since each stage builds on the ones before. Components hold raw
 * pointers into the Box2D world, so teardown clears them and flags whatever must be built again.
 * fixedStep drives a simulation step: transforms go in, Box2D runs, poses come out, and contact
 * callbacks follow last.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PointerPicking.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"
#include "engine/physics/ShapeMass.h"
#include "engine/physics/StaticOnlyFilter.h"

namespace engine {

namespace {

// Removes every occurrence and keeps the order of the rest, on which the order of body and
// collider creation depends. A value that is not in the list changes nothing.
template <class T> void eraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Box2D asserts on polygons whose corners weld together or whose area vanishes.
bool usablePolygon(const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices)
        return false;
    int distinct = 0;
    // Squared, so corners closer than half of b2_linearSlop count as one and no square root is
    // needed.
    const float weld = 0.5f * b2_linearSlop * 0.5f * b2_linearSlop;
    for (size_t i = 0; i < pts.size(); ++i) {
        bool unique = true;
        for (size_t j = 0; j < i && unique; ++j)
            unique = b2DistanceSquared(pts[i], pts[j]) >= weld;
        // A corner counts only if it lies clear of all earlier ones, so a quad with two coinciding
        // corners gives 3 and can still pass.
        distinct += unique;
    }
    // The cross products sum to twice the signed area: a unit square gives 2 or -2 depending on
    // its winding. The absolute value below accepts both, as a mirroring scale reverses the
    // winding.
    float area2 = 0;
    for (size_t i = 0; i < pts.size(); ++i)
        area2 += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return distinct >= 3 && std::fabs(area2) * 0.5f > 1e-6f;
}

} // namespace

// The body a collider belongs to: on its object or the nearest ancestor.
Rigidbody2D* PhysicsSystem::nearestBody(const Collider2D& c) {
    // An ancestor whose Rigidbody2D has no Box2D body yet is passed over, so the collider may
    // settle on a body higher up or become static. createBody flags the colliders below it again
    // once that body exists.
    for (GameObject* o = &c.gameObject(); o; o = o->parent())
        if (Rigidbody2D* rb = o->getComponent<Rigidbody2D>(); rb && rb->body_)
            return rb;
    return nullptr;
}

class PhysicsSystem::DestructionListener : public b2DestructionListener {
public:
    // Box2D calls this for joints it destroys along with a body, not for those destroyed directly.
    // The component must drop its pointer here, because the joint's memory is freed right
    // afterwards. Joints without a user pointer belong to no component and are skipped.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer))
            j->jointLost();
    }
    // Nothing to do: destroyBody makes the colliders forget their fixtures before the body goes.
    void SayGoodbye(b2Fixture*) override {}
};

PhysicsSystem::PhysicsSystem(World& world, PhysicsSettings settings)
    : world_(world), settings_(settings),
      destructionListener_(std::make_unique<DestructionListener>()),
      contacts_(std::make_unique<ContactReporter>()),
      contactFilter_(std::make_unique<StaticOnlyFilter>()),
      picking_(std::make_unique<PointerPicking>(*this)) {
    // Runs in the body, not the initialiser list, because the new world is handed raw pointers to
    // the listener and filter made above.
    makeBox2dWorld();
}

void PhysicsSystem::makeBox2dWorld() {
    // An old world is unhooked before it is replaced, so its destruction cannot report into
    // listeners that now serve the new one.
    if (b2world_) {
        b2world_->SetContactListener(nullptr);
        b2world_->SetContactFilter(nullptr);
        b2world_->SetDestructionListener(nullptr);
    }
    b2world_ = std::make_unique<b2World>(toB2(settings_.gravity));
    b2world_->SetDestructionListener(destructionListener_.get());
    b2world_->SetContactListener(contacts_->listener());
    b2world_->SetContactFilter(contactFilter_.get());
    // A default definition gives a static body at the origin. It belongs to the world, so ground_
    // has to be fetched again with each new world.
    b2BodyDef ground;
    ground_ = b2world_->CreateBody(&ground);
}

void PhysicsSystem::beforeSceneLoad(World&) {
    // Replacing the world invalidates every body, fixture and joint pointer, so it happens only
    // while no component is registered and no step is running. Otherwise the scene loads into the
    // existing world.
    if (bodies_.empty() && colliders_.empty() && joints_.empty() && effectors_.empty() &&
        !b2world_->IsLocked())
        makeBox2dWorld();
}

// The world's objects are gone (or never hear of it again) when the system goes.
PhysicsSystem::~PhysicsSystem() {
    // The world holds raw pointers to these objects, so it is unhooked before the members are
    // destroyed, whatever their order.
    b2world_->SetContactListener(nullptr);
    b2world_->SetContactFilter(nullptr);
    b2world_->SetDestructionListener(nullptr);
}

void PhysicsSystem::setGravity(Vec2 gravity) {
    // Stored as well as applied, because makeBox2dWorld reads the setting when it builds a later
    // world.
    settings_.gravity = gravity;
    b2world_->SetGravity(toB2(gravity));
}

void PhysicsSystem::setIterations(int velocityIterations, int positionIterations) {
    // Zero or negative counts become 1, so the solver runs at least one pass of each kind.
    settings_.velocityIterations = std::max(1, velocityIterations);
    settings_.positionIterations = std::max(1, positionIterations);
}

// ---------------------------------------------------------------- registration

void PhysicsSystem::add(Rigidbody2D& body) {
    bodies_.push_back(&body);
}
void PhysicsSystem::add(Collider2D& collider) {
    colliders_.push_back(&collider);
}
void PhysicsSystem::add(Joint2D& joint) {
    joints_.push_back(&joint);
}
void PhysicsSystem::add(PointEffector2D& effector) {
    effectors_.push_back(&effector);
}

void PhysicsSystem::remove(Rigidbody2D& body) {
    // A registered body may never have reached createBody, and then there is nothing to tear down.
    if (body.body_)
        destroyBody(body);
    eraseValue(bodies_, &body);
}

void PhysicsSystem::remove(Collider2D& collider) {
    // The collider is leaving for good, so its pairs end now, unlike the rebuild in attach, which
    // passes false.
    detach(collider, true);
    eraseValue(colliders_, &collider);
}

void PhysicsSystem::remove(Joint2D& joint) {
    joint.destroyJoint();
    eraseValue(joints_, &joint);
}

void PhysicsSystem::remove(PointEffector2D& effector) {
    eraseValue(effectors_, &effector);
}

// ---------------------------------------------------------------- pending work

void PhysicsSystem::flush() {
    // While Box2D is locked the dirty flag stays set, so the work waits for a later flush.
    // flushing_ stops a nested call from starting a second pass in the middle of this one.
    if (!dirty_ || flushing_ || b2world_->IsLocked())
        return;
    flushing_ = true;
    // Cleared before the work, not after: detach marks the system dirty again during the collider
    // pass, and a request made meanwhile must survive until the next flush.
    dirty_ = false;
    // Bodies come first because nearestBody only finds those that exist. Indices stay valid even
    // if a call in the loop appends to the list.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->needsBody_)
            createBody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->needsAttach_)
            attach(*colliders_[i]);
    // Mass waits until the colliders are attached, so a body that gained several fixtures is
    // computed once, from the full set. Joints follow, when both their bodies can exist.
    for (Rigidbody2D* rb : bodies_)
        if (rb->massDirty_ && rb->body_)
            rb->applyMass();
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->needsCreate_)
            joints_[i]->tryCreate();
    flushing_ = false;
}

void PhysicsSystem::createBody(Rigidbody2D& rb) {
    // Cleared even when nothing is made, so an inactive object's request is dropped, not retried
    // at each flush.
    rb.needsBody_ = false;
    if (rb.body_ || !rb.isActiveAndEnabled() || rb.gameObject().isDestroyPending())
        return;
    Transform& t = rb.transform();
    Vec2 p = t.position().xy();
    b2BodyDef def;
    def.type = toB2(rb.bodyType_);
    def.position = toB2(p);
    def.angle = t.rotation() * kDeg2Rad;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    // StartAsleep holds for the first creation only; a body made again after destroyBody starts
    // awake.
    def.awake = !(rb.sleepMode_ == RigidbodySleepMode2D::StartAsleep && !rb.everCreated_);
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.gravityScale = rb.gravityScale_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = b2world_->CreateBody(&def);
    rb.everCreated_ = true;
    rb.wasAwake_ = def.awake;
    // Records the pose the body was built from; without it the next syncTransforms would take the
    // transform as moved. Equal previous and current poses likewise keep interpolation from
    // blending in from a stale position.
    rb.poseStamp_ = poseStamp(t);
    rb.builtScale_ = t.lossyScale();
    rb.bodyDepth_ = depthOf(rb);
    rb.previousPosition_ = p;
    rb.previousAngle_ = def.angle;
    rb.showsInterpolated_ = false;
    rb.rebuildFreezeJoint();
    rb.massDirty_ = true;
    // Colliders below may belong to this body now.
    for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>())
        c->needsAttach_ = true;
}

void PhysicsSystem::destroyBody(Rigidbody2D& rb) {
    // The transform may be showing a blend of two poses, so the true one is put back before the
    // body is lost. A differing stamp means other code has moved the transform since, and that
    // move is kept.
    if (rb.showsInterpolated_ && poseStamp(rb.transform()) == rb.poseStamp_)
        rb.transform().setPoseFromPhysics(fromB2(rb.body_->GetPosition()),
                                          rb.body_->GetAngle() * kRad2Deg);
    rb.showsInterpolated_ = false;
    // Saved in degrees per second, as createBody expects, so a body that is made again carries on
    // with its motion.
    rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
    std::vector<Collider2D*> leaving;
    // Swapped out so the body's own list is empty at once, while the colliders are still at hand
    // for the exit report at the end.
    leaving.swap(rb.colliders_);
    for (Collider2D* c : leaving) {
        // DestroyBody frees the fixtures with the body, so the colliders' pointers to them must go
        // first.
        c->forgetFixtures();
        c->needsAttach_ = c->shapeDirty_ = true; // may become static or join another body
    }
    rb.destroyFreezeJoint();
    b2world_->DestroyBody(rb.body_); // joints say goodbye, contacts end
    rb.body_ = nullptr;
    rb.movesPosition_ = rb.movesRotation_ = false;
    if (!leaving.empty())
        markDirty();
    // Comes last because exit callbacks may run behaviours, which then find the body gone and the
    // flags already set.
    contacts_->dropColliders(leaving);
}

void PhysicsSystem::attach(Collider2D& c) {
    c.needsAttach_ = false;
    if (!c.isActiveAndEnabled() || c.gameObject().isDestroyPending())
        return;
    Rigidbody2D* target = nearestBody(c);
    // A collider under a body is in place if that body already holds it; one without a body is in
    // place if it has its own static body. It is then rebuilt only when its shape is dirty.
    bool placed = target ? c.attachedBody_ == target : c.staticBody_ != nullptr;
    if (placed && !c.shapeDirty_)
        return;
    c.shapeDirty_ = false;
    // Old fixtures go inside the contact batch: pairs still touching carry on.
    detach(c, false);

    ColliderShape shape;
    c.describeShape(shape);
    GameObject& hostObject = target ? target->gameObject() : c.gameObject();
    float hostRot = hostObject.transform().rotation();
    b2Body* host = target ? target->body_ : nullptr;
    // Without a Rigidbody2D the collider gets a static body of its own at its object's pose, so it
    // can later be moved without a rebuild.
    if (!host) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(hostObject.transform().position().xy());
        def.angle = hostRot * kDeg2Rad;
        c.staticBody_ = host = b2world_->CreateBody(&def);
    }
    const Transform& t = c.transform();
    // Collider space to the host body's frame without a detour through world space (that
    // would round shapes far from the origin): the local poses up to the host object, then
    // the host's own rotations and scales, less its world rotation.
    ShapeFrame frame(t, hostObject.transform(), hostRot);
    auto toHost = [&](Vec2 local) { return toB2(frame.map(local)); };
    Vec3 scale = t.lossyScale();

    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.density_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& s) {
        // Mass matters only on a Rigidbody2D's body with a positive density; elsewhere the shape
        // is added unchecked. A rejected shape is left out alone, and the collider's other shapes
        // still go in.
        if (target && def.density > 0 && !massIsResolvable(s)) {
            log::error("'" + c.gameObject().name() +
                       "': a collider too small for its distance from its body's origin is left "
                       "out (Box2D cannot compute its mass)");
            return;
        }
        // CreateFixture clones the shape, so the callers' local shapes may go out of scope
        // afterwards.
        def.shape = &s;
        c.fixtures_.push_back(host->CreateFixture(&def));
    };
    switch (shape.kind) {
    case ColliderShape::Kind::Circle: {
        // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at
        // scale (2, -3) becomes 1.5. A radius of 0.0001 or less produces no fixture.
        float r = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (r > 1e-4f) {
            b2CircleShape s;
            s.m_p = toHost(shape.center);
            s.m_radius = r;
            add(s);
        }
        break;
    }
    case ColliderShape::Kind::Polygons:
        for (const auto& piece : shape.polygons) {
            std::vector<b2Vec2> pts;
            for (Vec2 p : piece)
                pts.push_back(toHost(p));
            // Checked after mapping, since scale can flatten a sound polygon: a zero scale on one
            // axis leaves no area.
            if (!usablePolygon(pts))
                continue;
            b2PolygonShape s;
            s.Set(pts.data(), static_cast<int32>(pts.size()));
            add(s);
        }
        break;
    case ColliderShape::Kind::Polyline:
        // Written as i + 1 < size because size() - 1 would wrap round on an empty polyline. A
        // single point gives no edge either.
        for (size_t i = 0; i + 1 < shape.polyline.size(); ++i) {
            b2Vec2 a = toHost(shape.polyline[i]), b = toHost(shape.polyline[i + 1]);
            // Skips segments shorter than half of b2_linearSlop. The next segment still starts at
            // its own first point, so the gap left is below that length.
            if (b2DistanceSquared(a, b) < 0.25f * b2_linearSlop * b2_linearSlop)
                continue;
            b2EdgeShape s;
            s.SetTwoSided(a, b);
            add(s);
        }
        break;
    case ColliderShape::Kind::None:
        break;
    }

    c.host_ = host;
    c.attachedBody_ = target;
    if (target) {
        target->colliders_.push_back(&c);
        target->massDirty_ = true;
    }
    // A collider on the body's own object moves with it and needs no check. One on a child object
    // can shift relative to the body, and a static one can be moved, so syncTransforms watches
    // those.
    c.checksPose_ = !target || &target->gameObject() != &c.gameObject();
    c.poseStamp_ = target ? poseStamp(t, &target->transform()) : poseStamp(t);
    c.builtScale_ = scale;
    // Must follow fixture creation, as the overlap test reads the new fixtures.
    if (c.isTrigger_)
        wakeBodiesInside(c);
}

void PhysicsSystem::detach(Collider2D& c, bool reportExits) {
    // A shared body outlives the collider, so only this collider's fixtures are removed and the
    // mass is recomputed at a later flush. A static body belongs to the collider alone and takes
    // its fixtures with it.
    if (c.attachedBody_ && c.host_) {
        for (b2Fixture* f : c.fixtures_)
            c.host_->DestroyFixture(f);
        eraseValue(c.attachedBody_->colliders_, &c);
        c.attachedBody_->massDirty_ = true;
        markDirty();
    }
    if (c.staticBody_)
        b2world_->DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
    c.forgetFixtures();
    if (reportExits) {
        Collider2D* one = &c;
        contacts_->dropColliders({&one, 1});
    }
}

// A sleeping body does not update its contacts, so a trigger switched on over it would never
// see it: wake what the new trigger overlaps.
void PhysicsSystem::wakeBodiesInside(const Collider2D& trigger) {
    struct Query : b2QueryCallback {
        const b2Fixture* field = nullptr;
        int32 child = 0;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            // Only sleeping dynamic bodies other than the trigger's own are worth testing.
            // Returning true keeps the query going, so one hit does not hide the rest.
            if (b == field->GetBody() || b->GetType() != b2_dynamicBody || b->IsAwake())
                return true;
            // The query matches bounding boxes only, so the actual shapes are tested before waking
            // anything. One overlapping child is enough.
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(field->GetShape(), child, f->GetShape(), i,
                                  field->GetBody()->GetTransform(), b->GetTransform())) {
                    b->SetAwake(true);
                    break;
                }
            return true;
        }
    } query;
    for (b2Fixture* f : trigger.fixtures_) {
        query.field = f;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            query.child = i;
            b2world_->QueryAABB(&query, f->GetAABB(i));
        }
    }
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::beginFrame(World&) {
    restoreTruePoses();
}

void PhysicsSystem::fixedStep(World& world) {
    // The order matters. Pending work and moved transforms go in first, so moves and effectors act
    // on current bodies. Move targets become velocities before Step and are cleared after it.
    // Poses are written back before afterStep, so contact callbacks see where the step left the
    // objects.
    syncTransforms();
    applyMoves();
    for (PointEffector2D* e : effectors_)
        e->apply();
    contacts_->beforeStep();
    b2world_->Step(world.time().fixedDeltaTime, settings_.velocityIterations,
                   settings_.positionIterations);
    finishMoves();
    writeBack();
    ++stepCount_;
    contacts_->afterStep();
}

void PhysicsSystem::lateUpdate(World& world) {
    // Shows the blend until beginFrame restores the true poses: a body that went from x = 2 to x =
    // 4 appears at 2.5 with alpha 0.25.
    showInterpolated(world.time().fixedStepAlpha);
}

void PhysicsSystem::pointerEvents(World& world) {
    picking_->update(world);
}

GameObject* PhysicsSystem::pressedObject() const {
    return picking_->pressedObject();
}

bool PhysicsSystem::isTouching(const Collider2D& a, const Collider2D& b) const {
    return contacts_->isTouching(a, b);
}

} // namespace engine

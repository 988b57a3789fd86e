/*
 * Connects a component's settings to a Box2D body that exists only part of the time. Setters store
 * the value first and then pass it to the body if there is one, so settings survive while the
 * object is inactive. Creation is deferred: onEnable asks for a body, and live flushes the physics
 * system when that request is still open, which is why even const getters go through it. Mass is
 * also refreshed late, through massDirty_. Angles are degrees in the public methods and radians in
 * Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void Rigidbody2D::registerType(Registry& registry) {
    registry.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType_, {"Dynamic", "Kinematic", "Static"})
        .field("mass", &Rigidbody2D::mass_)
        .range(limits::kMinMass, limits::kMaxMass)
        .field("useAutoMass", &Rigidbody2D::useAutoMass_)
        .field("linearDrag", &Rigidbody2D::linearDrag_)
        .range(0, limits::kMaxDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag_)
        .range(0, limits::kMaxDrag)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .range(-limits::kMaxGravityScale, limits::kMaxGravityScale)
        .field("freezePositionX", &Rigidbody2D::freezeX_)
        .field("freezePositionY", &Rigidbody2D::freezeY_)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .field("collisionDetection", &Rigidbody2D::collisionDetection_, {"Discrete", "Continuous"})
        .field("sleepMode", &Rigidbody2D::sleepMode_, {"NeverSleep", "StartAwake", "StartAsleep"})
        .field("interpolation", &Rigidbody2D::interpolation_, {"None", "Interpolate"})
        .field("velocity", &Rigidbody2D::velocity_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed)
        .field("angularVelocity", &Rigidbody2D::angularVelocity_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed);
}

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::awake() {
    system_ = world().system<PhysicsSystem>();
    if (!system_) {
        log::error("'" + gameObject().name() +
                   "' has a Rigidbody2D but the world has no physics system");
        // With system_ left null, live keeps returning null and the component merely stores its
        // settings.
        return;
    }
    serial_ = system_->nextSerial();
    system_->add(*this);
}

void Rigidbody2D::onEnable() {
    if (!system_)
        return;
    // Only a request: the body appears at the next flush, which live brings forward if someone
    // needs it sooner.
    needsBody_ = true;
    system_->markDirty();
}

void Rigidbody2D::onDisable() {
    // Withdraws a request that has not been met yet, so live no longer flushes for it.
    needsBody_ = false;
    if (system_ && body_)
        system_->destroyBody(*this);
}

void Rigidbody2D::onDestroy() {
    if (system_)
        system_->remove(*this);
    system_ = nullptr;
}

b2Body* Rigidbody2D::live() const {
    if (needsBody_ && system_)
        system_->flush();
    return body_;
}

const std::vector<Collider2D*>& Rigidbody2D::attachedColliders() const {
    // Unlike live, this flushes even when the body itself is not waiting.
    if (system_)
        system_->flush();
    return colliders_;
}

// ---------------------------------------------------------------- body settings

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == bodyType_)
        return;
    bodyType_ = type;
    if (b2Body* b = live()) {
        // SetType also recomputes the mass from the fixtures, so a set mass has to be applied
        // again below. The freeze joint is rebuilt because only dynamic bodies carry one.
        b->SetType(toB2(type)); // restarts the body's contacts
        rebuildFreezeJoint();
        applyMass();
    }
}

float Rigidbody2D::mass() const {
    if (!useAutoMass_)
        return mass_;
    b2Body* b = live();
    if (b && massDirty_)
        const_cast<Rigidbody2D*>(this)->applyMass();
    // Box2D reports zero mass for static and kinematic bodies, so the stored value stands in for
    // them.
    return b && bodyType_ == RigidbodyType2D::Dynamic ? b->GetMass() : mass_;
}

void Rigidbody2D::setMass(float mass) {
    // Zero and negative masses become a tiny positive one; Box2D would replace them with 1 kg.
    mass_ = std::max(mass, 1e-6f);
    useAutoMass_ = false;
    if (live())
        applyMass();
}

void Rigidbody2D::setUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    if (live())
        applyMass();
}

void Rigidbody2D::applyMass() {
    // Cleared even when nothing can be applied, as a body that is missing or not dynamic has no
    // mass to refresh.
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    body_->ResetMassData(); // from the fixtures' densities
    if (useAutoMass_)
        return;
    b2MassData data;
    body_->GetMassData(&data);
    // Summed from the fixtures to find the scale for the inertia. Fixtures of 1 and 3 kg with a
    // set mass of 10 give k = 2.5, so the inertia grows 2.5 times and the centre stays put.
    float shapeMass = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData m;
        f->GetMassData(&m);
        shapeMass += m.mass;
    }
    if (shapeMass > 0) {
        // Same centre and distribution, scaled to the set mass.
        float k = mass_ / shapeMass;
        data.mass = mass_;
        data.I *= k;
    } else {
        // No fixture has any mass, so the centre goes to the body origin. Zero inertia means
        // torques do not turn the body.
        data.mass = mass_;
        data.center.SetZero();
        data.I = 0;
    }
    body_->SetMassData(&data);
}

float Rigidbody2D::inertia() const {
    b2Body* b = live();
    if (!b)
        return 0;
    if (massDirty_)
        const_cast<Rigidbody2D*>(this)->applyMass();
    b2Vec2 c = b->GetLocalCenter();
    // Box2D gives the inertia about the body origin; the parallel axis theorem moves it to the
    // centre of mass. For 20 at mass 2 with the centre 3 away, the result is 20 - 2 * 9 = 2.
    return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    b2Body* b = live();
    if (!b)
        return transform().position().xy();
    if (massDirty_)
        const_cast<Rigidbody2D*>(this)->applyMass();
    return fromB2(b->GetWorldCenter());
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (b2Body* b = live())
        b->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (b2Body* b = live())
        b->SetAngularDamping(drag);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = live()) {
        b->SetGravityScale(scale);
        // Gravity does not act on a sleeping body, so without this the new scale would go
        // unnoticed until something else woke it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::setCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    // Box2D already sweeps ordinary dynamic bodies against static ones; the bullet flag extends
    // this to other dynamic bodies.
    if (b2Body* b = live())
        b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    // Both start modes mean the same here: sleeping is allowed, but a live body is not put to
    // sleep. NeverSleep wakes it.
    if (b2Body* b = live())
        b->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::setConstraints(bool freezeX, bool freezeY, bool freezeRotation) {
    // Compared before the fields are overwritten. SetFixedRotation also zeroes the spin, so it is
    // called only on a real change.
    bool rotationChanged = freezeRotation != freezeRotation_;
    freezeX_ = freezeX;
    freezeY_ = freezeY;
    freezeRotation_ = freezeRotation;
    b2Body* b = live();
    if (!b)
        return;
    if (rotationChanged) {
        b->SetFixedRotation(freezeRotation); // resets the mass data
        applyMass();
    }
    rebuildFreezeJoint();
    b->SetAwake(true);
}

// Frozen axes are joints to the world's ground: a wheel joint keeps one coordinate, a hinge
// both (rotation stays free unless frozen too, which Box2D does itself).
void Rigidbody2D::rebuildFreezeJoint() {
    // Removing the old joint first keeps at most one, and lets callers use this for any change of
    // axes, type or position.
    destroyFreezeJoint();
    if (!body_ || body_->GetType() != b2_dynamicBody || (!freezeX_ && !freezeY_))
        return;
    b2World& w = system_->box2d();
    b2Body* ground = system_->ground_;
    // Anchored where the body is now, so freezing holds the current coordinate.
    b2Vec2 at = body_->GetPosition();
    if (freezeX_ && freezeY_) {
        b2RevoluteJointDef def;
        def.Initialize(ground, body_, at);
        freezeJoint_ = w.CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        // The axis given is the free direction: with X frozen it is (0, 1), so the body slides
        // vertically and its x is held. Zero stiffness and damping leave the joint's spring
        // without effect along that axis.
        def.Initialize(ground, body_, at, freezeX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
        def.stiffness = 0;
        def.damping = 0;
        freezeJoint_ = w.CreateJoint(&def);
    }
}

void Rigidbody2D::destroyFreezeJoint() {
    if (freezeJoint_ && system_)
        system_->box2d().DestroyJoint(freezeJoint_);
    freezeJoint_ = nullptr;
}

// ---------------------------------------------------------------- motion

Vec2 Rigidbody2D::velocity() const {
    b2Body* b = live();
    return b ? fromB2(b->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = live())
        b->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = live();
    return b ? b->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = live())
        b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
    b2Body* b = live();
    // The body's spin is included; without a body the stored linear velocity is returned whatever
    // the point.
    return b ? fromB2(b->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : velocity_;
}

Vec2 Rigidbody2D::position() const {
    b2Body* b = live();
    return b ? fromB2(b->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    b2Body* b = live();
    return b ? b->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody2D::setPosition(Vec2 p) {
    b2Body* b = live();
    if (!b) {
        transform().setPosition({p.x, p.y, transform().position().z});
        return;
    }
    b->SetTransform(toB2(p), b->GetAngle());
    b->SetAwake(true);
    transform().setPoseFromPhysics(p, b->GetAngle() * kRad2Deg);
    showsInterpolated_ = false;
    // The earlier pose moves along too, so interpolation does not blend across the teleport.
    previousPosition_ = p;
    // The old joint is anchored at the former position and would drag the body back.
    rebuildFreezeJoint();
}

void Rigidbody2D::setRotation(float degrees) {
    b2Body* b = live();
    if (!b) {
        transform().setRotation(degrees);
        return;
    }
    // Turns about the body origin, where the freeze joint is anchored, so unlike setPosition this
    // needs no new joint.
    b->SetTransform(b->GetPosition(), degrees * kDeg2Rad);
    b->SetAwake(true);
    transform().setPoseFromPhysics(fromB2(b->GetPosition()), degrees);
    showsInterpolated_ = false;
    previousAngle_ = degrees * kDeg2Rad;
}

void Rigidbody2D::movePosition(Vec2 p) {
    // Only records the target for the next step; a second call before then replaces it.
    movesPosition_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::moveRotation(float degrees) {
    movesRotation_ = true;
    moveAngle_ = degrees * kDeg2Rad;
}

bool Rigidbody2D::isAwake() const {
    b2Body* b = live();
    // Static and missing bodies count as not awake, so isSleeping is true for them.
    return b && b->GetType() != b2_staticBody && b->IsAwake();
}

void Rigidbody2D::sleep() {
    if (b2Body* b = live())
        b->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = live())
        b->SetAwake(true);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = live();
    // Without a body the force is dropped, not kept for later.
    if (!b)
        return;
    // An impulse changes the velocity at once, a force acts over the next step: on 2 kg, an
    // impulse of 10 adds 5 m/s, while a force of 10 adds 0.1 m/s in a 0.02 s step.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(toB2(force), true);
    else
        b->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* b = live();
    if (!b)
        return;
    if (massDirty_)
        applyMass(); // the lever arm is taken from the centre of mass
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    else
        b->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = live();
    if (!b)
        return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

} // namespace engine

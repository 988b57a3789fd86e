#include "engine/physics/FixedJoint2D.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Box2DConvert.h"

namespace engine {

void FixedJoint2D::registerType(Registry& registry) {
    registry.add<FixedJoint2D>("FixedJoint2D").base<Joint2D>();
}

b2Joint* FixedJoint2D::createJoint(b2World& world, const Frame& f) {
    b2WeldJointDef def;
    def.bodyA = f.other;
    def.bodyB = f.own;
    def.localAnchorA = toB2(f.otherAnchor);
    def.localAnchorB = toB2(f.ownAnchor);
    def.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    def.collideConnected = f.collideConnected;
    def.stiffness = 0; // rigid
    def.damping = 0;
    return world.CreateJoint(&def);
}

} // namespace engine

/*
 * Builds a rigid Box2D weld whose reference angle, filled in by tieToFrame, is the bodies'
 * relative angle at creation, so they keep that angle.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/core/Reflection.h"
#include "engine/physics/JointFrame.h"

namespace engine {

void FixedJoint2D::registerType(Registry& registry) {
    registry.add<FixedJoint2D>("FixedJoint2D").base<Joint2D>();
}

b2Joint* FixedJoint2D::createJoint(b2World& world, const Frame& f) {
    b2WeldJointDef def;
    tieToFrame(def, f);
    def.stiffness = 0; // rigid
    def.damping = 0;
    return world.CreateJoint(&def);
}

} // namespace engine

#pragma once
// Joint2D::tieToFrame, for the joints' .cpp files (it needs Box2D).

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Joint2D.h"

namespace engine {

template <class Def> void Joint2D::tieToFrame(Def& def, const Frame& f) {
    def.bodyA = f.other;
    def.bodyB = f.own;
    def.localAnchorA = toB2(f.otherAnchor);
    def.localAnchorB = toB2(f.ownAnchor);
    def.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    def.collideConnected = f.collideConnected;
}

} // namespace engine

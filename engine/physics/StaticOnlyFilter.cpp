#include "engine/physics/StaticOnlyFilter.h"

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
// A static-only collider accepts the other fixture only when that one is solid and static.
bool accepts(b2Fixture* own, b2Fixture* other) {
    const Collider2D* c = colliderOf(own);
    if (!c || !c->collidesWithStaticOnly())
        return true;
    return other->GetBody()->GetType() == b2_staticBody && !other->IsSensor();
}
} // namespace

bool StaticOnlyFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return b2ContactFilter::ShouldCollide(a, b) && accepts(a, b) && accepts(b, a);
}

} // namespace engine

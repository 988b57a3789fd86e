/*
 * Switches a collider by the plank's rotation, checked on each physics step.
 */
#include "objects/hazards/ClassWallForBeeIfNoWater.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"

void ClassWallForBeeIfNoWater::start() {
    // The wall stands until fixedUpdate has read the plank, and stays so while no plank is set.
    if (engine::BoxCollider2D* c = coll.get())
        c->setEnabled(true);
}

void ClassWallForBeeIfNoWater::fixedUpdate() {
    engine::BoxCollider2D* c = coll.get();
    engine::GameObject* plank = doska.get();
    if (!c || !plank)
        return;
    // The z of the plank's rotation quaternion, sin(angle / 2), for the angle in (-180, 180].
    float angle = std::remainder(plank->transform().rotation(), 360.0f);
    // std::remainder can give -180, as for 540; folded to 180, its sine is 1 instead of -1 and the
    // wall opens.
    if (angle <= -180)
        angle += 360;
    float z = std::sin(angle * 0.5f * 3.14159265f / 180.0f);
    // Level gives z = 0, which counts as closed; 270 becomes -90, z is about -0.71, and the wall
    // stands.
    bool wall = !(z > 0);
    if (c->enabled() != wall)
        c->setEnabled(wall);
}

void ClassWallForBeeIfNoWater::registerType(engine::Registry& registry) {
    registry.add<ClassWallForBeeIfNoWater>("ClassWallForBeeIfNoWater")
        .field("coll", &ClassWallForBeeIfNoWater::coll)
        .field("doska", &ClassWallForBeeIfNoWater::doska);
}

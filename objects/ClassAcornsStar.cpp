/*
 * Adds a fixed angle after the base update, so the spin follows the frame rate: 90 degrees a
 * second at 60 frames.
 */
#include "objects/ClassAcornsStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ClassAcornsStar::update() {
    ClassBaseGameObject::update();
    engine::Transform& t = gameObject().transform();
    t.setLocalRotation(t.localRotation() + kDegreesPerFrame);
}

void ClassAcornsStar::registerType(engine::Registry& registry) {
    registry.add<ClassAcornsStar>("ClassAcornsStar").base<ClassBaseGameObject>();
}

/*
 * Lowers the object's y scale by step on each update.
 */
#include "ropes/ClassCutPoint.h"

#include "engine/core/Reflection.h"

void ClassCutPoint::update() {
    ClassBaseGameObject::update();
    i -= step;
    // Stops at the last positive value, so the scale never reaches zero or flips.
    if (i > 0) {
        engine::Vec3 s = transform().localScale();
        transform().setLocalScale({s.x, i, s.z});
    }
}

void ClassCutPoint::registerType(engine::Registry& registry) {
    registry.add<ClassCutPoint>("ClassCutPoint")
        .base<ClassBaseGameObject>()
        .field("step", &ClassCutPoint::step);
}

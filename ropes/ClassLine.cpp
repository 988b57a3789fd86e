/*
 * Lowers a factor on each update and uses it as the y scale, then hands over to the parent's
 * ClassCutLine.
 */
#include "ropes/ClassLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "ropes/ClassCutLine.h"

void ClassLine::update() {
    ClassBaseGameObject::update();
    i -= step;
    // From 1 in steps of 0.06, update 16 leaves about 0.04 and update 17 falls below zero, so
    // lineSmall is called.
    if (i > 0) {
        engine::Vec3 s = transform().localScale();
        transform().setLocalScale({s.x, i, 0});
        return;
    }
    if (engine::GameObject* parent = gameObject().parent())
        if (auto* piece = parent->getComponent<ClassCutLine>())
            piece->lineSmall();
}

void ClassLine::registerType(engine::Registry& registry) {
    registry.add<ClassLine>("ClassLine")
        .base<ClassBaseGameObject>()
        .field("step", &ClassLine::step);
}

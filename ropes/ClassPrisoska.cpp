/*
 * Registers the type under its base and adds no behaviour.
 */
#include "ropes/ClassPrisoska.h"

#include "engine/core/Reflection.h"

void ClassPrisoska::registerType(engine::Registry& registry) {
    registry.add<ClassPrisoska>("ClassPrisoska").base<ClassBaseGameObject>();
}

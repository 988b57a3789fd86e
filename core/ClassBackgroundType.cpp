/*
 * Does nothing before the background is created; afterwards it has the world destroy the whole
 * game object, not just this component.
 */
#include "core/ClassBackgroundType.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void ClassBackgroundType::actionBeforCreateBackground() {}

void ClassBackgroundType::actionAfterCreateBackground() {
    world().destroy(&gameObject());
}

void ClassBackgroundType::registerType(engine::Registry& registry) {
    registry.add<ClassBackgroundType>("ClassBackgroundType").base<ClassMyObject>();
}

/*
 * Registers the rock and overrides the start-up removal with an empty body.
 */
#include "objects/ClassRock.h"

#include "engine/core/Reflection.h"

void ClassRock::removeFirstIfOutOfScreen() {}

void ClassRock::registerType(engine::Registry& registry) {
    registry.add<ClassRock>("ClassRock").base<ClassStaticObjects>();
}

/*
 * Registers the end stop on ClassBaseGameObject, adding no fields or methods.
 */
#include "objects/ClassPlatformLimit.h"

#include "engine/core/Reflection.h"

void ClassPlatformLimit::registerType(engine::Registry& registry) {
    registry.add<ClassPlatformLimit>("ClassPlatformLimit").base<ClassBaseGameObject>();
}

/*
 * Registers the type under its base; all behaviour is inherited from ClassDynamicObjects.
 */
#include "objects/ClassLevelObject.h"

#include "engine/core/Reflection.h"

void ClassLevelObject::registerType(engine::Registry& registry) {
    registry.add<ClassLevelObject>("ClassLevelObject").base<ClassDynamicObjects>();
}

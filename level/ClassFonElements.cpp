/*
 * Registers the scenery marker by name, together with its base type.
 */
#include "level/ClassFonElements.h"

#include "engine/core/Reflection.h"

void ClassFonElements::registerType(engine::Registry& registry) {
    registry.add<ClassFonElements>("ClassFonElements").base<ClassBackgroundType>();
}

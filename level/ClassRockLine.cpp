/*
 * Only registers the type under its base, which supplies all its behaviour.
 */
#include "level/ClassRockLine.h"

#include "engine/core/Reflection.h"

void ClassRockLine::registerType(engine::Registry& registry) {
    registry.add<ClassRockLine>("ClassRockLine").base<ClassBackgroundType>();
}

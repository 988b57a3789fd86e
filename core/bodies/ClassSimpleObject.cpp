/*
 * Registers the class under ClassDynamicObjects, adding no fields of its own.
 */
#include "core/bodies/ClassSimpleObject.h"

#include "engine/core/Reflection.h"

void ClassSimpleObject::registerType(engine::Registry& registry) {
    registry.add<ClassSimpleObject>("ClassSimpleObject").base<ClassDynamicObjects>();
}

/*
 * Registers the plate on ClassDynamicObjects, adding no fields or methods.
 */
#include "objects/ClassPlaka.h"

#include "engine/core/Reflection.h"

void ClassPlaka::registerType(engine::Registry& registry) {
    registry.add<ClassPlaka>("ClassPlaka").base<ClassDynamicObjects>();
}

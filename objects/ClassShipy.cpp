/*
 * Registers the spike marker on ClassMyObject, adding no fields or methods.
 */
#include "objects/ClassShipy.h"

#include "engine/core/Reflection.h"

void ClassShipy::registerType(engine::Registry& registry) {
    registry.add<ClassShipy>("ClassShipy").base<ClassMyObject>();
}

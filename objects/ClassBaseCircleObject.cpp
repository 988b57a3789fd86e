/*
 * Registers the type on top of the breakable object, adding no fields.
 */
#include "objects/ClassBaseCircleObject.h"

#include "engine/core/Reflection.h"

void ClassBaseCircleObject::registerType(engine::Registry& registry) {
    registry.add<ClassBaseCircleObject>("ClassBaseCircleObject").base<ClassDestroyObjects>();
}

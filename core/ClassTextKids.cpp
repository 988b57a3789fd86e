/*
 * Registers the type under its own name, with ClassBaseObject as its base.
 */
#include "core/ClassTextKids.h"

#include "engine/core/Reflection.h"

void ClassTextKids::registerType(engine::Registry& registry) {
    registry.add<ClassTextKids>("ClassTextKids").base<ClassBaseObject>();
}

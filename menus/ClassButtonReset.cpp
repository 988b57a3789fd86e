/*
 * Registers the type under its own name and adds no behaviour to the base button.
 */
#include "menus/ClassButtonReset.h"

#include "engine/core/Reflection.h"

void ClassButtonReset::registerType(engine::Registry& registry) {
    registry.add<ClassButtonReset>("ClassButtonReset").base<ClassBaseButton>();
}

/*
 * Registers the wheel on top of ClassSimpleObject, with nothing added.
 */
#include "objects/gadgets/ClassKoleso.h"

#include "engine/core/Reflection.h"

void ClassKoleso::registerType(engine::Registry& registry) {
    registry.add<ClassKoleso>("ClassKoleso").base<ClassSimpleObject>();
}

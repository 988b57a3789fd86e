/*
 * Registers the type with ClassBaseButton as its base and adds no fields or methods.
 */
#include "services/ClassButtonAds.h"

#include "engine/core/Reflection.h"

void ClassButtonAds::registerType(engine::Registry& registry) {
    registry.add<ClassButtonAds>("ClassButtonAds").base<ClassBaseButton>();
}

/*
 * Exposes an icon's number and price as named fields, so that they can be set from data.
 */
#include "shop/ClassIconButSliderShop.h"

#include "engine/core/Reflection.h"

void ClassIconButSliderShop::registerType(engine::Registry& registry) {
    registry.add<ClassIconButSliderShop>("ClassIconButSliderShop")
        .base<ClassBaseObject>()
        .field("numIcon", &ClassIconButSliderShop::numIcon)
        .field("realCost", &ClassIconButSliderShop::realCost);
}

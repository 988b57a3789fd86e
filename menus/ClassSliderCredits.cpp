/*
 * Registers the credits dialog as a plain slider with nothing added.
 */
#include "menus/ClassSliderCredits.h"

#include "engine/core/Reflection.h"

void ClassSliderCredits::registerType(engine::Registry& registry) {
    registry.add<ClassSliderCredits>("ClassSliderCredits").base<ClassBaseMenuSlider>();
}

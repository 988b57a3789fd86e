/*
 * Registers the social dialog under its name and exposes the inherited clickClose to be called by
 * name.
 */
#include "services/ClassSliderSocial.h"

#include "engine/core/Reflection.h"

void ClassSliderSocial::registerType(engine::Registry& registry) {
    registry.add<ClassSliderSocial>("ClassSliderSocial")
        .base<ClassBaseMenuSlider>()
        .method("clickClose", &ClassSliderSocial::clickClose);
}

/*
 * Reports a more-games click and opens the promotion dialog.
 */
#include "services/ClassMoreGames.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/ClassLinks.h"

void ClassMoreGames::onClick() {
    ClassBaseButton::onClick();
    clickPromo();
}

void ClassMoreGames::clickPromo() {
    // Set before the dialog is created, because ClassSliderPromo reads it from there. The event
    // below uses fromWhere instead, this button's own place.
    FROM_WHERE = fromWhereForSlider;
    ClassLinks::SendStatistic(ClassLinks::CLICK_MOREGAMES, fromWhere);
    if (!world().instantiate("sliderPromo"))
        engine::log::warn("ClassMoreGames: no resource 'sliderPromo'");
}

void ClassMoreGames::registerType(engine::Registry& registry) {
    registry.add<ClassMoreGames>("ClassMoreGames")
        .base<ClassBaseButton>()
        .field("fromWhereForSlider", &ClassMoreGames::fromWhereForSlider)
        .method("clickPromo", &ClassMoreGames::clickPromo);
}

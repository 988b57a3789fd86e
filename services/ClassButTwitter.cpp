/*
 * Runs the base button's click and then calls ClassLinks::ClickTwitter(); it sends no statistic
 * itself.
 */
#include "services/ClassButTwitter.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButTwitter::onClick() {
    ClassBaseButton::onClick();
    ClassLinks::ClickTwitter();
}

void ClassButTwitter::registerType(engine::Registry& registry) {
    registry.add<ClassButTwitter>("ClassButTwitter").base<ClassBaseButton>();
}

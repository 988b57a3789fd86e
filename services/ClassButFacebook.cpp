/*
 * Runs the base button's click and then calls ClassLinks::ClickFacebook(); it sends no statistic
 * itself.
 */
#include "services/ClassButFacebook.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButFacebook::onClick() {
    ClassBaseButton::onClick();
    ClassLinks::ClickFacebook();
}

void ClassButFacebook::registerType(engine::Registry& registry) {
    registry.add<ClassButFacebook>("ClassButFacebook").base<ClassBaseButton>();
}

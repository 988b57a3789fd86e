/*
 * Runs the base button's click and then calls ClassLinks::ClickVelko(); it sends no statistic
 * itself.
 */
#include "services/ClassButVelko.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButVelko::onClick() {
    ClassBaseButton::onClick();
    ClassLinks::ClickVelko();
}

void ClassButVelko::registerType(engine::Registry& registry) {
    registry.add<ClassButVelko>("ClassButVelko").base<ClassBaseButton>();
}

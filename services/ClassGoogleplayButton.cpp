/*
 * Turns its own object off at start when ClassLinks reports an iPhone, so the badge stays visible
 * only on the other platform.
 */
#include "services/ClassGoogleplayButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassGoogleplayButton::start() {
    ClassBaseButton::start();
    if (!(!ClassLinks::IsIPhonePlayer))
        gameObject().setActive(false);
}

void ClassGoogleplayButton::registerType(engine::Registry& registry) {
    registry.add<ClassGoogleplayButton>("ClassGoogleplayButton").base<ClassBaseButton>();
}

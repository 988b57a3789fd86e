/*
 * Switches its own object off at start() unless IsIPhonePlayer is set, after the base button's
 * start() has run.
 */
#include "services/ClassAppstoreButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassAppstoreButton::start() {
    ClassBaseButton::start();
    if (!(ClassLinks::IsIPhonePlayer))
        gameObject().setActive(false);
}

void ClassAppstoreButton::registerType(engine::Registry& registry) {
    registry.add<ClassAppstoreButton>("ClassAppstoreButton").base<ClassBaseButton>();
}

/*
 * Adds nothing to the base button's click; the type exists under its own name in the registry.
 */
#include "services/ClassSocialButton.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassSocialButton::onClick() {
    ClassBaseButton::onClick();
}

void ClassSocialButton::registerType(engine::Registry& registry) {
    registry.add<ClassSocialButton>("ClassSocialButton").base<ClassBaseButton>();
}

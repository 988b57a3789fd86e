/*
 * A click only sends the CLICK_SHARING statistic; share() is a separate registered method that
 * onClick() does not call, so the two must be triggered separately.
 */
#include "services/ClassButSharing.h"

#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButSharing::onClick() {
    ClassBaseButton::onClick();
    ClassLinks::SendStatistic(ClassLinks::CLICK_SHARING, fromWhere);
}

void ClassButSharing::share() {
    ClassLinks::shareText();
}

void ClassButSharing::registerType(engine::Registry& registry) {
    registry.add<ClassButSharing>("ClassButSharing")
        .base<ClassBaseButton>()
        .method("share", &ClassButSharing::share);
}

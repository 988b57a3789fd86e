/*
 * Enters at home height from 1.2 widths beyond the right border; the ease is set after the base
 * start().
 */
#include "menus/ClassPartStory3.h"

#include "engine/core/Reflection.h"

void ClassPartStory3::start() {
    ClassBasePartStory::start();
    easeType = engine::Ease::OutQuad;
}

engine::Vec3 ClassPartStory3::getPointOutOfScreen() {
    return {worldScreenSize.x + 1.2f * sizeInWorld().x, homePos.y, homePos.z};
}

void ClassPartStory3::registerType(engine::Registry& registry) {
    registry.add<ClassPartStory3>("ClassPartStory3").base<ClassBasePartStory>();
}

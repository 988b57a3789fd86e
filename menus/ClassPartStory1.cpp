/*
 * Enters at home height from 1.2 panel widths beyond the left border, -worldScreenSize.x.
 */
#include "menus/ClassPartStory1.h"

#include "engine/core/Reflection.h"

engine::Vec3 ClassPartStory1::getPointOutOfScreen() {
    return {-worldScreenSize.x - 1.2f * sizeInWorld().x, homePos.y, homePos.z};
}

void ClassPartStory1::registerType(engine::Registry& registry) {
    registry.add<ClassPartStory1>("ClassPartStory1").base<ClassBasePartStory>();
}

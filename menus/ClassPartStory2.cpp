/*
 * Enters from straight above home: with worldScreenSize.y 5 and height 2, from y 7.4.
 */
#include "menus/ClassPartStory2.h"

#include "engine/core/Reflection.h"

engine::Vec3 ClassPartStory2::getPointOutOfScreen() {
    return {homePos.x, worldScreenSize.y + 1.2f * sizeInWorld().y, homePos.z};
}

void ClassPartStory2::registerType(engine::Registry& registry) {
    registry.add<ClassPartStory2>("ClassPartStory2").base<ClassBasePartStory>();
}

/*
 * Enters from straight above home with a bounce: for worldScreenSize.y 5 and height 2, from y 10.
 */
#include "menus/ClassNameMenu2.h"

#include "engine/core/Reflection.h"

void ClassNameMenu2::start() {
    ClassBasePartStory::start();
    easeType = engine::Ease::OutBounce;
}

engine::Vec3 ClassNameMenu2::getPointOutOfScreen() {
    return {homePos.x, worldScreenSize.y + 2.5f * sizeInWorld().y, homePos.z};
}

void ClassNameMenu2::registerType(engine::Registry& registry) {
    registry.add<ClassNameMenu2>("ClassNameMenu2").base<ClassBasePartStory>();
}

/*
 * Enters from straight above home, 2.5 heights past worldScreenSize.y; the bounce ease is set
 * after the base start().
 */
#include "menus/ClassNameMenu.h"

#include "engine/core/Reflection.h"

void ClassNameMenu::start() {
    ClassBasePartStory::start();
    easeType = engine::Ease::OutBounce;
}

engine::Vec3 ClassNameMenu::getPointOutOfScreen() {
    return {homePos.x, worldScreenSize.y + 2.5f * sizeInWorld().y, homePos.z};
}

void ClassNameMenu::registerType(engine::Registry& registry) {
    registry.add<ClassNameMenu>("ClassNameMenu").base<ClassBasePartStory>();
}

/*
 * Sets the panel's entry point straight below its home, two panel heights past -worldScreenSize.y.
 */
#include "menus/ClassMovePanelButtonMenu.h"

#include "engine/core/Reflection.h"

void ClassMovePanelButtonMenu::start() {
    ClassBasePartStory::start();
    // After the base start(), so this ease has the last word.
    easeType = engine::Ease::OutExpo;
}

engine::Vec3 ClassMovePanelButtonMenu::getPointOutOfScreen() {
    return {homePos.x, -worldScreenSize.y - 2 * sizeInWorld().y, homePos.z};
}

void ClassMovePanelButtonMenu::registerType(engine::Registry& registry) {
    registry.add<ClassMovePanelButtonMenu>("ClassMovePanelButtonMenu").base<ClassBasePartStory>();
}

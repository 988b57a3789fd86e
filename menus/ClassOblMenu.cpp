/*
 * Steps the cloud by frames, not by time, and wraps it to the x saved in start(); from 0 that
 * takes about 1866 frames.
 */
#include "menus/ClassOblMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ClassOblMenu::start() {
    trans = &transform();
    startPosX = trans->position().x;
}

void ClassOblMenu::update() {
    engine::Vec3 p = trans->position();
    p.x -= kStep;
    if (p.x <= kLeftEnd)
        p.x = startPosX;
    trans->setPosition(p);
}

void ClassOblMenu::registerType(engine::Registry& registry) {
    registry.add<ClassOblMenu>("ClassOblMenu");
}

/*
 * Parks the sprite once, after the base start, and never chooses a frame again.
 */
#include "objects/ClassNos.h"

#include "engine/core/Reflection.h"

void ClassNos::start() {
    ClassBaseAnimation::start();
    gotoAndStop("nosFrames", 2);
}

void ClassNos::registerType(engine::Registry& registry) {
    registry.add<ClassNos>("ClassNos").base<ClassBaseAnimation>();
}

#include "level/ClassSliderCompleteLeft.h"

#include "engine/core/Reflection.h"

void ClassSliderCompleteLeft::start() {
    ClassBaseGameObject::start();
    timerStart = -10;
    speedMove = 0.9f;
}

engine::Vec3 ClassSliderCompleteLeft::getPointOutOfScreen() {
    // Mirrors the right panel, so the panel waits just beyond the left edge on any screen.
    engine::Vec3 p = transform().position();
    return {-(worldScreenSize.x + widthInWorld() * 0.5f), p.y, p.z};
}

void ClassSliderCompleteLeft::registerType(engine::Registry& registry) {
    registry.add<ClassSliderCompleteLeft>("ClassSliderCompleteLeft")
        .base<ClassSliderCompleteRight>();
}

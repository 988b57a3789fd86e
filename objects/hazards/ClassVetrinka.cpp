/*
 * Steps a streak along local x at a random speed drawn in start, reading direction and limit from
 * the fan on every update; if the fan is gone, the streak ends.
 */
#include "objects/hazards/ClassVetrinka.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "objects/gadgets/ClassFan.h"

void ClassVetrinka::start() {
    ClassBaseGameObject::start();
    speed = world().random().range(0.2f, 0.3f);
}

void ClassVetrinka::update() {
    ClassBaseGameObject::update();
    if (isPause)
        return;
    ClassFan* owner = fan.get();
    if (!owner) {
        isLive = false;
        return;
    }
    if (owner->isStart || isStartAlpha0) {
        engine::Vec3 p = transform().localPosition();
        // With cours above 0 the streak moves left, which is why testOutScreen then checks for x
        // at or below the limit.
        transform().setLocalPosition({p.x - speed * owner->cours, p.y, 0});
        testOutScreen();
    }
    if (!owner->isStart && !isStartAlpha0) {
        // Never cleared again: it keeps the fade from being restarted and the streak drifting
        // while the fan is off.
        isStartAlpha0 = true;
        startAlphaTo0(true, kFadeStep);
    }
}

bool ClassVetrinka::testOutScreen() {
    ClassFan* owner = fan.get();
    if (owner) {
        float x = transform().localPosition().x;
        if ((owner->cours > 0 && x <= owner->xVetrinkaDestroy) ||
            (owner->cours <= 0 && x >= owner->xVetrinkaDestroy))
            isLive = false;
    }
    return !isLive;
}

void ClassVetrinka::registerType(engine::Registry& registry) {
    registry.add<ClassVetrinka>("ClassVetrinka").base<ClassBaseGameObject>();
}

/*
 * Passes the end of a ray's animation on to its burst, after the base has stopped it. A burst
 * already gone is skipped, and boomFinish itself ignores repeats.
 */
#include "objects/ClassBoomRay.h"

#include "engine/core/Reflection.h"
#include "objects/ClassBoom.h"

void ClassBoomRay::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    if (ClassBoom* boom = myBoom.get())
        boom->boomFinish();
}

void ClassBoomRay::registerType(engine::Registry& registry) {
    registry.add<ClassBoomRay>("ClassBoomRay")
        .base<ClassBaseAnimation>()
        .field("myBoom", &ClassBoomRay::myBoom);
}

/*
 * Passes the burst on to the ray that boomRay refers to, and does nothing when there is none.
 */
#include "objects/ClassPartGo.h"

#include "engine/core/Reflection.h"
#include "objects/ClassBoom.h"
#include "objects/ClassBoomRay.h"

void ClassPartGo::setMyBoom(ClassBoom* myBoom) {
    if (ClassBoomRay* ray = boomRay.get())
        ray->myBoom = myBoom;
}

void ClassPartGo::registerType(engine::Registry& registry) {
    registry.add<ClassPartGo>("ClassPartGo").field("boomRay", &ClassPartGo::boomRay);
}

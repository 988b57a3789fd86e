/*
 * Lists started objects in ArrMyObject and moves them away and back around the photo. The two
 * steps belong in pairs, since the second uses the position stored by the first; run alone, it
 * would send an object to (0, 0).
 */
#include "core/ClassMyObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

LiveList<ClassMyObject> ClassMyObject::ArrMyObject;

void ClassMyObject::start() {
    // The base may deactivate the object here; it joins the list all the same.
    ClassBaseObject::start();
    ArrMyObject.add(this);
}

void ClassMyObject::destroy() {
    ArrMyObject.remove(this);
}

void ClassMyObject::actionBeforCreateBackground() {
    isActiveInStart = gameObject().activeSelf();
    engine::Vec3 p = transform().localPosition();
    startPosBeforCreateBackground = {p.x, p.y};
    transform().setLocalPosition({0, 9999, 0});
}

void ClassMyObject::actionAfterCreateBackground() {
    if (isActiveInStart)
        transform().setLocalPosition(
            {startPosBeforCreateBackground.x, startPosBeforCreateBackground.y, 0});
}

void ClassMyObject::ActionBeforCreateBackground() {
    // items() returns a copy, so an override may add or remove list entries during the walk.
    for (ClassMyObject* o : ArrMyObject.items())
        o->actionBeforCreateBackground();
}

void ClassMyObject::ActionAfterCreateBackground() {
    for (ClassMyObject* o : ArrMyObject.items())
        o->actionAfterCreateBackground();
}

void ClassMyObject::registerType(engine::Registry& registry) {
    registry.add<ClassMyObject>("ClassMyObject").base<ClassBaseObject>();
}

/*
 * Switches its object off at start when a hiding flag matches the build. awake first offers the
 * object's own world to adoptGameWorld, so gameWorld() can be used from then on.
 */
#include "core/ClassBaseObject.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ClassBaseObject::awake() {
    adoptGameWorld(world());
}

void ClassBaseObject::start() {
    // Just one of the two edition flags is read: a kids build ignores isHideIfRegular, a regular
    // build ignores isHideIfKids.
    bool hideForEdition = ClassFlags::IsKids ? isHideIfKids : isHideIfRegular;
    if (hideForEdition)
        gameObject().setActive(false);
    if (ClassFlags::IsEasyLevels && isHideForEasy)
        gameObject().setActive(false);
}

void ClassBaseObject::registerType(engine::Registry& registry) {
    registry.add<ClassBaseObject>("ClassBaseObject")
        .field("isHideIfKids", &ClassBaseObject::isHideIfKids)
        .field("isHideIfRegular", &ClassBaseObject::isHideIfRegular)
        .field("isHideForEasy", &ClassBaseObject::isHideForEasy);
}

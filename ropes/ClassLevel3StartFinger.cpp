/*
 * Counts tagged entries and, at the set number, activates the object of tutNext and clears isLive,
 * which makes later entries return at once.
 */
#include "ropes/ClassLevel3StartFinger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "ropes/ClassTutForLevel2.h"

void ClassLevel3StartFinger::onTriggerEnter(engine::Collider2D& other) {
    if (!isLive || !other.gameObject().compareTag(TAG_EGG))
        return;
    // Entries are counted, not distinct objects: one that leaves and comes back counts twice.
    if (++n < kEntriesToShow)
        return;
    if (ClassTutForLevel2* next = tutNext.get())
        next->gameObject().setActive(true);
    isLive = false;
}

void ClassLevel3StartFinger::registerType(engine::Registry& registry) {
    registry.add<ClassLevel3StartFinger>("ClassLevel3StartFinger")
        .base<ClassBaseGameObject>()
        .field("n", &ClassLevel3StartFinger::n)
        .field("tutNext", &ClassLevel3StartFinger::tutNext);
}

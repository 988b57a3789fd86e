/*
 * Passes a hint chain on by one link and then goes dead.
 */
#include "ropes/ClassTutForLevel2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ClassTutForLevel2::onTriggerEnter(engine::Collider2D&) {
    // Colliders entering after the first are ignored, because showNextAndEnd() clears isLive.
    if (isLive)
        showNextAndEnd();
}

void ClassTutForLevel2::showNextAndEnd() {
    if (ClassTutForLevel2* next = tutNext.get())
        next->gameObject().setActive(true);
    isLive = false;
}

void ClassTutForLevel2::registerType(engine::Registry& registry) {
    registry.add<ClassTutForLevel2>("ClassTutForLevel2")
        .base<ClassBaseGameObject>()
        .field("tutNext", &ClassTutForLevel2::tutNext);
}

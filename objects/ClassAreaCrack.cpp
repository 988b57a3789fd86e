/*
 * Weakens a breakable object that enters the trigger, then clears isLive so that later entries do
 * nothing. Objects that are not breakable, or not the chosen one, leave the area unspent.
 */
#include "objects/ClassAreaCrack.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "objects/ClassDestroyObjects.h"
#include "objects/LevelBodyOf.h"

void ClassAreaCrack::start() {
    ClassBaseGameObject::start();
    // Decided once: if the named object disappears later, the area does not start acting on
    // others.
    if (objectCrack)
        isForAll = false;
}

void ClassAreaCrack::onTriggerEnter(engine::Collider2D& other) {
    if (!isLive)
        return; // it acts once, though it stays until the end of the frame
    auto* breakable = dynamic_cast<ClassDestroyObjects*>(levelBodyOf(other));
    if (!breakable || (!isForAll && &breakable->gameObject() != objectCrack.get()))
        return;
    // The crack may halve the threshold itself before the division. With kToDestroy 4, a threshold
    // of 100 becomes 50 and then 12.5.
    breakable->setCrackFromCollision(nullptr, 0);
    if (kToDestroy > 0)
        breakable->impactToDestroy /= kToDestroy;
    else
        engine::log::warn("ClassAreaCrack on '" + gameObject().name() +
                          "': kToDestroy must be above 0; the threshold stays");
    isLive = false;
}

void ClassAreaCrack::registerType(engine::Registry& registry) {
    registry.add<ClassAreaCrack>("ClassAreaCrack")
        .base<ClassBaseGameObject>()
        .field("objectCrack", &ClassAreaCrack::objectCrack)
        .field("kToDestroy", &ClassAreaCrack::kToDestroy);
}

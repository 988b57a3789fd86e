/*
 * Weakens breakable objects each time they enter the trigger. It keeps no state of its own, so the
 * effect of repeated entries builds up in the object's threshold.
 */
#include "objects/ClassAreaCrackComponent.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "objects/ClassDestroyObjects.h"
#include "objects/LevelBodyOf.h"

void ClassAreaCrackComponent::onTriggerEnter(engine::Collider2D& other) {
    auto* breakable = dynamic_cast<ClassDestroyObjects*>(levelBodyOf(other));
    if (!breakable)
        return;
    const engine::GameObject* o = &breakable->gameObject();
    // The first reference switches the filter on; while it is empty, the other two are not looked
    // at.
    if (objectCrack1 && o != objectCrack1.get() && o != objectCrack2.get() &&
        o != objectCrack3.get())
        return;
    // The crack halves the threshold at most once, but the factor applies on every entry. With 0.5
    // and a crack picture set, 100 falls to 25 on the first entry and to 12.5 on the second.
    breakable->setCrackFromCollision(nullptr, 0);
    if (kToDestroy > 0)
        breakable->impactToDestroy *= kToDestroy;
    else // 0 would make it never break by a collision, a negative factor likewise
        engine::log::warn("ClassAreaCrackComponent on '" + gameObject().name() +
                          "': kToDestroy must be above 0; the threshold stays");
}

void ClassAreaCrackComponent::registerType(engine::Registry& registry) {
    registry.add<ClassAreaCrackComponent>("ClassAreaCrackComponent")
        .field("objectCrack1", &ClassAreaCrackComponent::objectCrack1)
        .field("objectCrack2", &ClassAreaCrackComponent::objectCrack2)
        .field("objectCrack3", &ClassAreaCrackComponent::objectCrack3)
        .field("kToDestroy", &ClassAreaCrackComponent::kToDestroy);
}

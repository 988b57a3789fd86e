#include "objects/ClassAreaCrackComponent.h"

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
    if (objectCrack1 && o != objectCrack1.get() && o != objectCrack2.get() &&
        o != objectCrack3.get())
        return;
    breakable->setCrackFromCollision(nullptr, 0);
    breakable->impactToDestroy *= kToDestroy;
}

void ClassAreaCrackComponent::registerType(engine::Registry& registry) {
    registry.add<ClassAreaCrackComponent>("ClassAreaCrackComponent")
        .field("objectCrack1", &ClassAreaCrackComponent::objectCrack1)
        .field("objectCrack2", &ClassAreaCrackComponent::objectCrack2)
        .field("objectCrack3", &ClassAreaCrackComponent::objectCrack3)
        .field("kToDestroy", &ClassAreaCrackComponent::kToDestroy);
}

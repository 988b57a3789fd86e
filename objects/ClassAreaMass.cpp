#include "objects/ClassAreaMass.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"

void ClassAreaMass::fixedUpdate() {
    engine::Collider2D* first = gameObject().getComponent<engine::Collider2D>();
    if (isInTrigger && !isChangeMass && first) {
        oldDensity = first->density();
        first->setDensity(oldDensity * k_ToDetsity);
        isChangeMass = true;
        isReturnMass = false;
        engine::log::info("изменяем массу");
    }
    if (!isInTrigger && !isReturnMass && first) {
        first->setDensity(oldDensity);
        isChangeMass = false;
        isReturnMass = true;
        engine::log::info("возвращаем массу");
    }
    isInTrigger = false;
}

void ClassAreaMass::onTriggerStay(engine::Collider2D& other) {
    if (!tagObjectTrigger.empty() && other.gameObject().compareTag(tagObjectTrigger))
        isInTrigger = true;
}

void ClassAreaMass::registerType(engine::Registry& registry) {
    registry.add<ClassAreaMass>("ClassAreaMass")
        .field("tagObjectTrigger", &ClassAreaMass::tagObjectTrigger)
        .field("k_ToDetsity", &ClassAreaMass::k_ToDetsity);
}

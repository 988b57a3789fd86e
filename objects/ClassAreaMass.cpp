/*
 * Switches a collider between its own density and a multiplied one. onTriggerStay raises
 * isInTrigger during a physics step, and the next fixedUpdate reads and clears it, so the flag
 * must be raised anew on each step for the extra weight to last. isChangeMass and isReturnMass let
 * each switch happen once per visit.
 */
#include "objects/ClassAreaMass.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"

void ClassAreaMass::fixedUpdate() {
    engine::Collider2D* first = gameObject().getComponent<engine::Collider2D>();
    if (isInTrigger && !isChangeMass && first) {
        float heavier = first->density() * k_ToDetsity;
        if (!std::isfinite(heavier) || heavier < 0) {
            // The physics engine refuses a negative density outright (it would stop the game).
            if (!isFactorRefused)
                engine::log::warn("ClassAreaMass on '" + gameObject().name() +
                                  "': k_ToDetsity must not be negative; the mass stays");
            isFactorRefused = true;
            isInTrigger = false;
            return;
        }
        // The old density is saved before the change: with a factor of 3, a density of 2 becomes 6
        // and later returns to 2.
        oldDensity = first->density();
        first->setDensity(heavier);
        isChangeMass = true;
        isReturnMass = false;
        engine::log::info("изменяем массу");
    }
    // isReturnMass starts as true, so the initial oldDensity of 0 is not written before a first
    // change.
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

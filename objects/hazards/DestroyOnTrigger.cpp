/*
 * Tells the game rules about a piggy or acorn entering the trigger, then destroys the entering
 * object whatever it is.
 */
#include "objects/hazards/DestroyOnTrigger.h"

#include "core/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"

void DestroyOnTrigger::onTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (auto* piggy = object.getComponent<ClassPiggy>()) {
        // A piggy already dying is not sent through startDie twice.
        if (!piggy->isDieStart)
            piggy->startDie();
    } else if (auto* acorn = object.getComponent<ClassAcorn>()) {
        // A flying acorn is removed without counting as lost.
        if (!acorn->isFlying)
            if (LevelState* level = LevelState::running())
                level->acornLose();
    }
    world().destroy(&object);
}

void DestroyOnTrigger::registerType(engine::Registry& registry) {
    registry.add<DestroyOnTrigger>("DestroyOnTrigger");
}

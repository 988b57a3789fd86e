/*
 * Collects all the faults in one pass instead of stopping at the first, and only reads the world.
 * A scene with neither piggy nor acorn yields two sentences.
 */
#include "level/LevelRequirements.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"

std::vector<std::string> levelRequirementFaults(const engine::World& world) {
    std::vector<std::string> faults;
    std::vector<ClassPiggy*> piggies = world.findObjectsOfType<ClassPiggy>();
    if (piggies.empty())
        faults.push_back("the level has no piggy (no active object with ClassPiggy; is the "
                         "prefab Prefabs/Piggy complete?): it can never be won");
    // Runs zero times when there is no piggy, and the acorn check is still reached. Body and
    // collider are tested separately, so one piggy can add two faults, each with its name to tell
    // several apart.
    for (ClassPiggy* piggy : piggies) {
        const engine::GameObject& o = piggy->gameObject();
        if (!o.getComponent<engine::Rigidbody2D>())
            faults.push_back("the piggy '" + o.name() + "' has no Rigidbody2D (its body)");
        if (!o.getComponent<engine::Collider2D>())
            faults.push_back("the piggy '" + o.name() + "' has no collider (its body's shape)");
    }
    if (world.findObjectsOfType<ClassAcorn>().empty())
        faults.push_back("the level has no acorn (no active object with ClassAcorn): it can never "
                         "be won");
    return faults;
}

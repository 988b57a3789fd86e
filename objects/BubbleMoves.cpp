/*
 * Walks the list of dynamic objects and turns each pressable bubble into one world point; a bubble
 * whose trigger is gone or disabled gives none, so the result may be empty.
 */
#include "objects/BubbleMoves.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "objects/ClassPuzyr.h"

std::vector<engine::Vec2> bubbleTapMoves() {
    std::vector<engine::Vec2> moves;
    for (ClassDynamicObjects* o : ClassDynamicObjects::ArrDynamicObjClass.items()) {
        auto* bubble = dynamic_cast<ClassPuzyr*>(o);
        if (!bubble || bubble->hasBurst() || !bubble->gameObject().activeInHierarchy())
            continue;
        engine::CircleCollider2D* area = bubble->mouseReactTrigger.get();
        if (!area || !area->enabled())
            continue;
        moves.push_back(area->worldCenter());
    }
    return moves;
}

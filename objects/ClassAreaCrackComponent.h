#pragma once
// A lasting trigger that cracks every breakable object entering it (only objectCrack1..3 when
// objectCrack1 is set) and multiplies that object's destruction threshold by kToDestroy, again
// on every entry.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
} // namespace engine

class ClassAreaCrackComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectCrack1;
    engine::Ref<engine::GameObject> objectCrack2;
    engine::Ref<engine::GameObject> objectCrack3;
    float kToDestroy = 1;

    void onTriggerEnter(engine::Collider2D& other) override;

    static void registerType(engine::Registry& registry);
};

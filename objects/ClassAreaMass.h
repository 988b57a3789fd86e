#pragma once
// A body that grows heavier while an object with the tag tagObjectTrigger stands in its
// trigger: the density of its first collider is multiplied by k_ToDetsity, and put back on the
// physics step after the last such object has left. The body needs auto mass for its mass to
// follow the density.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassAreaMass : public engine::Behaviour {
public:
    std::string tagObjectTrigger;
    float k_ToDetsity = 1;

    void fixedUpdate() override;
    void onTriggerStay(engine::Collider2D& other) override;

    bool isMassChanged() const { return isChangeMass; }

    static void registerType(engine::Registry& registry);

private:
    bool isInTrigger = false;
    bool isChangeMass = false;
    bool isReturnMass = true;
    float oldDensity = 0;
    bool isFactorRefused = false; // a negative factor was refused (and reported once)
};

#pragma once
// The root of the game's scene behaviours: hides its object in the editions it does not belong
// to and when easy levels are on.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassBaseObject : public engine::Behaviour {
public:
    bool isHideIfKids = false;
    bool isHideIfRegular = false;
    bool isHideForEasy = false;

    void awake() override;
    // Deactivates the object when its edition flags say so; the caller's start goes on.
    void start() override;

    static void registerType(engine::Registry& registry);
};

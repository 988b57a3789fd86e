#pragma once
// Marks a kinematic end stop of a moving platform; the platform reads its isVisible flag to decide
// whether a contact with it sounds.

#include "core/ClassBaseGameObject.h"

class ClassPlatformLimit : public ClassBaseGameObject {
public:
    static void registerType(engine::Registry& registry);
};

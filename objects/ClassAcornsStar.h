#pragma once
// A small spinning star decoration: turns 1.5 degrees every frame.

#include "core/ClassBaseGameObject.h"

class ClassAcornsStar : public ClassBaseGameObject {
public:
    static constexpr float kDegreesPerFrame = 1.5f;

    void update() override;

    static void registerType(engine::Registry& registry);
};

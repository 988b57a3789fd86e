#pragma once
// A decoration that drifts left across the selector, 0.02 world units a physics step, and
// re-enters from the right once past the left edge. Never removed as out of screen.

#include "core/ClassBaseGameObject.h"

class ClassObjInSelector : public ClassBaseGameObject {
public:
    float xMax = 0;
    float speed = 0.02f;

    void start() override;
    void fixedUpdate() override;
    bool testOutScreen() override { return false; }

    static void registerType(engine::Registry& registry);
};

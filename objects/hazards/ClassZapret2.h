#pragma once
// A hint that fades away at the first press anywhere in the level.

#include "core/ClassBaseGameObject.h"

class ClassZapret2 : public ClassBaseGameObject {
public:
    static constexpr float kFadeStep = 0.1f;

    void start() override;
    void destroy() override;
    void clickWas(engine::Object* sender);

    static void registerType(engine::Registry& registry);
};

#pragma once
// A wind streak made by a running fan as its child: it drifts across the wind area towards the
// fan's xVetrinkaDestroy and ends there; when the fan stops it fades out once, still drifting.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

class ClassFan;

class ClassVetrinka : public ClassBaseGameObject {
public:
    static constexpr float kFadeStep = 0.06f;

    float speed = 0;
    engine::Ref<ClassFan> fan;

    void start() override;
    void update() override;
    bool testOutScreen() override;

    bool isFading() const { return isStartAlpha0; }
    static void registerType(engine::Registry& registry);

private:
    bool isStartAlpha0 = false;
};

#pragma once
// The animation of one burst ray; its end (a clip event calling stopAnimate) ends the burst.

#include "core/ClassBaseAnimation.h"
#include "engine/core/Ref.h"

class ClassBoom;

class ClassBoomRay : public ClassBaseAnimation {
public:
    engine::Ref<ClassBoom> myBoom;

    void stopAnimate() override;

    static void registerType(engine::Registry& registry);
};

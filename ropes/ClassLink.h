#pragma once
// One link of a rope: a sprite without a collider. During the background photo it only
// switches its renderer off and on again, instead of stepping out of view.

#include "core/bodies/ClassDynamicObjects.h"

class ClassLink : public ClassDynamicObjects {
public:
    void actionBeforCreateBackground() override;
    void actionAfterCreateBackground() override;

    static void registerType(engine::Registry& registry);
};

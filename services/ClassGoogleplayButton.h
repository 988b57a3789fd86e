#pragma once
// The store badge of the Android store: hidden on an iPhone. Its click is bound in the scene.

#include "core/ui/ClassBaseButton.h"

class ClassGoogleplayButton : public ClassBaseButton {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};

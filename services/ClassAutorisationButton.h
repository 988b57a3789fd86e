#pragma once
// A button usable only while the player is signed in to the game service: every frame its
// interactable state follows the sign-in. What a press does is bound in the scene.

#include "core/ui/ClassBaseButton.h"

class ClassAutorisationButton : public ClassBaseButton {
public:
    void update() override;

    static void registerType(engine::Registry& registry);
};

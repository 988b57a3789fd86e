#pragma once
// A plain button of the social dialog; what it does is bound in the scene.

#include "core/ui/ClassBaseButton.h"

class ClassSocialButton : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};

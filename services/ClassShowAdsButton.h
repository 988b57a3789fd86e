#pragma once
// The advertisement button: it checks every 151 frames whether it can be offered, plays its
// attention animation while it can, and grants the rewarded skip when clicked.

#include "core/ui/ClassBaseButton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

class ClassShowAdsButton : public ClassBaseButton {
public:
    void start() override;
    void update() override;
    void onClick() override;
    void testAdvertisement();

    static void registerType(engine::Registry& registry);

private:
    bool isAminExists = false;
    engine::Ref<engine::Animator> animator;
    int timer = 0;
};

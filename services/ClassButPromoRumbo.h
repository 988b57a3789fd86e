#pragma once
// A promotion button of the promotion dialog: shows the store badge of this platform, and a
// click reports "CLICK_GLT2" from its place and opens the promoted game's store page.

#include "core/ui/ClassBaseButton.h"

class ClassButPromoRumbo : public ClassBaseButton {
public:
    engine::Ref<engine::GameObject> butAndroid, butiOs;

    void start() override;
    void onClick() override;
    void clickPromo();

    static void registerType(engine::Registry& registry);
};

#pragma once
// The promotion dialog: once at rest it hands the place of the more-games click to its three
// promotion buttons; closing it posts "CLICK_CLOSE_CLIDER_PROMO" so the level HUD and the
// selector show their buttons again.

#include <string>

#include "core/ui/ClassBaseMenuSlider.h"

class ClassSliderPromo : public ClassBaseMenuSlider {
public:
    inline static const std::string CLICK_CLOSE_CLIDER_PROMO = "CLICK_CLOSE_CLIDER_PROMO";

    engine::Ref<engine::GameObject> but_glt, but_rumbo, but_rumbo2;

    void waitABit() override;
    void clickClose() override;

    static void registerType(engine::Registry& registry);
};

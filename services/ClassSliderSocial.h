#pragma once
// The main menu's social dialog (the resource "sliderSocial"): a plain slide-in dialog whose
// buttons lead to the maker's pages, rating and sharing.

#include "core/ui/ClassBaseMenuSlider.h"

class ClassSliderSocial : public ClassBaseMenuSlider {
public:
    static void registerType(engine::Registry& registry);
};

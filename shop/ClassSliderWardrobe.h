#pragma once
// The wardrobe page: known while it lives, and the click sound of its icons.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

class ClassIconSliderWardrobe;

class ClassSliderWardrobe : public engine::Behaviour {
public:
    static engine::Ref<ClassSliderWardrobe> SliderWardrobe;

    void start() override;
    void onDestroy() override;

    // A tap on an icon plays the icon sound, unless the page was dragged during the touch.
    static void clickIconWardrobe(ClassIconSliderWardrobe* iconConts);

    static void registerType(engine::Registry& registry);
};

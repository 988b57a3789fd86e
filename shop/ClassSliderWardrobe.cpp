/*
 * Keeps a static reference to the live page and lets ClassShopScroll's drag flag decide whether an
 * icon click is heard.
 */
#include "shop/ClassSliderWardrobe.h"

#include "core/ClassSound.h"
#include "engine/core/Reflection.h"
#include "shop/ClassShopScroll.h"

engine::Ref<ClassSliderWardrobe> ClassSliderWardrobe::SliderWardrobe;

namespace {
constexpr float kIconVolume = 0.8f;
}

void ClassSliderWardrobe::start() {
    SliderWardrobe = this;
}

void ClassSliderWardrobe::onDestroy() {
    // Only the instance still held clears the reference, so a page started later keeps its own.
    if (SliderWardrobe.get() == this)
        SliderWardrobe.reset();
}

void ClassSliderWardrobe::clickIconWardrobe(ClassIconSliderWardrobe*) {
    if (!ClassShopScroll::IsWasMove)
        ClassSound::Play("Sounds/Menus/clickIcon", kIconVolume, false);
}

void ClassSliderWardrobe::registerType(engine::Registry& registry) {
    registry.add<ClassSliderWardrobe>("ClassSliderWardrobe");
}

#pragma once
// The clear-progress dialog: its OK wipes the level progress, counters, coins and owned
// costumes (the worn costume and the settings stay) and opens the selector.

#include "core/ui/ClassBaseMenuSlider.h"

class ClassSliderClearProgress : public ClassBaseMenuSlider {
public:
    void clickOk();
    // The keys clickOk writes, without opening the selector.
    static void clearSavedProgress();

    static void registerType(engine::Registry& registry);
};

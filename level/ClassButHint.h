#pragma once
// The HUD's hint button: shows the level's proven solution as a ghost (LevelHint). It costs
// the price in data/settings/hint.json, taken from the coins; it is free in the kids edition
// and after three losses of the level in a row (HintCharge). With too few coins the yes/no
// dialog says so and nothing is taken. Each use sends "CLICK_HINT_N" (or "CLICK_HINT_FREE_N")
// from the button's place.

#include <string>

#include "core/ui/ClassBaseButton.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

class ClassButHint : public ClassBaseButton {
public:
    inline static const std::string TEXT_NOT_ENOUGH = "Not enough\n money.";

    engine::Ref<engine::UIText> textPrice; // the price, or empty when the hint is free

    void start() override;
    void onClick() override;

    static void registerType(engine::Registry& registry);
};

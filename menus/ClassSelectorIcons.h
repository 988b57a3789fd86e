#pragma once
// Makes the selector's level icons from one prefab: one icon per level, named "icon<N>". The
// first icons sit at the `lead` positions; the rest follow a repeating path (one period's
// positions, shifted by `period` for each next period). It runs when it wakes, before the
// scroll and the icons start.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Registry;
}

class ClassSelectorIcons : public engine::Behaviour {
public:
    std::string iconPrefab = "Prefabs/Selector/IconLevel";
    int count = 0; // 0: every level of the game
    std::vector<engine::Vec2> lead;
    std::vector<engine::Vec2> path;
    engine::Vec2 period{0, 0};

    void awake() override;

    // Where the icon of level `number` (from 1) sits.
    engine::Vec2 positionOf(int number) const;

    static void registerType(engine::Registry& registry);
};

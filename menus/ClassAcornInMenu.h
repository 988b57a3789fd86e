#pragma once
// The main menu's decorative acorn: it hangs where it is built (its body kinematic) and drops
// 19 physics steps after the menu opens. It never counts as leaving the screen.

#include "core/bodies/ClassDynamicObjects.h"
#include "engine/core/Routine.h"

class ClassAcornInMenu : public ClassDynamicObjects {
public:
    static constexpr int kDropSteps = 19;

    engine::Vec2 startPos{};

    void start() override;
    bool testOutScreen() override;

    bool hasDropped() const { return dropped_; }

    static void registerType(engine::Registry& registry);

private:
    engine::Routine dropLater();
    bool dropped_ = false;
};

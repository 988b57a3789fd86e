#pragma once
// The in-level button that opens the promotion panel by hand.

#include "core/ui/ClassBaseButton.h"

class ClassPlayFreeInLevel;

class ClassButTK : public ClassBaseButton {
public:
    engine::Ref<ClassPlayFreeInLevel> slider;

    void onClick() override;
    void OnClickTK();

    static void registerType(engine::Registry& registry);
};

#pragma once
// A plain game button (click sound and pressed flag) used for restart buttons.

#include "core/ui/ClassBaseButton.h"

class ClassButtonReset : public ClassBaseButton {
public:
    static void registerType(engine::Registry& registry);
};

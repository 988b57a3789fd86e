#pragma once
// The store badge of the iPhone store: shown only on an iPhone. Its click is bound in the scene.

#include "core/ui/ClassBaseButton.h"

class ClassAppstoreButton : public ClassBaseButton {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};

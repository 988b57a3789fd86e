#pragma once
// A piece of the level background: it stays in view for the background photo and is destroyed
// afterwards, since the photo shows it from then on.

#include "core/ClassMyObject.h"

class ClassBackgroundType : public ClassMyObject {
public:
    void actionBeforCreateBackground() override;
    void actionAfterCreateBackground() override;

    static void registerType(engine::Registry& registry);
};

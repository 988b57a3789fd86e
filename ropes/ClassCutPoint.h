#pragma once
// The blade tip at the far end of the newest cut-trail piece: it flattens a little every frame.

#include "core/ClassBaseGameObject.h"

class ClassCutPoint : public ClassBaseGameObject {
public:
    float i = 1;
    float step = 0.1f;

    void update() override;

    static void registerType(engine::Registry& registry);
};

#pragma once
// The stroke of a cut-trail piece: it thins out a little every frame and, when gone, removes
// its piece.

#include "core/ClassBaseGameObject.h"

class ClassLine : public ClassBaseGameObject {
public:
    float i = 1;
    float step = 0.06f;

    void update() override;

    static void registerType(engine::Registry& registry);
};

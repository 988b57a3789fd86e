#pragma once
// The capture object: placed in a level scene, two physics steps after it starts it photographs
// the prepared background once, at (camera size / 3.15) times the screen's pixels, and shows
// the photo on itself, on the top of the first sorting layer. Afterwards the background pieces are
// gone and the rocks are only their colliders.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Routine.h"

class HiResScreenShots : public ClassBaseGameObject {
public:
    void start() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Routine shot();
};

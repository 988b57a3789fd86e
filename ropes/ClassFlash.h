#pragma once
// The pulsing highlight of a rope anchor that is offered as a rope's second end: its sprite's
// alpha swings between about 0.28 and 1 in steps of 0.08 a frame until it is stopped.

#include "core/ClassBaseGameObject.h"

class ClassFlash : public ClassBaseGameObject {
public:
    void startFlash();
    // Stops the pulse, leaves the sprite opaque white and deactivates the flash object.
    void stopFlash();
    bool isFlashing() const { return isStartFlash; }

    void update() override;

    static void registerType(engine::Registry& registry);

private:
    // The flash may be told to stop before its own start found `render`.
    engine::SpriteRenderer* sprite() const;

    bool isStartFlash = false;
    float stepAlpha = 0;
    float curAlpha = 0;
    float minAlpha = 0;
};

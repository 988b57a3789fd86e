/*
 * Moves an alpha value up and down by a fixed step on each update while the flash is on.
 * startFlash sets the range, the step and the starting value, and stopFlash ends the swing and
 * hides the object.
 */
#include "ropes/ClassFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kMinAlpha = 0.2f;
constexpr float kStepAlpha = 0.08f;
} // namespace

void ClassFlash::startFlash() {
    // A repeated start keeps a running pulse where it is, instead of throwing it back to the low
    // end.
    if (!isStartFlash) {
        minAlpha = kMinAlpha;
        stepAlpha = kStepAlpha;
        curAlpha = kMinAlpha;
    }
    isStartFlash = true;
}

void ClassFlash::stopFlash() {
    isStartFlash = false;
    if (engine::SpriteRenderer* r = sprite())
        r->color = engine::Color::white();
    gameObject().setActive(false);
}

void ClassFlash::update() {
    ClassBaseGameObject::update();
    if (!isStartFlash)
        return;
    curAlpha += stepAlpha;
    // The step that reaches a limit is not drawn: it just turns the direction, and the sprite
    // keeps the alpha of the frame before.
    if (curAlpha <= minAlpha || curAlpha >= 1.0f) {
        stepAlpha = -stepAlpha;
        return;
    }
    if (engine::SpriteRenderer* r = sprite())
        r->color.a = curAlpha;
}

engine::SpriteRenderer* ClassFlash::sprite() const {
    if (engine::SpriteRenderer* r = render.get())
        return r;
    return gameObject().getComponent<engine::SpriteRenderer>();
}

void ClassFlash::registerType(engine::Registry& registry) {
    registry.add<ClassFlash>("ClassFlash")
        .base<ClassBaseGameObject>()
        .method("startFlash", &ClassFlash::startFlash)
        .method("stopFlash", &ClassFlash::stopFlash);
}

/*
 * Starts invisible and fades in after a delay; iconSelected() starts the fade out. The last
 * picture started is the one published in PicBoom.
 */
#include "objects/ClassPicBoom.h"

#include "engine/core/Reflection.h"

namespace {
constexpr float kShowDelay = 1.0f;
constexpr float kFadeInStep = 0.05f;
constexpr float kFadeOutStep = 0.1f;
} // namespace

engine::Ref<ClassPicBoom> ClassPicBoom::PicBoom;

void ClassPicBoom::start() {
    ClassBaseGameObject::start();
    PicBoom = this;
    setAlpha(0);
    // Called by name, so the string must match the method registered below.
    invoke("startA", kShowDelay);
}

void ClassPicBoom::startA() {
    startAlphaFrom0To(1, kFadeInStep);
}

void ClassPicBoom::iconSelected() {
    startAlphaTo0(true, kFadeOutStep);
}

void ClassPicBoom::destroy() {
    // An older picture must not clear the reference once a newer one has taken it over.
    if (PicBoom.get() == this)
        PicBoom = nullptr;
    ClassBaseGameObject::destroy();
}

void ClassPicBoom::registerType(engine::Registry& registry) {
    registry.add<ClassPicBoom>("ClassPicBoom")
        .base<ClassBaseGameObject>()
        .method("startA", &ClassPicBoom::startA)
        .method("iconSelected", &ClassPicBoom::iconSelected);
}

/*
 * Prepares a burst in advance and plays it later. createParts must come first: it builds the rays
 * as children and hides the object, and startBoom then places and shows it. Showing it leads to
 * start, which fades the flash in; the end of that fade starts the fade out. boomFinish removes
 * the whole burst, rays included.
 */
#include "objects/ClassBoom.h"

#include "core/LevelState.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "objects/ClassPartGo.h"

void ClassBoom::start() {
    ClassBaseGameObject::start();
    if (!gameObject().getComponent<engine::AudioSource>())
        gameObject().addComponent<engine::AudioSource>();
    startAlphaFrom0To(kFlashAlpha, kFlashInStep);
}

void ClassBoom::endActionAlphaFrom0To() {
    startAlphaTo0(false, kFlashOutStep);
}

void ClassBoom::createParts(int density) {
    const engine::GameObject* tmpl =
        prefabPartGo.empty() ? nullptr : world().resources().prefab(prefabPartGo);
    if (!tmpl)
        engine::log::warn("ClassBoom: no ray at '" + prefabPartGo + "'");
    // With no template the loop is skipped, but the burst is still hidden and can be started
    // without rays.
    for (int i = 0; tmpl && i < density; ++i) {
        engine::GameObject* ray = world().instantiate(*tmpl, {0, 0, 0}, 0, &gameObject());
        if (ClassPartGo* part = ray->getComponent<ClassPartGo>())
            part->setMyBoom(this);
        // Whole-number division sets the spacing: 60 rays stand 6 degrees apart, from 0 to 354,
        // while 7 rays stand 51 apart with a last gap of 54.
        ray->transform().setLocalRotation(static_cast<float>(i * (360 / density)));
        float s = world().random().range(kMinRayScale, kMaxRayScale);
        ray->transform().setLocalScale({s, s, 1});
    }
    gameObject().setActive(false);
}

void ClassBoom::startBoom(engine::GameObject* parent, engine::Vec3 pos) {
    parentObj = parent;
    transform().setPosition(pos);
    if (LevelState* level = LevelState::running())
        level->resetTimeWaitLose();
    // Set before the burst is shown, because boomFinish ignores calls until this is true.
    isBoomWas = true;
    gameObject().setActive(true);
    if (!gameObject().getComponentInChildren<ClassPartGo>())
        invoke("boomFinish", kFinishWithoutRays); // no ray will end it
}

void ClassBoom::boomFinish() {
    // Several rays may report their end; the first clears the flag and the rest do nothing.
    if (!isBoomWas)
        return;
    isBoomWas = false;
    world().destroy(&gameObject());
}

void ClassBoom::registerType(engine::Registry& registry) {
    registry.add<ClassBoom>("ClassBoom")
        .base<ClassBaseGameObject>()
        .field("prefabPartGo", &ClassBoom::prefabPartGo)
        .field("parentObj", &ClassBoom::parentObj)
        .method("boomFinish", &ClassBoom::boomFinish);
}

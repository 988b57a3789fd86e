/*
 * Runs one acorn of the menu game from its first frame to one of two ends, missed or caught. The
 * start works out the exit height and builds the burst as a child; after that each frame checks
 * the fall, while a tap freezes the acorn and hands it to the shrink routine. Both ends share the
 * latch isStartDestroy: whichever sets it first blocks the other, so the generator in parentObj is
 * told about an acorn once. With no generator the acorn destroys itself.
 */
#include "menus/ClassPhisAcornInMenu.h"

#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "menus/ClassAcornsGenerateMenu.h"

namespace {
constexpr int kBurstParts = 50;
constexpr float kBurstScale = 0.8f;
constexpr float kTakeVolume = 0.4f;
} // namespace

void ClassPhisAcornInMenu::start() {
    // Without a main camera worldScreenSize keeps its zero, and the acorn then counts as missed
    // below world height 0.
    if (engine::Camera* camera = world().mainCamera()) {
        const engine::ScreenSize& s = world().screen();
        // Screen pixels run top-down: a quarter screen below the bottom edge is height * 1.25.
        int quarter = s.height / 4;
        engine::Vec2 p = camera->screenToWorld(
            {static_cast<float>(s.width), static_cast<float>(s.height + quarter)});
        worldScreenSize = {p.x, p.y, 0};
    }
    if (blow.empty())
        return;
    // The burst gets its parts now and rides along as a child, so a tap only has to start it.
    if (engine::GameObject* burst = world().instantiate(blow, &gameObject())) {
        burst->transform().setLocalPosition({0, 0, 0});
        burst->transform().setLocalScale({kBurstScale, kBurstScale, 0});
        burst->sendMessage("createParts", kBurstParts);
        objBoom = burst;
    }
}

void ClassPhisAcornInMenu::update() {
    if (isStartDestroy)
        return;
    if (transform().position().y < worldScreenSize.y) {
        isStartDestroy = true;
        if (ClassAcornsGenerateMenu* generator = parentObj.get())
            generator->removeAcornIfOut(&gameObject());
        else
            world().destroy(&gameObject());
    }
}

bool ClassPhisAcornInMenu::onPointerDown() {
    if (LevelState::IsGamePlayPause || isStartDestroy)
        return false;
    if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
        body->setConstraints(true, true, false);
        body->setVelocity({0, 0});
    }
    ClassSound::Play(SOUND_TAKE, kTakeVolume, false);
    isStartDestroy = true;
    if (engine::GameObject* burst = objBoom.get()) {
        // The burst moves to the acorn's parent before the shrinking starts; as a child it would
        // shrink too and go when the acorn is destroyed.
        burst->transform().setParent(transform().parent(), true);
        burst->transform().setPosition(transform().position());
        burst->sendMessage("startBoom");
    }
    startRoutine(shrink());
    return true;
}

// Takes 0.05 off x and y each physics step, about 20 steps from scale 1, and reports the catch
// only at the end. Only x is tested, so x decides when the acorn is gone.
engine::Routine ClassPhisAcornInMenu::shrink() {
    for (;;) {
        co_await engine::nextFixedStep();
        engine::Vec3 s = transform().localScale();
        s.x -= kShrinkStep;
        s.y -= kShrinkStep;
        transform().setLocalScale(s);
        if (s.x <= 0)
            break;
    }
    if (ClassAcornsGenerateMenu* generator = parentObj.get())
        generator->acornTaken(&gameObject());
    else
        world().destroy(&gameObject());
}

void ClassPhisAcornInMenu::registerType(engine::Registry& registry) {
    registry.add<ClassPhisAcornInMenu>("ClassPhisAcornInMenu")
        .field("blow", &ClassPhisAcornInMenu::blow);
}

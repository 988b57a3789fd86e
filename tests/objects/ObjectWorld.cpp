/*
 * Builds and tears down the world the object tests run in, places ready-made objects in it and
 * moves its time forward. SetUp resets the shared statics, fills the registry, makes the world
 * from it and the save folder, installs the engine systems, publishes the world through
 * setGameWorld, and then adds the camera and the level controller before running one frame. The
 * helpers need that world, so they work only between SetUp and TearDown.
 */
#include "ObjectWorld.h"

#include "app/GameTypes.h"

#include <random>

#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "core/SpineTypes.h"
#include "core/bodies/ClassStaticObjects.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/BackgroundTypes.h"
#include "level/ClassLevelController.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"
#include "objects/ObjectTypes.h"
#include "ropes/RopeTypes.h"

namespace objects_test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// These values and the bus callbacks outlive a world, so without the reset one test would see the
// acorn counts and listeners of another. It runs before and after each test.
void resetStatics() {
    ClassLevelController::IsGamePlayPause = false;
    ClassAcorn::CountAcornsOnLevel = 0;
    ClassAcorn::CountAcornsEatedOnLevelForAchi = 0;
    ClassAcorn::MakeAchiByName = nullptr;
    NotificationCenter::getI().clearCallbacks();
}

} // namespace

void ObjectWorld::SetUp() {
    save_ = std::make_unique<TestSaveFolder>("objects");
    resetStatics();

    // The world is built on this registry, so the registry has to outlive it: TearDown drops the
    // world and leaves the registry to the fixture's destructor.
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    world = makeGameTestWorld(*registry, *save_);
    engine::installPhysics(*world);
    engine::installRenderBasics(*world);
    engine::installUiSystem(*world);
    engine::installTweens(*world);
    engine::installAnimation(*world);
    engine::installAudio(*world, false);
    // Set before the level controller is created, so game code that asks for the current world
    // finds this one.
    setGameWorld(world.get());

    engine::GameObject* camera = world->createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition({0, 0, -10});
    // This is half the visible height; at 1280 x 720 the half width is 4.275 * 1280 / 720 = 7.6.
    camera->addComponent<engine::Camera>()->orthographicSize = 4.275f;
    controller_ = world->createObject("levelController")->addComponent<ClassLevelController>();
    frames(1);
}

void ObjectWorld::TearDown() {
    // The world goes first, while the global pointer and the save folder are still there for
    // objects being destroyed. The statics are reset last, which also wipes whatever that
    // destruction changed in them.
    world.reset();
    setGameWorld(nullptr);
    save_.reset();
    resetStatics();
}

ClassPiggy& ObjectWorld::piggy(engine::Vec2 at) {
    engine::GameObject* o = world->instantiate("Prefabs/Piggy");
    EXPECT_NE(o, nullptr);
    o->transform().setPosition({at.x, at.y, 0});
    // Without gravity the piggy stays where it was put; a test that wants it to fall sets the
    // scale back to 1.
    o->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    return *o->getComponent<ClassPiggy>();
}

ClassAcorn& ObjectWorld::acorn(engine::Vec2 at) {
    engine::GameObject* o = world->createObject("acorn");
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<engine::SpriteRenderer>()->setSprite("Sprites/Objects/acorn");
    return *o->addComponent<ClassAcorn>();
}

void ObjectWorld::spikes(engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* o = world->createObject("spikes");
    o->setTag(ClassPiggy::TAG_SHIP);
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    // The size is the full extent around `at`: a height of 0.3 at y -1.2 covers -1.35 to -1.05.
    o->addComponent<engine::BoxCollider2D>()->setSize(size);
    o->addComponent<ClassStaticObjects>();
}

void ObjectWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world->input().beginFrame();
        world->frame(kFrame);
    }
}

// Counts fixed steps, not frames: a frame need not contain a fixed step, so frames run until the
// world's own counter has moved on by `count`.
void ObjectWorld::physicsSteps(int count) {
    uint64_t target = world->time().fixedStepCount + static_cast<uint64_t>(count);
    while (world->time().fixedStepCount < target)
        frames(1);
}

} // namespace objects_test

/*
 * Builds and tears down the worlds in which the background tests run. The game classes keep shared
 * state in statics that outlive a world, so that state is cleared before a test, after it and
 * whenever makeWorld() replaces the world. A test calls makeWorld() first, then adds a camera,
 * rocks and balls, and moves time on with frames() or physicsSteps(). References returned by the
 * add methods belong to the current world and end with it.
 */
#include "BackgroundWorld.h"

#include "app/GameTypes.h"

#include <filesystem>

#include "core/ClassMyObject.h"
#include "core/GameWorld.h"
#include "core/SpineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "level/BackgroundTypes.h"
#include "level/ClassFonLevel.h"
#include "level/ClassLevelController.h"
#include "level/ClassPelena.h"
#include "level/TestMesh.h"

namespace backgrounds_test {

namespace {

// Drops pointers and list entries without destroying what they refer to, so callers get rid of the
// world first.
void resetStatics() {
    TestMesh::isStart = false;
    ClassLevelController::NumLevel = 0;
    ClassFonLevel::FonLevel = nullptr;
    ClassPelena::m_Instance = nullptr;
    ClassMyObject::ArrMyObject.clear();
}

} // namespace

void BackgroundWorld::SetUp() {
    resetStatics();
}

void BackgroundWorld::TearDown() {
    // The world goes before the statics are cleared, so anything its objects' destructors leave
    // there is wiped as well.
    world.reset();
    setGameWorld(nullptr);
    resetStatics();
}

engine::World& BackgroundWorld::makeWorld(const WorldOptions& options) {
    // A fresh world is a fresh program: the old one goes without running any game hooks.
    world.reset();
    setGameWorld(nullptr);
    resetStatics();
    // Replaced only once the old world is gone, because that world was built from the old
    // registry.
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    world = std::make_unique<engine::World>(*registry);
    world->screen() = {options.width, options.height};
    world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    engine::installRenderBasics(*world);
    if (options.physics)
        engine::installPhysics(*world);
    if (options.audio)
        engine::installAudio(*world, false);
    // Stays off even with a renderer installed: tests that want a picture ask the RenderSystem for
    // one.
    world->renderEnabled = false;
    if (options.render) {
        // A device that cannot be made fails the test but still returns a world, one without a
        // RenderSystem.
        std::string error;
        auto device = engine::RenderDevice::createOffscreen(options.width, options.height, error);
        EXPECT_TRUE(device) << error;
        if (device)
            world->addSystem<engine::RenderSystem>(device);
    }
    // Set after the chosen systems are installed and before the caller adds objects.
    setGameWorld(world.get());
    return *world;
}

// orthographicSize is half the height of the view, so 4.275 shows 8.55 units from bottom to top.
engine::Camera& BackgroundWorld::addCamera(float orthographicSize, engine::Vec2 at) {
    engine::GameObject* object = world->createObject("Main Camera");
    object->setTag("MainCamera");
    object->transform().setPosition({at.x, at.y, -10});
    auto* camera = object->addComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    return *camera;
}

TestMesh& BackgroundWorld::addRock(const std::string& name, const std::vector<engine::Vec2>& points,
                                   bool withBody) {
    // The order matters to TestMesh: when it is added, the body, if asked for, and the collider
    // with its points are already there.
    engine::GameObject* object = world->createObject(name);
    if (withBody)
        object->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    object->addComponent<engine::EdgeCollider2D>()->setPoints(points);
    return *object->addComponent<TestMesh>();
}

engine::GameObject& BackgroundWorld::addBall(engine::Vec2 at) {
    engine::GameObject* object = world->createObject("ball");
    object->transform().setPosition({at.x, at.y, 0});
    object->addComponent<engine::Rigidbody2D>();
    object->addComponent<engine::CircleCollider2D>()->setRadius(0.2f);
    return *object;
}

void BackgroundWorld::frames(int count) {
    for (int i = 0; i < count; ++i)
        world->frame(1.0f / 60.0f);
}

// Counts fixed physics steps, not frames, since a frame need not contain one. The target is
// relative to the steps already made. The guard ends a world without stepping physics instead of
// looping forever, but its ASSERT leaves just this method, not the calling test.
void BackgroundWorld::physicsSteps(int count) {
    uint64_t target = world->time().fixedStepCount + static_cast<uint64_t>(count);
    for (int guard = 0; world->time().fixedStepCount < target; ++guard) {
        ASSERT_LT(guard, 100000) << "physics does not step";
        world->frame(1.0f / 60.0f);
    }
}

} // namespace backgrounds_test

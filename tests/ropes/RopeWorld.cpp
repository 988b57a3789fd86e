/*
 * Builds a fresh game world without rendering or sound output for a test and plays it one frame at
 * a time with a scripted pointer. Call makeWorld() first, because the other helpers use the world
 * and the main camera it creates. The pointer helpers and frames() all end in frame(), which
 * advances the world by a fixed step and then notes new sound effects. Waits for physics count
 * fixed steps instead of frames. Statics shared by the game classes are reset around each test,
 * because they outlive a world.
 */
#include "RopeWorld.h"

#include "app/GameTypes.h"

#include <algorithm>
#include <filesystem>

#include "core/ClassSound.h"
#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/SpineTypes.h"
#include "core/bodies/ClassControllerMouseObjects.h"
#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/ClassLevelController.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassCutLine.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/RopeTypes.h"

namespace ropes_test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void resetStatics() {
    ClassLevelController::NumLevel = 0;
    ClassLevelController::IsGamePlayPause = false;
    ClassMouseSelectedObjects::IsAnySelected = false;
    ClassCutLine::lastPoint = nullptr;
    ClassDyrka::RadiusDyrka = 3.6f;
    NotificationCenter::getI().clearCallbacks();
}

// Posts "EVENT_MOUSE_DOWN" in its frame step when the pointer went down, as the level
// controller does after the engine has delivered the press to the object under the pointer.
class PressPoster : public engine::Behaviour {
public:
    void update() override {
        if (world().input().pointer().pressed)
            NotificationCenter::getI().postNotification(ClassLevelController::EVENT_MOUSE_DOWN,
                                                        this);
    }
};

} // namespace

void RopeWorld::SetUp() {
    resetStatics();
}

void RopeWorld::TearDown() {
    // The world is destroyed while the global pointer still leads to it, then the pointer is
    // cleared so that it can't dangle. The statics come last, so whatever the dying objects write
    // to them is wiped too.
    world.reset();
    setGameWorld(nullptr);
    resetStatics();
}

engine::World& RopeWorld::makeWorld() {
    // A test may call this repeatedly, as loops over cases do. The old world goes before its
    // registry is replaced, because it was built on that registry. The statics are not reset here,
    // so they carry over between worlds of one test.
    world.reset();
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    world = std::make_unique<engine::World>(*registry);
    world->renderEnabled = false;
    world->screen() = {1280, 720};
    world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    engine::installRenderBasics(*world);
    engine::installUiSystem(*world);
    engine::installPhysics(*world);
    engine::installAudio(*world, false);
    setGameWorld(world.get());

    engine::GameObject* camera = world->createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->orthographicSize = 5;
    sounds.clear();
    seenSounds_.clear();
    return *world;
}

ClassRopeObject& RopeWorld::anchor(const std::string& prefab, engine::Vec2 at) {
    engine::GameObject* o = world->instantiate(prefab);
    EXPECT_NE(o, nullptr) << prefab;
    o->transform().setPosition({at.x, at.y, 0});
    return *o->getComponent<ClassRopeObject>();
}

ClassRopeObject& RopeWorld::anchor(engine::Vec2 at, engine::RigidbodyType2D type,
                                   float gravityScale) {
    // Starts from the peg prefab and overrides only its body. With the default gravity scale of 0
    // even a dynamic anchor hangs still; pass 1 to let it fall.
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", at);
    auto* body = a.gameObject().getComponent<engine::Rigidbody2D>();
    body->setBodyType(type);
    body->setGravityScale(gravityScale);
    return a;
}

ClassControlRopes& RopeWorld::controller() {
    engine::GameObject* o = world->createObject("controlRopes");
    o->addComponent<ClassControllerMouseObjects>();
    return *o->addComponent<ClassControlRopes>();
}

void RopeWorld::addPressPoster() {
    world->createObject("levelController")->addComponent<PressPoster>();
}

void RopeWorld::frame() {
    world->frame(kFrame);
    recordSounds();
}

// Looks through the world's objects for sound effects not met before, so each one is counted once
// however many frames it lives. An effect created and removed within a single frame is not
// noticed.
void RopeWorld::recordSounds() {
    for (auto& o : world->objects()) {
        auto* effect = o->getComponent<ClassSound>();
        if (!effect || std::any_of(seenSounds_.begin(), seenSounds_.end(),
                                   [&](const engine::Ref<ClassSound>& s) { return s == effect; }))
            continue;
        seenSounds_.emplace_back(effect);
        engine::AudioSource* source = effect->audioSours.get();
        auto clip = source ? source->clip() : nullptr;
        // An effect without a source or clip still gets an entry, an empty path, so the list keeps
        // one entry per effect.
        sounds.push_back(clip ? clip->path : "");
    }
}

int RopeWorld::soundCount(const std::string& path) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
}

// The camera shows 10 world units over 720 pixels, or 72 pixels a unit, so (1, 0) lies 72 pixels
// right of the screen's centre.
static engine::Vec2 toScreen(engine::World& world, engine::Vec2 at) {
    return world.mainCamera()->worldToScreen(at);
}

void RopeWorld::press(engine::Vec2 at) {
    // The input frame is begun before the pointer change, and frame() does not begin another, so
    // the world sees the press in the frame that follows.
    world->input().beginFrame();
    world->input().pointerDown(toScreen(*world, at));
    frame();
}

void RopeWorld::moveTo(engine::Vec2 at) {
    world->input().beginFrame();
    world->input().pointerMove(toScreen(*world, at));
    frame();
}

void RopeWorld::release(engine::Vec2 at) {
    world->input().beginFrame();
    world->input().pointerUp(toScreen(*world, at));
    frame();
}

void RopeWorld::dragTo(engine::Vec2 at) {
    // The count is taken before the move, so a physics step run by the move's own frame is enough
    // and the loop may not run at all.
    uint64_t before = world->time().fixedStepCount;
    moveTo(at);
    while (world->time().fixedStepCount == before)
        frames(1);
}

void RopeWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world->input().beginFrame();
        frame();
    }
}

void RopeWorld::physicsSteps(int count) {
    // A frame may run no physics step or several, so this waits for a total and can end slightly
    // past it.
    uint64_t target = world->time().fixedStepCount + static_cast<uint64_t>(count);
    while (world->time().fixedStepCount < target)
        frames(1);
}

std::vector<ClassRope*> RopeWorld::ropes() const {
    // The result is a snapshot of raw pointers: fetch it again after running frames in which a
    // rope may be removed.
    return ClassRope::ArrRopes.items();
}

} // namespace ropes_test

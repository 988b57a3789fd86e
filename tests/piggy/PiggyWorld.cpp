/*
 * Builds and drives the engine world in which the piggy tests run. A test calls makeWorld() first,
 * since the object helpers and the frame stepping all use the world it creates, then builds a
 * piggy and hangs costume pieces under its egg holder. Time moves only through frames(), which
 * physicsSteps() also uses, so a run advances by fixed steps and not by the clock. Setup and
 * teardown reset the state that outlives a single test.
 */
#include "PiggyWorld.h"

#include "app/GameTypes.h"

#include <random>

#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "core/SpineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "objects/ClassEggShapka.h"
#include "objects/ClassPiggyAnimation.h"
#include "objects/ObjectTypes.h"
#include "objects/PiggyTypes.h"
#include "ropes/RopeTypes.h"

namespace piggy_test {

namespace {
// Sixty frames make one second of world time, so frames(30) is half a second.
constexpr float kFrame = 1.0f / 60.0f;

// The children of "egg" that the piggy's clips move, and the piece clips shown on them.
const char* const kEggChildren[] = {"glaza", "rot",  "rotO",     "rotD",     "nos",
                                    "uhoL",  "uhoR", "varezhka", "varezhkaL"};

// The prefab's child names differ from the clip names for these three pieces. Other names pass
// through unchanged: glaza is already a child, while hatFrames matches none and partObject()
// creates it.
std::string childOfClip(const std::string& clip) {
    if (clip == "nosFrames")
        return "nos";
    if (clip == "varezhkaFrames")
        return "varezhka";
    if (clip == "varezhkaFramesL")
        return "varezhkaL";
    return clip;
}
} // namespace

// The shapka counter and the notification callbacks are shared by the whole process, so they are
// cleared here as well as in TearDown, whatever ran before.
void PiggyWorld::SetUp() {
    save_ = std::make_unique<TestSaveFolder>("piggy");
    ClassEggShapka::Ii = 0;
    NotificationCenter::getI().clearCallbacks();
}

// The world goes first, while its registry and save folder still exist. The game's raw pointer to
// it is then cleared so that it does not dangle.
void PiggyWorld::TearDown() {
    world.reset();
    setGameWorld(nullptr);
    save_.reset();
    ClassEggShapka::Ii = 0;
    NotificationCenter::getI().clearCallbacks();
}

// May be called repeatedly in one test. The old world is destroyed before the registry it was
// built from, and references to its objects become invalid.
engine::World& PiggyWorld::makeWorld() {
    world.reset();
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    world = makeGameTestWorld(*registry, *save_);
    engine::installRenderBasics(*world);
    engine::installPhysics(*world);
    engine::installTweens(*world);
    engine::installAnimation(*world);
    engine::installUiSystem(*world);
    engine::installAudio(*world, false);
    setGameWorld(world.get());
    return *world;
}

// Adds no piggy behaviour; piggy() does that afterwards and then links the animator, which is null
// when withAnimator is false.
engine::GameObject& PiggyWorld::piggyObject(bool withAnimator) {
    engine::GameObject* o = world->createObject("piggy");
    auto* body = o->addComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    engine::GameObject* egg = world->createObject("egg");
    egg->transform().setParent(&o->transform(), false);
    for (const char* name : kEggChildren) {
        engine::GameObject* child = world->createObject(name);
        child->transform().setParent(&egg->transform(), false);
        child->addComponent<engine::SpriteRenderer>();
    }
    if (withAnimator) // after the children it moves, so its first state finds them
        o->addComponent<engine::Animator>()->setController("Anim/Piggy/piggy");
    return *o;
}

// Needs an egg child on the piggy. The clip nosFrames reuses the existing nos child, while telo
// has none there and gets a new object.
engine::GameObject& PiggyWorld::partObject(engine::GameObject& piggy, const std::string& clip) {
    engine::GameObject* holder = piggy.findChild("egg");
    engine::GameObject* o = holder->findChild(childOfClip(clip));
    if (!o) {
        o = world->createObject(clip);
        o->transform().setParent(&holder->transform(), false);
    }
    if (!o->getComponent<engine::SpriteRenderer>())
        o->addComponent<engine::SpriteRenderer>();
    o->addComponent<engine::Animator>()->setController("Anim/Piggy/Parts/" + clip);
    return *o;
}

void PiggyWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world->input().beginFrame();
        world->frame(kFrame);
    }
}

// Counts from the steps already done. Whole frames are run, so the total can pass the target if
// one frame holds several fixed steps.
void PiggyWorld::physicsSteps(int count) {
    uint64_t target = world->time().fixedStepCount + static_cast<uint64_t>(count);
    while (world->time().fixedStepCount < target)
        frames(1);
}

// Returns 0 without an underscore, which no real frame uses as they start at 1. Text after the
// last underscore must begin with a number, or stoi throws.
int PiggyWorld::shownFrame(const engine::GameObject& piece) {
    const std::string& path = piece.getComponent<engine::SpriteRenderer>()->sprite();
    size_t underscore = path.rfind('_');
    return underscore == std::string::npos ? 0 : std::stoi(path.substr(underscore + 1));
}

void PiggyWorld::wear(const std::string& costume) {
    Prefs::setString("NAME_WARDROBE", costume);
}

} // namespace piggy_test

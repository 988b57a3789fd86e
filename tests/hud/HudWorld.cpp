/*
 * Supplies the fixture and the event recorder for the HUD tests. SetUp makes the save folder,
 * makeWorld builds a world on that folder with a camera and the chosen systems, and the frame
 * helpers advance it. Calling makeWorld again replaces the world but keeps the save, which stands
 * for a new launch. The recorder registers with the shared notification center and withdraws when
 * it goes out of scope.
 */
#include "HudWorld.h"

#include "app/GameTypes.h"

#include <random>

#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "core/SpineTypes.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/HudTypes.h"
#include "services/ClassVexoAds.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderYesNo.h"
#include "support/GameStatics.h"

namespace hud_test {

// The center is given the listener's address, so each listener is allocated separately and stays
// in place while the vector grows. Its out pointer leads to this recorder's own events list.
BusRecorder::BusRecorder(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto listener = std::make_unique<Listener>();
        listener->name = name;
        listener->out = &events;
        NotificationCenter::getI().addCallback(name, {listener.get(), &Listener::on});
        listeners_.push_back(std::move(listener));
    }
}

// Withdraws the callbacks before the listeners are freed, or the center would keep pointers to
// dead objects. Name and target must match those used when registering.
BusRecorder::~BusRecorder() {
    for (auto& l : listeners_)
        NotificationCenter::getI().removeCallback(l->name, {l.get(), &Listener::on});
}

namespace {

// Besides flags and counters, this drops the remembered level menu and coins, so the next test
// does not start with the menu or balance of the one before.
void resetGameStatics() {
    resetClassFlags();
    ClassLevelController::NumLevel = 0;
    ClassLevelController::IsGamePlayPause = false;
    ClassSliderCompleteLevel::CountInterlevelHeppened = 0;
    ClassBaseButton::IsMouseDown = false;
    ClassShopScroll::IsLockMove = false;
    ClassVexoAds::IsWasVexoAd = false;
    ClassLevelMenu::m_Instance.reset();
    ClassCoins::forget();
    NotificationCenter::getI().clearCallbacks();
}

} // namespace

void HudWorld::SetUp() {
    save_ = std::make_unique<TestSaveFolder>("hud");
    resetGameStatics();
}

void HudWorld::TearDown() {
    // The world was built with the save folder, so it is destroyed while that folder still exists.
    world.reset();
    setGameWorld(nullptr);
    save_.reset();
    resetGameStatics();
}

engine::World& HudWorld::makeWorld(bool audio, bool physics) {
    world.reset();
    // The menu belonged to the world just destroyed; dropping it here lets the next Instance()
    // call start afresh in the new world.
    ClassLevelMenu::m_Instance.reset();
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    world = makeGameTestWorld(*registry, *save_);
    engine::installRenderBasics(*world);
    if (physics)
        engine::installPhysics(*world);
    engine::installTweens(*world);
    engine::installAnimation(*world);
    engine::installUiSystem(*world);
    if (audio)
        engine::installAudio(*world, false);
    setGameWorld(world.get());
    // No scene is loaded yet, so the main camera has to be created and tagged by hand.
    engine::GameObject* camera = world->createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    return *world;
}

void HudWorld::useGameScenes() {
    ASSERT_TRUE(world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json"));
}

void HudWorld::frames(int count) {
    for (int i = 0; i < count; ++i)
        world->frame(1.0f / 60.0f);
}

void HudWorld::physicsSteps(int count) {
    uint64_t target = world->time().fixedStepCount + static_cast<uint64_t>(count);
    // A time scale of 0, as set by an open pause dialog, would keep the counter still for good;
    // the guard turns that into a test failure.
    for (int guard = 0; world->time().fixedStepCount < target; ++guard) {
        ASSERT_LT(guard, 100000) << "physics does not step (time scale 0?)";
        world->frame(1.0f / 60.0f);
    }
}

} // namespace hud_test

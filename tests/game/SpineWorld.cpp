/*
 * Builds and dismantles the world that a test of this fixture runs in. SetUp creates the save
 * folder first, because makeWorld passes that folder's store to the world it builds. A test then
 * calls makeWorld, may call useTestScenes to give that world its scene list, and moves time on
 * with frames or physicsSteps. The game's statics are reset both before and after a test, so
 * values left by one test do not reach the next.
 */
#include "SpineWorld.h"

#include "app/GameTypes.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "core/SpineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/ClassLevelController.h"
#include "level/ClassScores.h"
#include "level/ClassSliderCompleteLevel.h"
#include "menus/AutoFade.h"
#include "objects/ClassAcorn.h"
#include "objects/ObjectTypes.h"
#include "ropes/RopeTypes.h"
#include "services/ClassPlayFreeInLevel.h"
#include "support/GameStatics.h"

namespace spine_test {

namespace {

// Every game static these tests touch, as it is when the program starts.
void resetGameStatics() {
    resetClassFlags();
    ClassLevelController::NumLevel = 0;
    ClassLevelController::IsGamePlayPause = false;
    ClassLevelController::isMouseDown = false;
    ClassLevelController::TimeWaitLose = 0;
    ClassScores::Scores = 1000;
    ClassScores::isStopScore = false;
    ClassAcorn::CountAcornsOnLevel = 0;
    ClassSliderCompleteLevel::CountInterlevelHeppened = 0;
    ClassPlayFreeInLevel::IsAutoPromoWasInThisSession = false;
    ClassPlayFreeInLevel::IsPromoActive = false;
    AutoFade::NameLastLevel = "Menu";
    AutoFade::NumLastLevel = 1;
    NotificationCenter::getI().clearCallbacks();
}

} // namespace

void SpineWorld::SetUp() {
    save_ = std::make_unique<TestSaveFolder>("spine");
    resetGameStatics();
}

void SpineWorld::TearDown() {
    // The world holds a pointer to the store inside save_, so it has to be destroyed before the
    // save folder. The accessor is cleared next, as it would otherwise still point at the
    // destroyed world.
    world.reset();
    setGameWorld(nullptr);
    save_.reset();
    resetGameStatics();
}

engine::World& SpineWorld::makeWorld(const WorldOptions& options) {
    // The old world was built on the current registry, so it goes before that registry is
    // replaced.
    world.reset();
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    world = std::make_unique<engine::World>(*registry);
    world->renderEnabled = false;
    world->screen() = {options.width, options.height};
    // The store belongs to save_, which lives from SetUp to TearDown. A second makeWorld in one
    // test therefore gets the same store, which is how a test can imitate a restart.
    world->setPreferences(&save_->store());
    world->resources().addRoot(std::filesystem::path(TRUFFLO_TEST_DATA) / "spine" / "resources");
    world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    engine::installRenderBasics(*world);
    if (options.physics)
        engine::installPhysics(*world);
    engine::installTweens(*world);
    engine::installAnimation(*world);
    engine::installUiSystem(*world);
    if (options.audio)
        engine::installAudio(*world, false);
    setGameWorld(world.get());
    return *world;
}

void SpineWorld::useTestScenes() {
    // With "Startup" at index 0, the scene "Level_n" lands at index n, and the five named scenes
    // take 80 to 84. Changing the order would break that match between index and level number.
    std::vector<std::string> names{"Startup"};
    for (int n = 1; n <= 79; ++n)
        names.push_back("Level_" + std::to_string(n));
    for (const char* named : {"Menu", "Selector", "Shop", "Loading", "Alternative"})
        names.push_back(named);
    world->scenes().setNames(names);
    world->scenes().setSceneFolder(std::filesystem::path(TRUFFLO_TEST_DATA) / "spine" / "scenes");
}

void SpineWorld::frames(int count) {
    for (int i = 0; i < count; ++i)
        world->frame(1.0f / 60.0f);
}

void SpineWorld::physicsSteps(int count) {
    uint64_t target = world->time().fixedStepCount + static_cast<uint64_t>(count);
    // The loop watches the step counter and assumes no fixed number of steps per frame, so it may
    // end past the target if one frame runs several. The guard ends a wait that makes no progress.
    // ASSERT_LT returns from this helper alone, and the calling test carries on.
    for (int guard = 0; world->time().fixedStepCount < target; ++guard) {
        ASSERT_LT(guard, 100000) << "physics does not step (time scale 0?)";
        world->frame(1.0f / 60.0f);
    }
}

} // namespace spine_test

/*
 * Builds and drives a complete game world, with rendering off, for the menu tests. SetUp makes a
 * temporary save folder and resets the statics; the test then calls makeWorld, which joins
 * registry, scenes, resources and engine systems, and moves time on with frames or the pointer
 * helpers. TearDown takes the world away first, then resets the statics, then drops the folder.
 * The pointer helpers need a loaded scene with a main camera.
 */
#include "MenuWorld.h"

#include "app/GameTypes.h"

#include <fstream>
#include <random>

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
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortKey.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "level/ClassLevelController.h"
#include "menus/AutoFade.h"
#include "menus/ClassButStoryNext.h"
#include "menus/ClassPiggy2.h"
#include "menus/ClassStory.h"
#include "menus/MenuTypes.h"
#include "objects/ClassAcorn.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameService.h"
#include "services/ClassLinks.h"
#include "services/ServiceTypes.h"
#include "support/GameStatics.h"

namespace menus_test {

namespace {

// Statics outlive a world, so this runs both before and after a test, each time while the save
// folder exists.
void resetGameStatics() {
    resetClassFlags();
    ClassLevelController::IsGamePlayPause = false;
    ClassBaseButton::IsMouseDown = false;
    ClassAcorn::CountAcornsEatedOnLevelForAchi = 0;
    ClassLinks::IsIPhonePlayer = false;
    AutoFade::NameLastLevel = "Menu";
    AutoFade::NumLastLevel = 1;
    ClassGameService::IsAvailable = true;
    ClassGameService::resetSession();
    ClassAchievements::reload();
    NotificationCenter::getI().clearCallbacks();
    ClassStory::IsFinish = false;
    ClassButStoryNext::IsBtnPress = false;
    ClassPiggy2::countAnimNo = 0;
}

} // namespace

void MenuWorld::SetUp() {
    save_ = std::make_unique<TestSaveFolder>("menus");
    std::filesystem::create_directories(save_->path() / "scenes");
    resetGameStatics();
}

void MenuWorld::TearDown() {
    // The world was given a pointer to the store inside save_, so it goes first and the folder
    // last.
    world.reset();
    setGameWorld(nullptr);
    resetGameStatics();
    save_.reset();
}

engine::World& MenuWorld::makeWorld(const std::set<int>& levels, bool audio) {
    // The old world was built on the registry and must be gone before that is replaced. A test may
    // call this several times, which is also why the scene copies below overwrite.
    world.reset();
    ClassGameService::resetSession();
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry); // everything the game registers

    const std::filesystem::path scenes = save_->path() / "scenes";
    std::filesystem::path gameScenes = std::filesystem::path(TRUFFLO_DATA_DIR) / "scenes";
    for (const char* name : {"Startup", "Menu", "Selector", "Story"})
        std::filesystem::copy_file(gameScenes / (std::string(name) + ".json"),
                                   scenes / (std::string(name) + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
    // For {1, 2} this writes Level_1.json and Level_2.json, each with an empty object list.
    for (int n : levels)
        std::ofstream(scenes / ("Level_" + std::to_string(n) + ".json")) << R"({"objects": []})";

    world = std::make_unique<engine::World>(*registry);
    world->renderEnabled = false;
    world->screen() = {1280, 720};
    world->setPreferences(&save_->store());
    // The list of scenes is the game's own, while the scene files are read from the temporary
    // folder.
    world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json");
    world->scenes().setSceneFolder(scenes);
    world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    engine::PhysicsSystem& physics = engine::installPhysics(*world);
    // Objects are ranked for picking by the same key that sorts them for drawing.
    physics.pickOrder = [](const engine::GameObject& o) { return engine::renderSortKey(o); };
    engine::installRenderBasics(*world);
    engine::installTweens(*world);
    engine::installAnimation(*world);
    engine::installUiSystem(*world);
    if (audio)
        engine::installAudio(*world, false);
    setGameWorld(world.get());
    return *world;
}

void MenuWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world->input().beginFrame();
        world->frame(1.0f / 60.0f);
    }
}

void MenuWorld::pressAt(engine::Vec2 worldPoint) {
    // The press goes between beginFrame and frame, so that it belongs to the input of the frame
    // about to run.
    world->input().beginFrame();
    world->input().pointerDown(world->mainCamera()->worldToScreen(worldPoint));
    world->frame(1.0f / 60.0f);
}

void MenuWorld::releaseAt(engine::Vec2 worldPoint) {
    world->input().beginFrame();
    world->input().pointerUp(world->mainCamera()->worldToScreen(worldPoint));
    world->frame(1.0f / 60.0f);
}

void MenuWorld::tapAt(engine::Vec2 worldPoint) {
    pressAt(worldPoint);
    releaseAt(worldPoint);
}

void MenuWorld::untilFadeEnds() {
    // The cap, about 3.3 s, keeps a fade that does not end from hanging the test; the caller is
    // not told when it is hit.
    for (int i = 0; i < 200 && AutoFade::Fading(); ++i)
        frames(1);
}

} // namespace menus_test

/*
 * Runs the real game systems one fixed frame at a time over a temporary save file, and turns world
 * positions into pointer input. SetUp() prepares the save and the statics but no world, so a test
 * can write saved values first; makeWorld() or openShop() then builds on them. Each pointer helper
 * uses up one frame, and drags and taps are made from these. The waiting helpers stop after a
 * fixed number of frames without failing, so the check after them has to show whether the wait
 * succeeded.
 */
#include "ShopWorld.h"

#include <cmath>

#include "app/GameTypes.h"
#include "core/ClassCoins.h"
#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIText.h"
#include "level/ClassLevelController.h"
#include "menus/AutoFade.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameService.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderYesNo.h"
#include "shop/ClassSliderYesNoMain.h"
#include "support/GameStatics.h"

namespace shop_test {

namespace {

// A fixed step turns frame counts into time: 60 frames are one second, whatever the speed of the
// machine.
constexpr float kFrame = 1.0f / 60.0f;

// Statics outlive a world, so values and listeners from one test would otherwise reach the next.
// "Menu" and 1 are the way back for a shop that no button opened.
void resetGameStatics() {
    resetClassFlags();
    ClassLevelController::NumLevel = 0;
    ClassLevelController::IsGamePlayPause = false;
    ClassBaseButton::IsMouseDown = false;
    ClassShopScroll::IsWasMove = false;
    ClassShopScroll::IsLockMove = false;
    AutoFade::NameLastLevel = "Menu";
    AutoFade::NumLastLevel = 1;
    // Drops the coins held in memory, so the next read takes them from the save file.
    ClassCoins::forget();
    ClassGameService::IsAvailable = true;
    ClassGameService::resetSession();
    ClassAchievements::reload();
    NotificationCenter::getI().clearCallbacks();
}

} // namespace

void ShopWorld::SetUp() {
    save_ = std::make_unique<TestSaveFolder>("shop");
    resetGameStatics();
}

// The reverse of SetUp(): the world goes first, while its registry and save folder still exist,
// and the folder goes last.
void ShopWorld::TearDown() {
    world.reset();
    setGameWorld(nullptr);
    resetGameStatics();
    save_.reset();
}

engine::World& ShopWorld::makeWorld() {
    // The old world has to go before its registry is replaced below.
    world.reset();
    setGameWorld(nullptr);
    // A restart would read the coins from the file again. The other statics keep their values
    // here, so flags set by a test carry over into the new world.
    ClassCoins::forget();
    registry = std::make_unique<engine::Registry>();
    registerGameTypes(*registry);
    world = makeGameTestWorld(*registry, *save_);
    world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json");
    world->scenes().setSceneFolder(std::filesystem::path(TRUFFLO_DATA_DIR) / "scenes");
    GameSetup setup;
    setup.headless = true;
    setup.pictures = false;
    installGameSystems(*world, setup); // no pictures: no platform to keep
    setGameWorld(world.get());
    return *world;
}

// Uses the current world if there is one. A failed ASSERT leaves just this helper and not the test
// that called it.
void ShopWorld::openShop() {
    if (!world)
        makeWorld();
    ASSERT_TRUE(world->loadSceneNow("Shop"));
    frames(8); // four physics steps out of view, then centred
    ASSERT_TRUE(ClassShopScroll::ShopScroll);
}

void ShopWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world->input().beginFrame();
        world->frame(kFrame);
    }
}

void ShopWorld::untilFadeEnds() {
    // One frame runs first, so a fade that has just been asked for can begin before Fading() is
    // asked.
    frames(1);
    for (int i = 0; i < 200 && AutoFade::Fading(); ++i)
        frames(1);
}

void ShopWorld::untilGlideEnds() {
    for (int i = 0; i < 120 && shop().isGliding(); ++i)
        frames(1);
}

namespace {
// The input takes screen positions. The camera is asked at each call, so the result fits the scene
// that is loaded now.
engine::Vec2 toScreen(engine::World& world, engine::Vec2 p) {
    return world.mainCamera()->worldToScreen(p);
}
} // namespace

void ShopWorld::press(engine::Vec2 p) {
    world->input().beginFrame();
    world->input().pointerDown(toScreen(*world, p));
    world->frame(kFrame);
}

void ShopWorld::moveTo(engine::Vec2 p) {
    world->input().beginFrame();
    world->input().pointerMove(toScreen(*world, p));
    world->frame(kFrame);
}

void ShopWorld::release(engine::Vec2 p) {
    world->input().beginFrame();
    world->input().pointerUp(toScreen(*world, p));
    world->frame(kFrame);
}

// Press and release fall in separate frames, so the game sees the finger down before it goes up.
void ShopWorld::tap(engine::Vec2 p) {
    press(p);
    release(p);
}

// Takes steps + hold + 2 frames, so 10 steps and a hold of 10 make 22. The hold frames repeat the
// last position, which lets the finger's speed fall to nothing before the release.
void ShopWorld::drag(engine::Vec2 from, float step, int steps, int hold) {
    engine::Vec2 p = from;
    press(p);
    for (int i = 0; i < steps; ++i) {
        p.x += step;
        moveTo(p);
    }
    for (int i = 0; i < hold; ++i)
        moveTo(p);
    release(p);
}

ClassShopScroll& ShopWorld::shop() {
    ClassShopScroll* s = ClassShopScroll::ShopScroll.get();
    if (!s)
        throw std::runtime_error("no shop");
    return *s;
}

// Returns the first icon with this number and throws if there is none, so callers need no null
// check.
ClassIconSliderWardrobe& ShopWorld::icon(int numIcon) {
    for (ClassIconSliderWardrobe* i : ClassIconSliderWardrobe::icons())
        if (i->numIcon == numIcon)
            return *i;
    throw std::runtime_error("no icon " + std::to_string(numIcon));
}

engine::Vec2 ShopWorld::worldOf(const engine::GameObject& o) const {
    engine::Vec3 p = o.transform().position();
    return {p.x, p.y};
}

float ShopWorld::iconX(int numIcon) {
    return icon(numIcon).transform().position().x;
}

// The strict comparison keeps the earlier icon on a tie. The result is 0 when the scene has no
// icons, which is not the number of any shop icon.
int ShopWorld::centredIcon() {
    int best = 0;
    float bestX = 1e9f;
    for (ClassIconSliderWardrobe* i : ClassIconSliderWardrobe::icons())
        if (float x = std::fabs(i->transform().position().x); x < bestX) {
            bestX = x;
            best = i->numIcon;
        }
    return best;
}

std::string ShopWorld::sceneName() const {
    return world->activeSceneName();
}

std::string ShopWorld::dialogText() const {
    ClassSliderYesNoMain* main = ClassSliderYesNoMain::SliderYesNoMain.get();
    ClassSliderYesNo* d = main ? main->dialog() : nullptr;
    return d && d->textMain ? d->textMain->text() : "";
}

void ShopWorld::clickDialog(const char* button) {
    ClassSliderYesNoMain* main = ClassSliderYesNoMain::SliderYesNoMain.get();
    ASSERT_NE(main, nullptr);
    // Wait until it has slid in (real time), then tap the button where it is.
    for (int i = 0; i < 120 && !main->dialog()->isStopedInCenterWas; ++i)
        frames(1);
    // Looked up and measured after the slide, because a position taken earlier would no longer be
    // under the button.
    engine::GameObject* b = main->gameObject().findChild(std::string("Canvas/PanelMove/") + button);
    ASSERT_NE(b, nullptr);
    tap(worldOf(*b));
}

void ShopWorld::untilDialogGone() {
    // The reference turns false once the dialog is destroyed. The limit of 150 frames is two and a
    // half seconds.
    for (int i = 0; i < 150 && ClassSliderYesNoMain::SliderYesNoMain; ++i)
        frames(1);
}

} // namespace shop_test

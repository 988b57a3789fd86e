#pragma once
// A world for the shop tests, made as the game makes its own (every system, no pictures), with
// the game's scenes and a save file in a temporary folder. Pointer helpers press and release
// at world positions, as a player's finger would. The game's statics are put back around
// every test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "support/GameTestWorld.h"

namespace engine {
class GameObject;
} // namespace engine

class ClassIconSliderWardrobe;
class ClassShopScroll;

namespace shop_test {

class ShopWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh world over the same save file, as after a restart of the game.
    engine::World& makeWorld();
    // Loads "Shop" at once and runs until the page has placed itself.
    void openShop();
    void frames(int count);
    void untilFadeEnds();
    // Frames until the page's glide has ended (at most two seconds).
    void untilGlideEnds();

    void press(engine::Vec2 worldPos);
    void moveTo(engine::Vec2 worldPos);
    void release(engine::Vec2 worldPos);
    void tap(engine::Vec2 worldPos);
    // Presses at `from`, moves by `step` each frame for `steps` frames, holds still for `hold`
    // frames and releases where it is.
    void drag(engine::Vec2 from, float step, int steps, int hold = 0);

    ClassShopScroll& shop();
    ClassIconSliderWardrobe& icon(int numIcon);
    engine::Vec2 worldOf(const engine::GameObject& o) const;
    // The icon nearest the middle of the screen.
    int centredIcon();
    float iconX(int numIcon);
    std::string sceneName() const;
    // The yes/no dialog's text, or "" when there is none.
    std::string dialogText() const;
    void clickDialog(const char* button); // "butOk" or "butClose"
    void untilDialogGone();

    engine::PreferenceStore& store() { return save_->store(); }

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    std::unique_ptr<TestSaveFolder> save_;
};

} // namespace shop_test

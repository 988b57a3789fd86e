// The keyboard map in a level and in the menus.

#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/core/GameObject.h"
#include "level/ClassLevelController.h"
#include "level/ClassSliderPause.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSliderSettings.h"

namespace {

using Action = KeyboardControl::Action;

template <class T> int countActive(engine::World& w) {
    int n = 0;
    for (auto& o : w.objects())
        if (!o->isTemplate() && o->activeInHierarchy() && o->getComponent<T>())
            ++n;
    return n;
}

GameOptions level(int n) {
    GameOptions o;
    o.level = n;
    return o;
}

GameOptions scene(const std::string& name) {
    GameOptions o;
    o.scene = name;
    return o;
}

constexpr int kSettle = 90; // frames for a level to start or a dialog to slide
} // namespace

TEST(Keyboard, InALevelEscAndPPauseAndResumeAndRRestarts) {
    GameRun run(level(5));
    ASSERT_TRUE(run.ok()) << run.error();
    engine::World& w = run.world();
    run.frames(kSettle);
    ASSERT_EQ(countActive<ClassSliderPause>(w), 0);
    // During play a stray Enter presses nothing (no skip, no leaving the level).
    EXPECT_EQ(run.keys().key(w, SDLK_RETURN), Action::None);

    // Esc opens the pause dialog (through the HUD's pause button), Esc again resumes.
    run.press(SDLK_ESCAPE);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderPause>(w), 1);
    EXPECT_TRUE(ClassLevelController::IsGamePlayPause);
    // While it is up, the keyboard reaches only the dialog's own buttons.
    auto inDialog = KeyboardControl::focusables(w);
    EXPECT_FALSE(inDialog.empty());
    for (engine::GameObject* o : inDialog)
        EXPECT_TRUE(o->getComponentInParent<ClassSliderPause>()) << o->name() << " is outside";
    EXPECT_EQ(run.keys().key(w, SDLK_ESCAPE), Action::Resume);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderPause>(w), 0);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);

    // In the pause dialog Enter presses the default, the play button in the middle: it resumes.
    EXPECT_EQ(run.keys().key(w, SDLK_p), Action::Pause);
    run.frames(kSettle);
    EXPECT_EQ(run.keys().key(w, SDLK_RETURN), Action::Press);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderPause>(w), 0);
    EXPECT_EQ(w.activeSceneName(), "Level_5");

    // P does the same both ways.
    EXPECT_EQ(run.keys().key(w, SDLK_p), Action::Pause);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderPause>(w), 1);
    EXPECT_EQ(run.keys().key(w, SDLK_p), Action::Resume);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderPause>(w), 0);

    // R restarts: the level's scene is made again (an object added to it goes).
    engine::Ref<engine::GameObject> marker = w.createObject("marker");
    run.press(SDLK_r);
    run.frames(2 * kSettle);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(ClassLevelController::LevelController);
    EXPECT_EQ(w.activeSceneName(), "Level_5");
    // Keys the game does not use do nothing.
    EXPECT_EQ(run.keys().key(w, SDLK_F1), Action::None);
}

TEST(Keyboard, InTheMenusEnterPressesTheFocusAndEscClosesAndGoesBack) {
    GameRun run(scene("Menu"));
    ASSERT_TRUE(run.ok()) << run.error();
    engine::World& w = run.world();
    run.frames(kSettle);
    auto all = KeyboardControl::focusables(w);
    ASSERT_GE(all.size(), 4u);

    // The first arrow shows the default button: the one nearest the middle (Play).
    EXPECT_EQ(run.keys().key(w, SDLK_DOWN), Action::Focus);
    ASSERT_TRUE(run.keys().focused());
    EXPECT_EQ(run.keys().focused()->name(), "butPlay");
    // Tab walks the buttons until the settings button; Enter opens its dialog.
    for (size_t i = 0; i < all.size() && run.keys().focused()->name() != "butSettings"; ++i)
        run.press(SDLK_TAB);
    ASSERT_EQ(run.keys().focused()->name(), "butSettings");
    run.press(SDLK_RETURN);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderSettings>(w), 1);
    // Esc closes the dialog; a second Esc on the main menu has nowhere to go back to.
    EXPECT_EQ(run.keys().key(w, SDLK_ESCAPE), Action::CloseDialog);
    run.frames(kSettle);
    EXPECT_EQ(countActive<ClassSliderSettings>(w), 0);
    EXPECT_EQ(run.keys().key(w, SDLK_ESCAPE), Action::None);
    EXPECT_EQ(w.activeSceneName(), "Menu");
    // R and P mean nothing outside a level.
    EXPECT_EQ(run.keys().key(w, SDLK_r), Action::None);
    EXPECT_EQ(run.keys().key(w, SDLK_p), Action::None);
}

TEST(Keyboard, ArrowsWalkTheSelectorIconsAndEscGoesBackToTheMenu) {
    GameRun run(scene("Selector"));
    ASSERT_TRUE(run.ok()) << run.error();
    engine::World& w = run.world();
    run.frames(kSettle);
    run.press(SDLK_RIGHT); // shows the focus
    auto icon = [&] {
        engine::GameObject* f = run.keys().focused();
        return f ? f->getComponent<ClassIconLevel>() : nullptr;
    };
    // Find an icon first (the default may be another button of the screen).
    for (int i = 0; i < 4 && !icon(); ++i)
        run.press(SDLK_DOWN);
    ASSERT_TRUE(icon()) << "no level icon reached";
    // Up follows the path to the next levels, scrolling the list along; down comes back.
    const int first = icon()->numLevel;
    for (int i = 1; i <= 6; ++i) {
        run.press(SDLK_UP);
        ASSERT_TRUE(icon());
        EXPECT_EQ(icon()->numLevel, first + i);
    }
    run.frames(kSettle);
    engine::Vec2 at = KeyboardControl::screenCentre(w, *run.keys().focused());
    EXPECT_GT(at.y, 0) << "the list scrolled the icon into view";
    EXPECT_LT(at.y, w.screen().height);
    run.press(SDLK_DOWN);
    EXPECT_EQ(icon()->numLevel, first + 5);
    // Left and right go to the nearest button that way on the screen.
    engine::Vec2 from = KeyboardControl::screenCentre(w, *run.keys().focused());
    run.press(SDLK_LEFT);
    ASSERT_TRUE(run.keys().focused());
    EXPECT_LT(KeyboardControl::screenCentre(w, *run.keys().focused()).x, from.x);

    run.press(SDLK_ESCAPE);
    run.frames(2 * kSettle);
    EXPECT_EQ(w.activeSceneName(), "Menu");
}

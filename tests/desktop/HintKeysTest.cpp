// The keyboard during the hint's ghost: Esc ends the ghost and opens no pause; other keys do
// nothing (R would restart the copy).

#include <gtest/gtest.h>

#include "GameRun.h"
#include "core/ClassCoins.h"
#include "core/Prefs.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "level/ClassLevelController.h"
#include "level/ClassSliderPause.h"
#include "level/HintSettings.h"
#include "level/LevelHint.h"
#include "menus/AutoFade.h"

namespace {

// Counts objects rather than stopping at the first, so a pause opened twice would show as 2.
// Templates and inactive objects are left out, since neither is a dialog on screen.
int openPauses(engine::World& w) {
    int n = 0;
    for (auto& o : w.objects())
        if (!o->isTemplate() && o->activeInHierarchy() && o->getComponent<ClassSliderPause>())
            ++n;
    return n;
}

TEST(HintKeys, EscEndsTheGhostAndOpensNoPauseOtherKeysDoNothing) {
    GameOptions options;
    options.level = 5;
    GameRun run(options);
    ASSERT_TRUE(run.ok()) << run.error();
    engine::World& w = run.world();
    // The price is read from this world's settings, so the balance can only be set once the game
    // is up; it equals exactly one hint.
    Prefs::setInt(ClassCoins::SAVE_COINS, HintSettings::of(w).price);
    ClassCoins::forget();
    run.frames(30);

    engine::GameObject* button = w.find("levelMenu/butHint");
    ASSERT_NE(button, nullptr);
    const engine::Vec3 p = button->transform().position();
    const engine::Vec2 at = w.mainCamera()->worldToScreen({p.x, p.y});
    // Press and release go into separate frames, each opened by beginFrame, so the world steps
    // once with the pointer down before it sees it lifted.
    w.input().beginFrame();
    w.input().pointerDown(at);
    w.frame(1.0f / 60.0f);
    w.input().beginFrame();
    w.input().pointerUp(at);
    w.frame(1.0f / 60.0f);
    run.frames(20);
    ASSERT_TRUE(LevelHint::of(w).playing());

    // These keys come before Esc because their checks need the ghost still playing.
    run.press(SDLK_r);
    run.press(SDLK_p);
    EXPECT_FALSE(AutoFade::Fading()) << "no restart";
    EXPECT_TRUE(LevelHint::of(w).playing());

    run.press(SDLK_ESCAPE);
    EXPECT_FALSE(LevelHint::of(w).active());
    // 90 frames are 1.5 seconds at 1/60, so a pause that was slow to open would still be counted.
    run.frames(90);
    EXPECT_EQ(openPauses(w), 0);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);
    EXPECT_EQ(w.activeSceneName(), "Level_5");

    run.press(SDLK_ESCAPE); // and after it, Esc pauses as ever
    run.frames(90);
    EXPECT_EQ(openPauses(w), 1);
}

} // namespace

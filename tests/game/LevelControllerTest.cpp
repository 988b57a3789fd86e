// The level controller: its start, pointer events, win and loss with their timings, the
// progress keys of a passed level and the ways out of a level.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "SpineWorld.h"
#include "core/ClassFlags.h"
#include "core/ClassMath.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/ClassLevelController.h"
#include "level/ClassScores.h"
#include "level/ClassSliderCompleteLevel.h"
#include "menus/AutoFade.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassEggShapka.h"
#include "objects/ClassPiggy.h"
#include "ropes/ClassRope.h"
#include "services/ClassPlayFreeInLevel.h"

namespace {

using Controller = ClassLevelController;

class LevelTest : public spine_test::SpineWorld {
protected:
    // Loads a test level scene and runs its first frame (the starts).
    Controller& startLevel(const char* scene = "Level_5", spine_test::WorldOptions options = {}) {
        // The order is fixed: a world, then its test scenes, then the load. The returned reference
        // comes from the static LevelController, which is cleared when the level scene is left, so
        // it must not be used after another scene opens.
        makeWorld(options);
        useTestScenes();
        EXPECT_TRUE(world->loadSceneNow(scene));
        frames(1);
        EXPECT_TRUE(Controller::LevelController);
        return *Controller::LevelController;
    }
    // Looked up again on each call, so it follows the scene that is active now. The scene must
    // contain an object named "piggy", since the result is dereferenced without a check.
    ClassPiggy& piggy() { return *world->find("piggy")->getComponent<ClassPiggy>(); }
    int key(const std::string& k) { return store().getInt(k); }
    // Tells whether a key was written at all, which the number from key() does not show.
    bool has(const std::string& k) { return store().hasKey(k); }

    // The first effect object playing this clip that appears after `seen`.
    engine::GameObject* newSound(const char* clipPath, std::set<engine::GameObject*>& seen) {
        // Effect objects share the name ClassSound, so the clip path tells them apart. A hit is
        // added to seen, which makes the next call with the same set look for a further object;
        // null means that nothing new is playing this clip now.
        for (auto& o : world->objects()) {
            if (o->name() != "ClassSound" || seen.count(o.get()))
                continue;
            auto* source = o->getComponent<engine::AudioSource>();
            if (source && source->clip() && source->clip()->path == clipPath) {
                seen.insert(o.get());
                return o.get();
            }
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------- start

struct StartCase {
    const char* scene;
    int number;
    int width, height;
    // Factor the scene applies on top of the fitted size: 1.2 for Level_12, so 3.8 x 1.2 = 4.56 on
    // its wide screen, and 1 for the other scenes.
    float dop;
};

class LevelStart : public LevelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStart, NumberFromTheBuildIndexCameraFitAndCurrentLevel) {
    const StartCase c = GetParam();
    // Opened before the level is loaded, because the line it looks for is logged while the level
    // starts.
    engine::log::Capture log;
    Controller& controller = startLevel(c.scene, {.width = c.width, .height = c.height});
    EXPECT_EQ(Controller::NumLevel, c.number);
    EXPECT_NEAR(world->mainCamera()->orthographicSize,
                ClassMath::GetSizeForCamera(c.width, c.height) * c.dop, 1e-5f);
    EXPECT_EQ(key("NumCurrentLevel"), c.number);
    ASSERT_TRUE(controller.render);
    EXPECT_FALSE(controller.render->enabled) << "the controller's own sprite is hidden";
    // The limits come from the half-screen measured before the fit (scene camera size 5).
    float aspect = static_cast<float>(c.width) / c.height;
    // For 1920 x 1080 the half-width is 5 x 1.778 = 8.89, which gives limits of 17.78 across and
    // 10 up. Measuring after the fit would use 4.275 instead of 5 and make both smaller.
    EXPECT_NEAR(controller.outScreenX, 5 * aspect * 2, 1e-4f);
    EXPECT_NEAR(controller.outScreenY, 5 * 2, 1e-4f);
    // Exactly one registration for each event.
    // LeavingTheLevelUndoesItsRegistrationsAndResetsItsCounters checks that both are gone again
    // afterwards.
    EXPECT_EQ(NotificationCenter::getI().countCallbacks("PIGGY_DIED"), 1u);
    EXPECT_EQ(NotificationCenter::getI().countCallbacks("ROPE_STARTED"), 1u);
    EXPECT_TRUE(log.contains("countGameLoaded = 0"));
    EXPECT_FALSE(Controller::IsGamePlayPause);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStart,
                         ::testing::Values(StartCase{"Level_5", 5, 1920, 1080, 1},
                                           StartCase{"Level_5", 5, 1024, 768, 1},
                                           StartCase{"Level_12", 12, 2340, 1080, 1.2f},
                                           StartCase{"Level_79", 79, 1280, 720, 1}));

TEST_F(LevelTest, BodiesSleepAfterThirtyPhysicsStepsWhenTheLevelAsks) {
    // The first frame may already have run some physics steps. The next step count is therefore 29
    // minus fixedSteps(), which ends on the world's 29th step however many those were.
    startLevel("Level_1", {.physics = true});
    auto* box = world->find("box")->getComponent<engine::Rigidbody2D>();
    auto* other = world->find("stays awake")->getComponent<engine::Rigidbody2D>();
    // The controller started before the world's first physics step.
    physicsSteps(29 - static_cast<int>(fixedSteps()));
    EXPECT_TRUE(box->isAwake()) << "awake through step 29";
    physicsSteps(1);
    EXPECT_FALSE(box->isAwake()) << "asleep from step 30";
    EXPECT_TRUE(other->isAwake()) << "isSleepInFirst off";
    // The height is taken after the body fell asleep. The comparison below is exact, because
    // gravity must not move a sleeping body even by a rounding error.
    float y = box->position().y;
    physicsSteps(20);
    EXPECT_EQ(box->position().y, y) << "a sleeping body hangs in mid-air";
    NotificationCenter::getI().postNotification(ClassRope::ROPE_STARTED, nullptr);
    EXPECT_FALSE(box->isAwake()) << "a new rope wakes nothing by itself";
}

TEST_F(LevelTest, KidsEditionTurnsOnEasyLevelsBeforeAnyObjectStarts) {
    // Set at run time, so a regular build covers this path too. Both flags have to be in place
    // before the load, because the controller acts on them while it is being created.
    ClassFlags::IsKids = true;
    ClassFlags::IsEasyLevels = false;
    makeWorld();
    useTestScenes();
    ASSERT_TRUE(world->loadSceneNow("Level_5"));
    // No frame has run since the load, so the flag is already on before the first starts, and
    // objects that read it in theirs see the final value.
    EXPECT_TRUE(ClassFlags::IsEasyLevels) << "set when the controller exists";
}

// ---------------------------------------------------------------- pointer

struct Counter {
    int down = 0, up = 0;
    void onDown(engine::Object*) { ++down; }
    void onUp(engine::Object*) { ++up; }
};

TEST_F(LevelTest, OnePressPostsOneDownAndOneUp) {
    startLevel();
    Counter c;
    NotificationCenter::getI().addCallback(Controller::EVENT_MOUSE_DOWN, {&c, &Counter::onDown});
    NotificationCenter::getI().addCallback(Controller::EVENT_MOUSE_UP, {&c, &Counter::onUp});
    world->input().pointerDown({100, 100});
    // The pointer is held for 30 frames and still gives one event: a press is posted when it
    // begins, not once for each frame it lasts.
    frames(30);
    EXPECT_EQ(c.down, 1);
    EXPECT_EQ(c.up, 0);
    world->input().pointerUp({100, 100});
    frames(5);
    EXPECT_EQ(c.up, 1);
}

TEST_F(LevelTest, PressDuringTheGateIsPostedWhenItOpensIfStillHeld) {
    startLevel();
    Counter c;
    NotificationCenter::getI().addCallback(Controller::EVENT_MOUSE_DOWN, {&c, &Counter::onDown});
    // The gate is shut before the press and the pointer is never lifted. When the gate opens, the
    // next frame finds it still down and posts then, so the press is judged by the state of the
    // pointer and not by the moment it went down.
    Controller::IsGamePlayPause = true;
    world->input().pointerDown({100, 100});
    frames(10);
    EXPECT_EQ(c.down, 0);
    Controller::IsGamePlayPause = false;
    frames(1);
    EXPECT_EQ(c.down, 1);
}

// ---------------------------------------------------------------- win and loss

TEST_F(LevelTest, LastAcornWinsAndWritesTheLevelThreeAndAHalfSecondsLater) {
    Controller& controller = startLevel();
    // Set by hand so that a single acornEated() is the last one: 1 - 1 = 0 starts the win.
    ClassAcorn::CountAcornsOnLevel = 1;
    double eaten = world->time().time;
    controller.acornEated();
    EXPECT_TRUE(piggy().isNeedRadost) << "the piggy rejoices at once";
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 0);

    // The key appearing is the sign that the win went through. The limit of 5 s ends the wait if
    // it never does.
    while (!has("PassedLevel5") && world->time().time - eaten < 5)
        frames(1);
    ASSERT_TRUE(has("PassedLevel5"));
    // The key is only noticed after a whole frame, so the measured time may be off by up to 1/60
    // s.
    EXPECT_NEAR(world->time().time - eaten, 3.5, 1.0 / 60 + 1e-6);
    EXPECT_EQ(key("PassedLevel5"), 1);
    EXPECT_EQ(key("NoSkipLevel5"), 1);
    // When the keys are there, the score is already stopped and the gate is shut, so play can no
    // longer change the result while the panel is on its way.
    EXPECT_TRUE(ClassScores::isStopScore);
    EXPECT_TRUE(Controller::IsGamePlayPause);
    EXPECT_EQ(world->find("sliderCompleteLevel"), nullptr);
    physicsSteps(1);
    EXPECT_NE(world->find("sliderCompleteLevel"), nullptr) << "one physics step after";
}

TEST_F(LevelTest, WinWaitsGameTimeWhileTheGameIsPaused) {
    Controller& controller = startLevel();
    ClassAcorn::CountAcornsOnLevel = 1;
    controller.acornEated();
    world->time().timeScale = 0;
    // 600 frames are 10 s of real time, far beyond the 3.5 s wait, but none of it counts at scale
    // 0.
    frames(600);
    EXPECT_FALSE(has("PassedLevel5"));
    world->time().timeScale = 1;
    // 215 frames are 3.58 s, just past the 3.5 s. The wait goes on from where the pause held it.
    frames(215);
    EXPECT_TRUE(has("PassedLevel5"));
}

TEST_F(LevelTest, DeathAfterTheLastAcornCancelsTheWinAndRestartsAfter230Steps) {
    // Audio has to be on, since the loss sound is recognised by an object that carries its clip.
    Controller& controller = startLevel("Level_5", {.audio = true});
    ClassAcorn::CountAcornsOnLevel = 1;
    controller.acornEated();
    frames(60); // the piggy dies 1 s later
    // One second into the 3.5 s wait for the win, so the win is still pending when the death
    // arrives.
    NotificationCenter::getI().postNotification(ClassPiggy::PIGGY_DIED, &piggy());
    const uint64_t died = fixedSteps();
    EXPECT_TRUE(controller.isLevelLose);
    EXPECT_TRUE(Controller::IsGamePlayPause);

    std::set<engine::GameObject*> seen;
    std::optional<uint64_t> soundStep, resetStep;
    // Both moments are counted in physics steps since the death and sampled after each frame. The
    // cap of 300 leaves room beyond the expected 230 and ends the loop if no restart comes.
    while (!resetStep && fixedSteps() - died < 300) {
        frames(1);
        // Once the first sound is found, newSound is not called again, so soundStep keeps the
        // earliest step.
        if (!soundStep && newSound("Sounds/Level/levelLose2", seen))
            soundStep = fixedSteps() - died;
        if (AutoFade::Fading())
            resetStep = fixedSteps() - died;
    }
    EXPECT_FALSE(has("PassedLevel5")) << "no progress for a lost attempt";
    ASSERT_TRUE(soundStep);
    // After a death the sound waits until step 71, while after a lost acorn it comes at step 2
    // (see the next test). The restart comes at step 230 in both cases.
    EXPECT_EQ(*soundStep, 71u);
    ASSERT_TRUE(resetStep);
    EXPECT_EQ(*resetStep, 230u);
    EXPECT_EQ(AutoFade::Instance().levelIndex(), 5) << "the same level again";
    // The restart is requested by index, so the name stays empty. A name here would mean that the
    // level was left by another way.
    EXPECT_TRUE(AutoFade::Instance().nameCurLevel.empty());
}

TEST_F(LevelTest, LostAcornSoundsAtStepTwoAndALaterDeathIsIgnored) {
    Controller& controller = startLevel("Level_5", {.audio = true});
    controller.acornLose();
    const uint64_t lost = fixedSteps();
    std::set<engine::GameObject*> seen;
    std::optional<uint64_t> soundStep;
    bool second = false;
    // Stops one step short of the restart, so that the single step after the loop is the one that
    // has to begin the fade.
    while (fixedSteps() - lost < 229) {
        frames(1);
        // The death falls after the sound of step 2 and well inside the countdown. If it counted
        // as a new loss, it would bring a second sound or move the restart.
        if (fixedSteps() - lost == 10)
            NotificationCenter::getI().postNotification(ClassPiggy::PIGGY_DIED, &piggy());
        // seen already holds the first sound object, so a second hit is really another object and
        // not the same one found again.
        if (newSound("Sounds/Level/levelLose2", seen)) {
            if (!soundStep)
                soundStep = fixedSteps() - lost;
            else
                second = true;
        }
    }
    ASSERT_TRUE(soundStep);
    EXPECT_EQ(*soundStep, 2u);
    EXPECT_FALSE(second) << "one loss, one sound";
    EXPECT_FALSE(AutoFade::Fading());
    physicsSteps(1);
    EXPECT_TRUE(AutoFade::Fading()) << "the restart keeps the first loss's count";
}

TEST_F(LevelTest, BlowDuringTheCountdownStartsItOver) {
    Controller& controller = startLevel();
    NotificationCenter::getI().postNotification(ClassPiggy::PIGGY_DIED, &piggy());
    physicsSteps(200);
    // 200 of the 230 steps have passed. Without this call the fade would begin 30 steps into the
    // next 200; with it the count starts from zero, and the fade comes 430 steps after the death.
    controller.resetTimeWaitLose();
    physicsSteps(200);
    EXPECT_FALSE(AutoFade::Fading());
    // 200 + 30 steps since the count was started over make the full 230.
    physicsSteps(30);
    EXPECT_TRUE(AutoFade::Fading());
}

TEST_F(LevelTest, EatingAfterALossCountsNothing) {
    Controller& controller = startLevel();
    ClassAcorn::CountAcornsOnLevel = 2;
    controller.acornLose();
    controller.acornEated();
    // The count stays at 2 because acornEated does nothing once the level is lost. A lost attempt
    // can therefore not count down to a win.
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 2);
}

// ---------------------------------------------------------------- progress keys

struct SkipCase {
    const char* label;
    int before; // -1: absent
    // 1 passes the level by playing it, through levelPassed(1); 0 skips it, through
    // levelWinFromSkip().
    int isNoSkip;
    int after;
};

class SkipKeys : public LevelTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipKeys, PlayedStaysPlayedAndSkippedBecomesPlayed) {
    const SkipCase c = GetParam();
    Controller& controller = startLevel();
    // A negative value leaves the key out of the store, so the first pass of a level is tested
    // without any earlier record.
    if (c.before >= 0)
        store().setInt("NoSkipLevel5", c.before);
    if (c.isNoSkip)
        controller.levelPassed(1);
    else
        controller.levelWinFromSkip();
    EXPECT_EQ(key("PassedLevel5"), 1);
    EXPECT_EQ(key("NoSkipLevel5"), c.after);
}

// NoSkipLevel5 never falls: it ends at 1 when either the stored value or this pass is 1.
// playAfterSkip turns 0 into 1 and skipAfterPlay keeps its 1. PassedLevel5 is 1 in both ways.
INSTANTIATE_TEST_SUITE_P(Cases, SkipKeys,
                         ::testing::Values(SkipCase{"skipNeverPlayed", -1, 0, 0},
                                           SkipCase{"playNeverPlayed", -1, 1, 1},
                                           SkipCase{"playAfterSkip", 0, 1, 1},
                                           SkipCase{"skipAfterPlay", 1, 0, 1},
                                           SkipCase{"skipAfterSkip", 0, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

struct ScoreCase {
    int best; // -1: absent
    int score;
    int storedBest;
    bool scoreWritten;
};

class ScoreKeys : public LevelTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreKeys, OnlyABetterScoreIsStored) {
    const ScoreCase c = GetParam();
    Controller& controller = startLevel();
    if (c.best >= 0)
        store().setInt("MaxScoreLevel5", c.best);
    // Set after the start and with no frame in between, so levelPassed sees exactly this score and
    // not one that has counted down.
    ClassScores::Scores = c.score;
    controller.levelPassed(1);
    EXPECT_EQ(key("MaxScoreLevel5"), c.storedBest);
    // ScoreLevel5 is written only together with a new best. An equal score, 980 against 980, is
    // not better and leaves the key absent.
    EXPECT_EQ(has("ScoreLevel5"), c.scoreWritten);
    if (c.scoreWritten) {
        EXPECT_EQ(key("ScoreLevel5"), c.score);
    }
}

// The last case has no stored best, so its score is taken as the first one.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreKeys,
                         ::testing::Values(ScoreCase{980, 950, 980, false},
                                           ScoreCase{980, 990, 990, true},
                                           ScoreCase{980, 980, 980, false},
                                           ScoreCase{-1, 1000, 1000, true}));

struct NextCase {
    const char* label;
    int level;
    bool nextOpen;
    int readyForOpen; // -1: untouched
    int current;
};

class NextLevelKeys : public LevelTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevelKeys, ANewLevelOpensWithItsAnimationOrBecomesCurrent) {
    const NextCase c = GetParam();
    Controller& controller = startLevel();
    // The number is replaced while Level_5 is running, so one scene serves every case, the last
    // level included. levelPassed builds its keys from NumLevel, not from the active scene.
    Controller::NumLevel = c.level;
    store().setInt("NumCurrentLevel", c.level);
    if (c.nextOpen)
        store().setInt("OpenLevel" + std::to_string(c.level + 1), 1);
    controller.levelPassed(1);
    if (c.readyForOpen < 0) {
        EXPECT_FALSE(has("NumLevelReadyForOpen"));
    } else {
        EXPECT_EQ(key("NumLevelReadyForOpen"), c.readyForOpen);
    }
    EXPECT_EQ(key("NumCurrentLevel"), c.current);
}

// With level 6 closed, 6 is marked as ready to open and the current level stays 5. With 6 open
// there is nothing to announce and 6 becomes current. Level 79 is the last one, so the current
// level stays 79 even when OpenLevel80 is set.
INSTANTIATE_TEST_SUITE_P(Cases, NextLevelKeys,
                         ::testing::Values(NextCase{"nextClosed", 5, false, 6, 5},
                                           NextCase{"nextOpen", 5, true, -1, 6},
                                           NextCase{"lastLevel", 79, false, 80, 79},
                                           NextCase{"lastLevelNextOpen", 79, true, -1, 79}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// ---------------------------------------------------------------- ways out

struct ExitCase {
    const char* label;
    // A plain function pointer: the lambdas in the table capture nothing and convert to it. The
    // wardrobe case ignores its argument because SHOP_WARDROBE is static.
    void (*call)(Controller&);
    bool noSelector;
    const char* scene; // where the fader goes
    // Read right after the call, before the fade has loaded anything: the ways to the next level
    // raise the number at once.
    int numLevelAfter;
    int openLevel5; // -1: not written
};

class LevelExits : public LevelTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LevelExits, WriteTheirKeysAndFadeToTheirScene) {
    const ExitCase c = GetParam();
    Controller& controller = startLevel();
    ClassFlags::IsNextLevelWithNoSelector = c.noSelector;
    // Starts as true so that the reset can be seen. From false, the check below would pass even
    // for an exit that left the statics alone.
    Controller::isMouseDown = true;
    c.call(controller);
    EXPECT_FALSE(Controller::isMouseDown) << "the level statics are reset first";
    EXPECT_TRUE(AutoFade::Fading());
    EXPECT_EQ(Controller::NumLevel, c.numLevelAfter);
    if (c.openLevel5 < 0) {
        EXPECT_FALSE(has("OpenLevel5"));
    } else {
        EXPECT_EQ(key("OpenLevel5"), c.openLevel5);
    }
    // A transition takes 40 frames, so the fader must be idle after them. For the reset case the
    // scene is Level_5 before and after, and only the fade shows that something happened.
    frames(40);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_EQ(world->activeSceneName(), c.scene);
}

// NEXT_LEVEL_FROM_COMPLETE is run with the flag both ways: off leads to the selector without
// writing OpenLevel5, on leads straight to Level_6 and writes it. In both cases NumLevel is
// already 6. NEXT_LEVEL_FROM_PAUSE goes straight to Level_6 even with the flag off.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelExits,
    ::testing::Values(
        ExitCase{"nextFromPause", [](Controller& c) { c.NEXT_LEVEL_FROM_PAUSE(); }, false,
                 "Level_6", 6, 1},
        ExitCase{"nextFromCompleteToSelector", [](Controller& c) { c.NEXT_LEVEL_FROM_COMPLETE(); },
                 false, "Selector", 6, -1},
        ExitCase{"nextFromCompleteStraight", [](Controller& c) { c.NEXT_LEVEL_FROM_COMPLETE(); },
                 true, "Level_6", 6, 1},
        ExitCase{"reset", [](Controller& c) { c.RESET(); }, false, "Level_5", 5, -1},
        ExitCase{"selector", [](Controller& c) { c.SELECTOR(); }, false, "Selector", 5, -1},
        ExitCase{"menu", [](Controller& c) { c.MENU(); }, false, "Menu", 5, -1},
        ExitCase{"wardrobe", [](Controller&) { Controller::SHOP_WARDROBE(); }, false, "Shop", 5,
                 -1}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(LevelTest, WardrobeStoresThePageToOpen) {
    startLevel();
    Controller::SHOP_WARDROBE();
    // No frame runs before this check: the page is stored with the request, so it is there before
    // the shop scene is loaded.
    EXPECT_EQ(store().getString("PREFS_NAME_OPEN"), "WARDROBE");
}

TEST_F(LevelTest, LeavingTheLevelUndoesItsRegistrationsAndResetsItsCounters) {
    startLevel();
    // Values other than 0, so that the zeros below prove a reset. Both counters are statics and
    // outlive the scene; a leftover 3 would count as acorns of the next level.
    ClassAcorn::CountAcornsOnLevel = 3;
    ClassEggShapka::Ii = 4;
    ASSERT_TRUE(world->loadSceneNow("Menu"));
    EXPECT_FALSE(Controller::LevelController);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 0);
    EXPECT_EQ(ClassEggShapka::Ii, 0);
    // The bus keeps the place of a subscriber that is merely destroyed, so a count of 0 shows that
    // the callbacks were really removed on the way out.
    EXPECT_EQ(NotificationCenter::getI().countCallbacks("PIGGY_DIED"), 0u);
    EXPECT_EQ(NotificationCenter::getI().countCallbacks("ROPE_STARTED"), 0u);
    EXPECT_EQ(ClassPiggy::ArrClassPiggy.size(), 0u);
}

// ---------------------------------------------------------------- automatic promotion

struct PromoCase {
    const char* label;
    int gameLoaded;
    int interlevels;
    bool clickedToGame;
    // Counts only when clickedToGame is set: three starts since the click let the panel open
    // again, two do not.
    int loadedSinceClick;
    bool shownBefore;
    bool opens;
};

class AutoPromo : public LevelTest, public ::testing::WithParamInterface<PromoCase> {};

TEST_P(AutoPromo, OpensTwoSecondsAfterTheStartOnlyWhenTheCountersSaySo) {
    const PromoCase c = GetParam();
    // The stored counters and the statics are filled in before the scene and the panel exist, so
    // whatever reads them at its start finds the values of the case.
    store().setInt("COUNT_GAME_LOADED", c.gameLoaded);
    store().setInt("IsWasClickToGLT2", c.clickedToGame ? 1 : 0);
    store().setInt("COUNT_GAME_LOADED_AFTER_CLICK_GLT2", c.loadedSinceClick);
    ClassSliderCompleteLevel::CountInterlevelHeppened = c.interlevels;
    ClassPlayFreeInLevel::IsAutoPromoWasInThisSession = c.shownBefore;
    makeWorld();
    useTestScenes();
    ASSERT_TRUE(world->loadSceneNow("Level_5"));
    engine::GameObject* panel = world->createObject("promo");
    panel->addComponent<ClassPlayFreeInLevel>();
    frames(1);
    ASSERT_FALSE(panel->activeSelf()) << "the panel waits hidden";
    // With the first frame this makes 116 frames, 1.93 s. The next ten make 126 frames, 2.1 s, so
    // the 2 s mark falls between the two checks. The wait has to go on although the panel itself
    // is inactive.
    frames(115);
    EXPECT_FALSE(panel->activeSelf()) << "not before 2 s";
    frames(10);
    EXPECT_EQ(panel->activeSelf(), c.opens);
    EXPECT_EQ(store().getInt("AUTO_SHOW_PROMO_IN_LEVEL"), c.opens ? 1 : 0);
    // The static stays true once the panel has been shown. In alreadyThisSession it is true from
    // the beginning, and that alone keeps the panel shut.
    EXPECT_EQ(ClassPlayFreeInLevel::IsAutoPromoWasInThisSession, c.opens || c.shownBefore);
}

// The first row opens: a second start and exactly one interlevel. Each of the next three rows
// changes one value of it and stays shut. The two clicked rows differ only in the starts since the
// click, 3 against 2.
INSTANTIATE_TEST_SUITE_P(
    Counters, AutoPromo,
    ::testing::Values(PromoCase{"secondStartOneInterlevel", 2, 1, false, 0, false, true},
                      PromoCase{"firstStart", 1, 1, false, 0, false, false},
                      PromoCase{"noInterlevelYet", 2, 0, false, 0, false, false},
                      PromoCase{"twoInterlevels", 2, 2, false, 0, false, false},
                      PromoCase{"alreadyThisSession", 5, 1, false, 0, true, false},
                      PromoCase{"clickedThreeStartsAgo", 5, 1, true, 3, false, true},
                      PromoCase{"clickedTwoStartsAgo", 5, 1, true, 2, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// ---------------------------------------------------------------- score

TEST(ScoresText, AtLeastFourDigits) {
    // Shorter numbers are filled up with zeros on the left: 998 becomes 0998 and 0 becomes 0000.
    EXPECT_EQ(ClassScores::formatScores(998), "0998");
    EXPECT_EQ(ClassScores::formatScores(1000), "1000");
    EXPECT_EQ(ClassScores::formatScores(7), "0007");
    EXPECT_EQ(ClassScores::formatScores(0), "0000");
}

TEST_F(LevelTest, ScoreLosesAPointEvery11FramesOfRunningPlay) {
    startLevel();
    auto* scores = world->createObject("scores")->addComponent<ClassScores>();
    auto* label = world->createObject("scoresText")->addComponent<engine::UIText>();
    // The label is attached before the first frame, so it is in place when the score starts to be
    // written.
    scores->textScores = label;
    frames(1); // starts: 1000
    EXPECT_EQ(ClassScores::Scores, 1000);
    EXPECT_EQ(scores->strScores, "1000");
    // 22 frames are two periods of 11, so two points go: 1000 - 2 = 998.
    frames(22);
    EXPECT_EQ(ClassScores::Scores, 998);
    EXPECT_EQ(scores->strScores, "0998");
    EXPECT_EQ(label->text(), "0998") << "the label shows what was last written";
    world->time().timeScale = 0;
    frames(50);
    EXPECT_EQ(ClassScores::Scores, 998) << "not while time is stopped";
    world->time().timeScale = 1;
    // The second way to stop the countdown: time runs again here, so only this flag holds the
    // score at 998.
    ClassScores::isStopScore = true;
    frames(50);
    EXPECT_EQ(ClassScores::Scores, 998);
    world->destroy(&scores->gameObject());
    // The score is a static, so it is set back to 0 when its object goes. Otherwise 998 would
    // still be there after the level.
    frames(1);
    EXPECT_EQ(ClassScores::Scores, 0);
}

} // namespace

// Scene transitions through the fader: the frame count of a transition, dropped requests, the
// scene that was left, and pauses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SpineWorld.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "menus/AutoFade.h"
#include "menus/AutoFadeAlternative.h"
#include "menus/ClassFade.h"
#include "menus/Loading.h"

namespace {

// Runs a small world with test scenes one frame at a time and compares fade values, the active
// scene and log lines with exact frame numbers. Three fixtures cover the full-screen fader, the
// loading scene with its bar, and a fader that works on a panel placed in the scene. The
// full-screen fader is driven through static calls: a request starts the transition, later frames
// carry it out, and another request counts only once Fading() is false. Tests therefore run a
// transition to its end before starting the next.
const engine::Color kBlack = engine::Color::black();

// Starts each test in the Menu scene with one frame already run, so a transition's frames are
// counted from its own request. An ASSERT that fails in SetUp keeps the test body from running.
class FaderTest : public spine_test::SpineWorld {
protected:
    void SetUp() override {
        SpineWorld::SetUp();
        makeWorld();
        useTestScenes();
        ASSERT_TRUE(world->loadSceneNow("Menu"));
        frames(1);
    }
    // Frames until the fader is idle again.
    int framesUntilIdle() {
        // The cap of 1000 turns a fader that never finishes into a wrong count instead of a hang;
        // a normal transition gives 40.
        int n = 0;
        while (AutoFade::Fading() && n < 1000) {
            frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(FaderTest, FullTransitionTakesFortyFramesAndLoadsAtTheFifteenth) {
    AutoFade::LoadLevel("Selector", 0.5f, 0.5f, kBlack);
    ASSERT_TRUE(AutoFade::Fading());
    int loadedAt = 0, n = 0;
    while (AutoFade::Fading() && n < 100) {
        frames(1);
        ++n;
        // Checked after the frame is counted, so the number is 1-based; 0 means not loaded yet,
        // and only the first match is kept.
        if (!loadedAt && world->activeSceneName() == "Selector")
            loadedAt = n;
    }
    EXPECT_EQ(loadedAt, 15);
    EXPECT_EQ(n, 40);
}

// The next scene's pictures are asked for as the screen starts to darken, once per transition
// and for the scene it goes to (by name or by build index); a dropped request asks nothing.
TEST_F(FaderTest, TheNextScenesPicturesAreAskedForAsTheTransitionBegins) {
    std::vector<std::string> asked;
    // The hook is static and the replacement captures a local vector by reference, so the old one
    // has to be put back before this test returns. The checks in between are EXPECTs, which do not
    // leave early.
    auto saved = AutoFade::prepareNext;
    AutoFade::prepareNext = [&](engine::World&, const std::string& scene) {
        asked.push_back(scene);
    };
    AutoFade::LoadLevel("Selector", 0.5f, 0.5f, kBlack);
    EXPECT_EQ(asked, std::vector<std::string>{"Selector"}) << "before the first dark frame";
    AutoFade::LoadLevelByInd(5, 0.5f, 0.5f, kBlack); // dropped: a transition is under way
    framesUntilIdle();
    AutoFade::LoadLevelByInd(5, 0.5f, 0.5f, kBlack);
    framesUntilIdle();
    // Two names for three requests: the dropped one adds nothing, and build index 5 reaches the
    // hook already turned into its scene name.
    EXPECT_EQ(asked, (std::vector<std::string>{"Selector", "Level_5"}));
    AutoFade::prepareNext = saved;
}

TEST_F(FaderTest, AtThirtyFramesASecondTheTransitionTakesTwiceAsLong) {
    AutoFade::LoadLevel("Selector", 0.5f, 0.5f, kBlack);
    double begun = world->time().unscaledTime;
    while (AutoFade::Fading())
        world->frame(1.0f / 30.0f);
    // The fade advances by a fixed step per frame, not by elapsed time: the same 40 frames last
    // 40/30 = 1.33 s here against 40/60 = 0.67 s at sixty a second.
    EXPECT_NEAR(world->time().unscaledTime - begun, 40.0 / 30.0, 1e-4);
}

TEST_F(FaderTest, RequestDuringATransitionIsDropped) {
    AutoFade::LoadLevelByInd(5, 0.5f, 0.5f, kBlack);
    frames(3);
    AutoFade::LoadLevelByInd(6, 0.5f, 0.5f, kBlack);
    AutoFade::LoadLevel("Shop", 0.3f, 0.3f, kBlack);
    // Neither late request, by index or by name, may touch the target of the running transition.
    // The name stays empty because this one was asked for by index.
    EXPECT_EQ(AutoFade::Instance().levelIndex(), 5);
    EXPECT_TRUE(AutoFade::Instance().nameCurLevel.empty());
    framesUntilIdle();
    EXPECT_EQ(world->activeSceneName(), "Level_5");
}

TEST_F(FaderTest, TransitionFromAPausedLevelCompletesAndResumesTime) {
    // With game time stopped the count must still be 40, so the fader cannot depend on scaled
    // time.
    world->time().timeScale = 0;
    AutoFade::LoadLevelByInd(5, 0.5f, 0.5f, kBlack);
    EXPECT_EQ(framesUntilIdle(), 40);
    EXPECT_EQ(world->activeSceneName(), "Level_5");
    EXPECT_EQ(world->time().timeScale, 1.0f);
}

TEST_F(FaderTest, LastLevelNameAndNumber) {
    EXPECT_EQ(AutoFade::NameLastLevel, "Menu");
    EXPECT_EQ(AutoFade::NumLastLevel, 1);
    AutoFade::LoadLevelByInd(12, 0.5f, 0.5f, kBlack);
    // The number is updated at the request and takes the index of the previous transition by
    // index, not the one now starting: 0 after asking for 12, then 12 after asking for 5.
    EXPECT_EQ(AutoFade::NumLastLevel, 0) << "no transition by index before";
    framesUntilIdle();
    AutoFade::LoadLevelByInd(5, 0.5f, 0.5f, kBlack);
    EXPECT_EQ(AutoFade::NumLastLevel, 12);
    framesUntilIdle();
    AutoFade::LoadLevel("Shop", 0.3f, 0.3f, kBlack);
    EXPECT_EQ(AutoFade::NameLastLevel, "Level_5") << "the scene that was active";
    framesUntilIdle();
    EXPECT_EQ(world->activeSceneName(), "Shop");
}

TEST_F(FaderTest, BackFromTheShopOpensTheLevelItWasOpenedFrom) {
    AutoFade::LoadLevelByInd(12, 0.5f, 0.5f, kBlack);
    framesUntilIdle();
    AutoFade::LoadLevel("Shop", 0.3f, 0.3f, kBlack);
    framesUntilIdle();
    AutoFade::loadLastLevel(0.3f, 0.3f, kBlack);
    // The name recorded when the Shop was requested decides the way back; the next test empties it
    // to reach the fallback by number.
    EXPECT_EQ(AutoFade::Instance().nameCurLevel, "Level_12") << "by name";
    framesUntilIdle();
    EXPECT_EQ(world->activeSceneName(), "Level_12");
}

TEST_F(FaderTest, EmptyLastNameGoesBackByNumber) {
    AutoFade::NameLastLevel = "";
    AutoFade::NumLastLevel = 6;
    AutoFade::loadLastLevel(0.3f, 0.3f, kBlack);
    framesUntilIdle();
    EXPECT_EQ(world->activeSceneName(), "Level_6");
}

TEST_F(FaderTest, ALevelSceneThatDoesNotExistYetIsReportedAndTheSceneStays) {
    // Capturing has to begin before the request, so that the report is caught whichever frame logs
    // it.
    engine::log::Capture log;
    AutoFade::LoadLevelByInd(7, 0.5f, 0.5f, kBlack);
    EXPECT_EQ(framesUntilIdle(), 40) << "the fade still clears";
    EXPECT_TRUE(log.contains("the scene 'Level_7' (build index 7) does not exist yet"));
    EXPECT_EQ(world->activeSceneName(), "Menu");
}

TEST_F(FaderTest, TheFaderSurvivesSceneChanges) {
    AutoFade& fader = AutoFade::Instance();
    AutoFade::LoadLevelByInd(5, 0.5f, 0.5f, kBlack);
    framesUntilIdle();
    EXPECT_EQ(&AutoFade::Instance(), &fader);
    EXPECT_EQ(fader.gameObject().name(), "AutoFade");
}

// What the fader's visual shows at the end of each frame of one transition.
TEST_F(FaderTest, VisualDarkensShowsTheClockHoldsBlackAndClears) {
    AutoFade::LoadLevel("Selector", 0.5f, 0.5f, kBlack);
    AutoFade& fader = AutoFade::Instance();
    ClassFade* fade = fader.fadeVisual();
    ASSERT_NE(fade, nullptr) << "made from the resource sliderFade";
    // Held as a Ref so that the check after the scene change can tell whether the object still
    // exists, which the raw pointers below cannot.
    engine::Ref<engine::GameObject> visual = fader.fadeObject();
    engine::GameObject* clock = fade->picClock.get();
    engine::GameObject* black = fade->picBlack.get();
    ASSERT_TRUE(clock && black);

    std::vector<float> alpha;
    std::vector<bool> clockShown;
    for (int frame = 1; frame <= 40; ++frame) {
        frames(1);
        alpha.push_back(fade->alpha());
        clockShown.push_back(clock->activeInHierarchy());
    }
    float t = 0;
    for (int k = 1; k <= 13; ++k) {
        // Summed step by step because the comparison is exact: k * 0.07f may round differently
        // from k repeated additions.
        t += 0.07f;
        EXPECT_EQ(alpha[k - 1], t) << "darkening step " << k;
        EXPECT_FALSE(clockShown[k - 1]);
    }
    EXPECT_EQ(alpha[13], 1.0f) << "the 14th step reaches 0.98: black, with the clock";
    EXPECT_TRUE(clockShown[13]);
    // Frame 15 loads the scene and 16 to 25 are the ten black frames. The clock is visible on
    // frame 14 alone.
    for (int k = 15; k <= 25; ++k) {
        EXPECT_EQ(alpha[k - 1], 1.0f) << "black through the load and ten frames, frame " << k;
        EXPECT_FALSE(clockShown[k - 1]);
    }
    // Index 25 is frame 26, the first clearing step: 1 - 0.07. Index 38 is frame 39, the
    // fourteenth: 1 - 14 * 0.07 = 0.02. Frame 40 ends the transition, so 14 + 1 + 10 + 14 + 1 =
    // 40.
    EXPECT_NEAR(alpha[25], 0.93f, 1e-6f);
    EXPECT_NEAR(alpha[38], 0.02f, 1e-5f);
    EXPECT_FALSE(AutoFade::Fading());
    ASSERT_TRUE(visual) << "the visual outlives the scene change";
    EXPECT_FALSE(visual->activeSelf()) << "hidden when idle";
    EXPECT_FALSE(black->activeSelf());
    EXPECT_FALSE(clock->activeSelf());
    EXPECT_EQ(world->activeSceneName(), "Selector");
}

// ---------------------------------------------------------------- loading scene

class LoadingTest : public spine_test::SpineWorld {
protected:
    // Sets the delay before any frame has run, so the component never works with the scene's own
    // value. The load is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    Loading& openLoading(int loadDelay) {
        makeWorld();
        useTestScenes();
        EXPECT_TRUE(world->loadSceneNow("Loading"));
        Loading* loading = world->find("Loading")->getComponent<Loading>();
        loading->loadDelay = loadDelay;
        return *loading;
    }
};

TEST_F(LoadingTest, BarFillsInTwoSecondsOfGameTimeThenTheSceneOpens) {
    Loading& loading = openLoading(3);
    engine::Ref<engine::UIImage> bar = loading.bar;
    frames(1);
    EXPECT_LT(bar->fillAmount, 0.05f) << "starts empty";
    frames(60);
    // 61 frames are about 1.02 s, roughly half of the two seconds. After 122 frames (2.03 s) the
    // bar is full but the scene waits; after 182 (3.03 s) the delay has passed.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    frames(61);
    EXPECT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(world->activeSceneName(), "Loading");
    frames(60);
    EXPECT_EQ(world->activeSceneName(), "Menu") << "opened after the 3 s wait";
}

TEST_F(LoadingTest, AShortWaitOpensTheNextSceneBeforeTheBarIsFull) {
    Loading& loading = openLoading(1);
    engine::Ref<engine::UIImage> bar = loading.bar;
    float lastFill = 0;
    while (world->activeSceneName() == "Loading" && world->time().time < 5) {
        // The bar goes away with its scene, so the fill is read before each frame and only while
        // the Ref still holds. The time limit in the loop ends it if the scene never opens.
        if (bar)
            lastFill = bar->fillAmount;
        frames(1);
    }
    EXPECT_EQ(world->activeSceneName(), "Menu");
    EXPECT_LT(lastFill, 1.0f);
    EXPECT_GT(lastFill, 0.4f);
}

// ---------------------------------------------------------------- panel fader

class AlternativeTest : public spine_test::SpineWorld {
protected:
    // Loads no scene, since the tests differ in whether they want one with a panel.
    void SetUp() override {
        SpineWorld::SetUp();
        makeWorld();
        useTestScenes();
    }
};

TEST_F(AlternativeTest, PanelClearsFromBlackAtTheStartAndSwitchesOff) {
    ASSERT_TRUE(world->loadSceneNow("Alternative"));
    auto* panel = world->find("Canvas/panel")->getComponent<engine::UIImage>();
    auto* fader = world->find("fader")->getComponent<AutoFadeAlternative>();
    frames(1);
    // Alpha falls by 2 per second, or 2/60 a frame: 15 frames leave 1 - 30/60 = 0.5, and zero
    // comes at frame 30, so by frame 35 the panel must be off.
    EXPECT_NEAR(panel->color.a, 1 - 2.0f / 60, 1e-4f);
    frames(14);
    EXPECT_NEAR(panel->color.a, 0.5f, 1e-3f);
    EXPECT_TRUE(panel->enabled);
    frames(20);
    EXPECT_FALSE(panel->enabled) << "cleared and switched off";
    EXPECT_LT(fader->timer(), 0.0f);
}

TEST_F(AlternativeTest, GenerateDarkensThenOpensTheLevel) {
    ASSERT_TRUE(world->loadSceneNow("Alternative"));
    auto* fader = world->find("fader")->getComponent<AutoFadeAlternative>();
    frames(40); // cleared
    fader->Generate(2, 5);
    auto* panel = world->find("Canvas/panel")->getComponent<engine::UIImage>();
    // Checked before another frame runs: Generate itself must switch the panel back on, because
    // the opening clear left it disabled.
    EXPECT_TRUE(panel->enabled);
    frames(20);
    EXPECT_EQ(world->activeSceneName(), "Alternative");
    EXPECT_GT(panel->color.a, 0.5f);
    frames(20);
    EXPECT_EQ(world->activeSceneName(), "Level_5");
}

// Uses Menu as a scene without the panel, and starts capturing before the component is added so
// that messages from its creation count too.
TEST_F(AlternativeTest, MissingPanelIsReported) {
    ASSERT_TRUE(world->loadSceneNow("Menu"));
    engine::log::Capture log;
    world->createObject("fader")->addComponent<AutoFadeAlternative>();
    frames(2);
    EXPECT_TRUE(log.contains("Script *-AutoFadeAlternative-* is missing fade object! Variable "
                             "name: MainBlackWhitePanel"));
    EXPECT_TRUE(log.contains("Script *-AutoFadeAlternative-* requirement: if *AutoFadeAlternative* "
                             "tag doesnt exist, so create it! Important requirement!"));
}

} // namespace

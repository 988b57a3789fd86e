// The story cut-scene: Play leads to it until it has led into level 1 once, a tap puts every
// panel in its place at once and brings the button, and the button opens level 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MenuWorld.h"
#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/AutoFade.h"
#include "menus/ClassBasePartStory.h"
#include "menus/ClassButStoryNext.h"
#include "menus/ClassButtonPlay.h"
#include "menus/ClassCanvasMainMenu.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassPartStory4.h"
#include "menus/ClassPartStoryButton.h"
#include "menus/ClassStory.h"

namespace {

constexpr float kNear = 1e-3f;

float distance(engine::Vec3 a, engine::Vec3 b) {
    return (a - b).magnitude();
}

class StoryTest : public menus_test::MenuWorld {
protected:
    void openScene(const char* name) {
        if (!world)
            makeWorld({1});
        ASSERT_TRUE(world->loadSceneNow(name));
        frames(1);
    }
    // Frames until the active scene is `name` and the fade is over (at most 300).
    void until(const std::string& name) {
        for (int i = 0; i < 300 && world->activeSceneName() != name; ++i)
            frames(1);
        untilFadeEnds();
    }
    ClassBasePartStory* part(const char* name) {
        engine::GameObject* o = world->find(std::string("Canvas/") + name);
        return o ? o->getComponent<ClassBasePartStory>() : nullptr;
    }
    void pressPlay() {
        ClassCanvasMainMenu* menu = ClassCanvasMainMenu::MainMenu.get();
        ASSERT_NE(menu, nullptr);
        menu->onClickPlay();
    }
};

TEST_F(StoryTest, FirstPlayOpensTheStoryWhoseButtonOpensLevelOneAndLaterPlaysTheSelector) {
    openScene("Menu");
    untilFadeEnds();
    frames(120); // the play button's intro is over
    EXPECT_EQ(ClassButtonPlay::sceneAfterPlay(), "Story");
    tapAt({0, -0.4f}); // the play button
    until("Story");
    ASSERT_EQ(world->activeSceneName(), "Story");
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::IsStoryWas, -1), -1) << "only the button saves it";

    // The story runs to its end by itself; its button then opens level 1.
    frames(700);
    ClassBasePartStory* button = part("butNext");
    ASSERT_NE(button, nullptr);
    EXPECT_LT(distance(button->transform().position(), button->homePos), 0.05f);
    tapAt(button->homePos.xy());
    EXPECT_TRUE(ClassButStoryNext::IsBtnPress);
    until("Level_1");
    EXPECT_EQ(world->activeSceneName(), "Level_1");
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::IsStoryWas), 1);

    // The story has been seen: Play now goes to the selector.
    ASSERT_TRUE(world->loadSceneNow("Menu"));
    frames(120);
    pressPlay();
    until("Selector");
    EXPECT_EQ(world->activeSceneName(), "Selector");
}

TEST_F(StoryTest, ATapPutsEveryPanelInPlaceAtOnceAndBringsTheButton) {
    // Taps before any panel moved, while the first flies, and while the last one grows in.
    for (int tapFrame : {10, 60, 400}) {
        SCOPED_TRACE(tapFrame);
        world.reset();
        ClassStory::IsFinish = false;
        openScene("Story");
        frames(tapFrame);
        ClassPartStoryButton* button = dynamic_cast<ClassPartStoryButton*>(part("butNext"));
        ASSERT_NE(button, nullptr);
        pressAt({0, 0});
        EXPECT_TRUE(ClassStory::IsFinish);
        frames(10); // ten physics steps take 12 frames of 1/60 s
        EXPECT_FALSE(button->isTweenStart) << "the finish waits ten physics steps";
        frames(3);
        releaseAt({0, 0});
        for (const char* name : {"panel1", "panel2", "panel3", "panel4"}) {
            ClassBasePartStory* p = part(name);
            ASSERT_NE(p, nullptr) << name;
            EXPECT_LT(distance(p->transform().position(), p->homePos), kNear) << name;
        }
        auto* grown = dynamic_cast<ClassPartStory4*>(part("panel4"));
        ASSERT_NE(grown, nullptr);
        EXPECT_FLOAT_EQ(grown->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(grown->alpha(), 1);
        EXPECT_TRUE(button->isTweenStart) << "the button flies in";
        EXPECT_GT(distance(button->transform().position(), button->homePos), kNear)
            << "it flies, it does not jump";

        // Everything stays where it is; the button lands with its bounce.
        frames(120);
        for (const char* name : {"panel1", "panel2", "panel3", "panel4"})
            EXPECT_LT(distance(part(name)->transform().position(), part(name)->homePos), kNear)
                << name;
        EXPECT_FLOAT_EQ(grown->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(grown->alpha(), 1);
        EXPECT_LT(distance(button->transform().position(), button->homePos), 0.05f);
    }
}

TEST_F(StoryTest, PanelsWaitOffScreenUntilTheirTurnAndTheButtonComesSoonerOnceSeen) {
    openScene("Story");
    frames(30); // 0.5 s: only the first panel has begun
    EXPECT_TRUE(part("panel1")->isTweenStart);
    for (const char* name : {"panel2", "panel3", "panel4", "butNext"})
        EXPECT_FALSE(part(name)->isTweenStart) << name;
    engine::Vec3 top = part("panel2")->transform().position();
    EXPECT_GT(top.y, part("panel2")->worldScreenSize.y) << "panel 2 waits above the screen";
    engine::Vec3 right = part("panel3")->transform().position();
    EXPECT_GT(right.x, part("panel3")->worldScreenSize.x) << "panel 3 waits right of it";

    // Once the story was seen, the button starts 1 s after the screen opens.
    world.reset();
    Prefs::setInt(ClassIconLevel::IsStoryWas, 1);
    openScene("Story");
    frames(50);
    EXPECT_FALSE(part("butNext")->isTweenStart);
    frames(20);
    EXPECT_TRUE(part("butNext")->isTweenStart);
}

TEST_F(StoryTest, TheButtonPressedBeforeTheFinishSuppressesIt) {
    Prefs::setInt(ClassIconLevel::IsStoryWas, 1); // the button comes after 1 s
    openScene("Story");
    frames(200);
    ClassBasePartStory* button = part("butNext");
    ClassBasePartStory* last = part("panel4");
    ASSERT_FALSE(last->isTweenStart) << "the last panel is still waiting";
    tapAt(button->homePos.xy());
    EXPECT_TRUE(ClassButStoryNext::IsBtnPress);
    // The button's scene change frees the panel: watch it through a Ref while it lives.
    engine::Ref<ClassBasePartStory> lastRef = last;
    float offHome = 0;
    for (int i = 0; i < 15; ++i) {
        frames(1);
        if (ClassBasePartStory* p = lastRef.get())
            offHome = distance(p->transform().position(), p->homePos) +
                      std::fabs(p->transform().localScale().x - 1);
    }
    EXPECT_GT(offHome, kNear) << "the pressed button leaves the panels as they are";
    until("Level_1");
    EXPECT_EQ(world->activeSceneName(), "Level_1");
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::IsStoryWas), 1);
}

} // namespace

namespace {

TEST_F(StoryTest, TheButtonBobsEveryFiveAndAHalfSecondsOnceInPlace) {
    Prefs::setInt(ClassIconLevel::IsStoryWas, 1); // the button comes after 1 s
    openScene("Story");
    ClassBasePartStory* button = part("butNext");
    frames(60 + 84 + 6); // its pause and its 1.4 s fly-in
    engine::Vec3 home = button->homePos;
    ASSERT_LT(distance(button->transform().position(), home), kNear);
    frames(220); // 3.7 s in place: still
    EXPECT_LT(distance(button->transform().position(), home), kNear);
    float most = 0;
    for (int i = 0; i < 90; ++i) { // the bob: 4 s after landing, for 1.5 s
        frames(1);
        most = std::max(most, distance(button->transform().position(), home));
    }
    EXPECT_GT(most, 0.1f) << "it jolted";
    frames(30);
    EXPECT_LT(distance(button->transform().position(), home), 0.02f) << "and settled back";
}

} // namespace

// The living main menu: the falling-acorn game with its counter and saved best, the piggy that
// refuses pokes, the idling pig, the decorative acorn, the clouds and the title's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.h"
#include "core/LevelState.h"
#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIText.h"
#include "menus/ClassAcornInMenu.h"
#include "menus/ClassAcornsGenerateMenu.h"
#include "menus/ClassMenuBurst.h"
#include "menus/ClassNameMenu.h"
#include "menus/ClassNameMenu2.h"
#include "menus/ClassOblMenu.h"
#include "menus/ClassPhisAcornInMenu.h"
#include "menus/ClassPiggy2.h"
#include "menus/ClassSwin2Menu.h"
#include "objects/hazards/ClassZapret.h"

namespace {

// Fixture for the menu scene: openMenu builds a fresh world and keeps the acorn generator, and the
// other helpers play through real pointer input. The kept pointer belongs to the loaded scene and
// must be fetched again after a reload.
class MenuSceneryTest : public menus_test::MenuWorld {
protected:
    void openMenu() {
        makeWorld({1});
        ASSERT_TRUE(world->loadSceneNow("Menu"));
        frames(1);
        generator = ClassAcornsGenerateMenu::AcornsGenerateMenu.get();
        ASSERT_NE(generator, nullptr);
    }
    // A new falling acorn put in the middle of the screen, so that a tap finds it.
    engine::GameObject* acornInView(engine::Vec2 at) {
        engine::GameObject* acorn = generator->createAcorn();
        // EXPECT with an explicit return, because gtest's ASSERT macros need a function that
        // returns void.
        EXPECT_NE(acorn, nullptr);
        if (!acorn)
            return nullptr;
        // Transform and body get the same place, and without gravity and speed the acorn stays
        // there through the two frames of a tap.
        acorn->transform().setPosition({at.x, at.y, 0});
        if (auto* body = acorn->getComponent<engine::Rigidbody2D>()) {
            body->setPosition(at);
            body->setGravityScale(0);
            body->setVelocity({0, 0});
        }
        return acorn;
    }
    // Taps the acorn and waits until it has shrunk away (20 physics steps).
    void catchAcorn(engine::GameObject* acorn) {
        // The 30 frames are half a second, or 25 physics steps at 50 a second, so the shrinking is
        // over when this returns.
        tapAt(acorn->transform().position().xy());
        frames(30);
    }
    std::string counterText() const { return generator->textAcorns.get()->text(); }

    ClassAcornsGenerateMenu* generator = nullptr;
};

// Counting the frame in openMenu, the intro must end between frame 61 and frame 121. The next 300
// frames are five seconds, in which at least one acorn must appear.
TEST_F(MenuSceneryTest, AcornsStartFallingWhenThePlayButtonsIntroEnds) {
    openMenu();
    EXPECT_FALSE(generator->isStart);
    frames(60);
    EXPECT_FALSE(generator->isStart) << "the intro is still playing";
    frames(60);
    EXPECT_TRUE(generator->isStart);
    frames(300);
    EXPECT_FALSE(generator->arrAcorns.empty()) << "acorns fall once it runs";
}

// Calls fixedUpdate by hand instead of running frames, so each pass is exactly one generator step.
// No frame runs to sweep removed acorns, so the pointers in `made` can still be read at the end.
TEST_F(MenuSceneryTest, ANewAcornEveryThirtyOneToSixtyStepsAndNoMoreThanTenAlive) {
    openMenu();
    generator->rangePauseNext = {30, 60};
    generator->isStart = true;
    generator->timer = 0;
    std::vector<engine::GameObject*> made;
    int last = 0;
    // Even at the slowest pace of 60 steps an acorn, 840 steps bring about 14, well past the limit
    // of ten.
    for (int step = 1; step <= 60 * 14; ++step) {
        engine::GameObject* newest =
            generator->arrAcorns.empty() ? nullptr : generator->arrAcorns.back().get();
        generator->fixedUpdate();
        engine::GameObject* now =
            generator->arrAcorns.empty() ? nullptr : generator->arrAcorns.back().get();
        // The last entry is compared, not the list's size, because the size stops changing once
        // each new acorn pushes out an old one.
        if (now != newest) {
            if (!made.empty()) {
                EXPECT_GE(step - last, 31) << "at step " << step;
                EXPECT_LE(step - last, 60) << "at step " << step;
            }
            last = step;
            made.push_back(now);
        }
    }
    ASSERT_GE(made.size(), 12u);
    EXPECT_EQ(generator->arrAcorns.size(), ClassAcornsGenerateMenu::kMaxAcorns);
    EXPECT_TRUE(made[0]->isDestroyPending()) << "the eleventh acorn took the oldest away";
    EXPECT_TRUE(made[1]->isDestroyPending());
    EXPECT_FALSE(made.back()->isDestroyPending());
}

// With a best of 3, catches one to three leave the saved value at 3 and the fourth raises it to 4.
// Two catches do not reach it, and from 0 the first catch is already a new best.
TEST_F(MenuSceneryTest, CatchingCountsAndABetterCountIsSavedAtOnce) {
    struct Case {
        int savedBest;
        int catches;
        int bestAfter;
    };
    for (Case c : {Case{3, 2, 3}, Case{3, 4, 4}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.savedBest);
        // The save folder is kept between passes, so each pass writes its own starting best, and
        // does so before the menu loads.
        Prefs::setInt(ClassAcornsGenerateMenu::BEST_ACORNS_TAKEN_MENU, c.savedBest);
        openMenu();
        EXPECT_EQ(counterText(), "") << "the counter is empty until the first catch";
        EXPECT_FALSE(generator->counterPanel.get()->activeSelf());
        for (int i = 0; i < c.catches; ++i) {
            engine::GameObject* acorn = acornInView({-2.0f + i, 2});
            catchAcorn(acorn);
            EXPECT_EQ(generator->countAcorns, i + 1);
            EXPECT_EQ(counterText(), std::to_string(i + 1));
            EXPECT_EQ(generator->textAcornsFon.get()->text(), std::to_string(i + 1));
            // Saved the moment it beats the best.
            EXPECT_EQ(Prefs::getInt(ClassAcornsGenerateMenu::BEST_ACORNS_TAKEN_MENU),
                      std::max(c.savedBest, i + 1));
        }
        EXPECT_TRUE(generator->counterPanel.get()->activeSelf());
        EXPECT_EQ(Prefs::getInt(ClassAcornsGenerateMenu::BEST_ACORNS_TAKEN_MENU), c.bestAfter);
        // The next visit starts from zero and keeps the best.
        ASSERT_TRUE(world->loadSceneNow("Menu"));
        frames(1);
        // The reload replaced the scene and its generator, so the old pointer must not be used;
        // the static gives the new one.
        generator = ClassAcornsGenerateMenu::AcornsGenerateMenu.get();
        EXPECT_EQ(generator->countAcorns, 0);
        EXPECT_EQ(generator->bestAcorns, c.bestAfter);
    }
}

TEST_F(MenuSceneryTest, IgnoredTapsAndAcornsLostBelowTheScreen) {
    openMenu();
    // A tap while a dialog pauses the game.
    engine::GameObject* acorn = acornInView({0, 2});
    // The flag stays set through the press, the release and the 30 frames after them. The same
    // acorn is tapped again below and then does react.
    LevelState::IsGamePlayPause = true;
    catchAcorn(acorn);
    LevelState::IsGamePlayPause = false;
    EXPECT_EQ(generator->countAcorns, 0);
    EXPECT_FALSE(acorn->isDestroyPending());

    // A second tap on a shrinking acorn counts once; its burst outlives it.
    tapAt({0, 2});
    auto* falling = acorn->getComponent<ClassPhisAcornInMenu>();
    EXPECT_TRUE(falling->isStartDestroy);
    engine::GameObject* burst = falling->objBoom.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->getComponent<ClassMenuBurst>()->isStarted());
    EXPECT_EQ(burst->getComponent<ClassMenuBurst>()->partCount(), 50u);
    // The first tap took two frames, far less than the 20 steps of shrinking, so this one still
    // meets the acorn.
    tapAt({0, 2});
    frames(30);
    EXPECT_EQ(generator->countAcorns, 1);

    // An acorn a quarter screen below the bottom goes without counting.
    engine::GameObject* lost = acornInView({1, -5.3f});
    frames(2);
    EXPECT_FALSE(lost->isDestroyPending()) << "just below the bottom it is still alive";
    float limit = lost->getComponent<ClassPhisAcornInMenu>()->worldScreenSize.y;
    // The view is 10.8 units high: the bottom is at -5.4 and a quarter of the height is 2.7, so
    // the limit is -8.1 and the acorn goes to -8.2.
    EXPECT_NEAR(limit, -5.4f - 2.7f, 0.02f) << "a quarter screen below the bottom";
    engine::Vec2 deep{1, limit - 0.1f};
    lost->transform().setPosition({deep.x, deep.y, 0});
    lost->getComponent<engine::Rigidbody2D>()->setPosition(deep);
    engine::Ref<engine::GameObject> lostRef = lost; // the sweep frees it: watch through a Ref
    frames(2);
    EXPECT_FALSE(lostRef) << "gone once a quarter screen below the bottom";
    EXPECT_EQ(generator->countAcorns, 1);
    EXPECT_EQ(generator->arrAcorns.size(), 0u);
}

// Pokes the piggy 14 times, each time once it is idle, and records the animation that answered.
// The fixture resets countAnimNo to 0, so the first three pokes here are the first of the count.
TEST_F(MenuSceneryTest, ThePiggyRefusesToBePoked) {
    openMenu();
    auto* piggy = world->findObjectOfType<ClassPiggy2>();
    ASSERT_NE(piggy, nullptr);
    ASSERT_NE(piggy->zapretObj.get(), nullptr);
    engine::Vec2 at = piggy->transform().position().xy();
    std::vector<std::string> answers;
    for (int poke = 0; poke < 14; ++poke) {
        for (int i = 0; i < 400 && piggy->isPlaying; ++i)
            frames(1); // let the answer or an idle animation end
        int before = ClassPiggy2::countAnimNo;
        tapAt(at);
        // The counter proves that the tap was answered; an animation name alone could come from
        // idling.
        ASSERT_EQ(ClassPiggy2::countAnimNo, before + 1);
        answers.push_back(piggy->nameAnimPlaing);
        if (poke == 0) {
            EXPECT_TRUE(piggy->zapretObj.get()->gameObject().activeSelf()) << "the sign shows";
        }
        // A poke while it answers is not answered.
        tapAt(at);
        EXPECT_EQ(ClassPiggy2::countAnimNo, before + 1);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(answers[static_cast<size_t>(i)], ClassPiggy2::no) << "poke " << i + 1;
    int teases = 0;
    for (const std::string& a : answers) {
        EXPECT_TRUE(a == ClassPiggy2::no || a == ClassPiggy2::draznit) << a;
        teases += a == ClassPiggy2::draznit;
    }
    EXPECT_GT(teases, 0) << "later pokes also get the teasing face";
}

TEST_F(MenuSceneryTest, TheNoSignHidesAfterItsAnimationAndGoesWithThePiggy) {
    openMenu();
    auto* piggy = world->findObjectOfType<ClassPiggy2>();
    ASSERT_NE(piggy, nullptr);
    // A Ref turns empty when its object is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    engine::Ref<ClassZapret> sign = piggy->zapretObj;
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign.get()->gameObject().activeSelf()) << "hidden until a poke";
    tapAt(piggy->transform().position().xy());
    ASSERT_TRUE(sign.get()->gameObject().activeSelf());
    frames(2);
    engine::Vec3 above = piggy->transform().position();
    EXPECT_NEAR(sign.get()->transform().position().y, above.y + ClassZapret::kHeightAbove, 1e-4f);
    frames(90); // its clip is 1.3 s and ends with stopAnimate
    EXPECT_FALSE(sign.get()->gameObject().activeSelf());

    // The piggy may still be busy and ignore this tap, so the loop taps again until the sign is
    // up. The piggy is then destroyed while its sign is showing.
    tapAt(piggy->transform().position().xy() + engine::Vec2{0, 0.2f});
    for (int i = 0; i < 400 && !sign.get()->gameObject().activeSelf(); ++i) {
        frames(1);
        tapAt(piggy->transform().position().xy());
    }
    ASSERT_TRUE(sign.get()->gameObject().activeSelf());
    world->destroy(&piggy->gameObject());
    frames(2);
    EXPECT_FALSE(sign) << "the sign does not outlive the piggy it follows";
}

TEST_F(MenuSceneryTest, ThePigIdlesThroughItsAnimationsAndGrunts) {
    openMenu();
    auto* pig = world->findObjectOfType<ClassSwin2Menu>();
    ASSERT_NE(pig, nullptr);
    // The waits count physics steps: 200 steps are four seconds, so neither of these two can run
    // out before the grunt checked below.
    EXPECT_GE(pig->waitStat, 200);
    EXPECT_LT(pig->waitStat, 300);
    EXPECT_GE(pig->waitMenuNoga, 450);
    EXPECT_LT(pig->waitMenuNoga, 800);
    frames(125); // two seconds: the first grunt
    EXPECT_EQ(pig->nameAnimPlaing, ClassSwin2Menu::hruhru);
    for (int i = 0; i < 200 && pig->isPlaying; ++i)
        frames(1);
    EXPECT_FALSE(pig->isPlaying) << "the clip ends with stopAnim";
    EXPECT_GE(pig->waitHruHru, 240) << "a fresh wait, less the steps since";

    // The first counter that runs out plays; the foot tap has its turn before the grunts.
    pig->waitStat = pig->waitMorganie = pig->waitUho1 = pig->waitGlazaUp = 500;
    pig->waitHru = pig->waitHruHru = 0;
    pig->waitMenuNoga = 0;
    pig->startStardartAnim();
    EXPECT_EQ(pig->nameAnimPlaing, ClassSwin2Menu::menuNoga);
    pig->stopAnim();
    pig->startStardartAnim();
    EXPECT_EQ(pig->nameAnimPlaing, ClassSwin2Menu::hru);
}

TEST_F(MenuSceneryTest, TheDecorativeAcornDropsAMomentAfterTheMenuOpens) {
    openMenu();
    auto* acorn = world->findObjectOfType<ClassAcornInMenu>();
    ASSERT_NE(acorn, nullptr);
    engine::Rigidbody2D* body = acorn->body.get();
    ASSERT_NE(body, nullptr);
    float startY = acorn->transform().position().y;
    // A physics step is 0.02 s and a frame 1/60 s, so 15 frames are 0.25 s, or 12 whole steps.
    // Being kinematic keeps gravity off the body until the drop.
    frames(15); // 12 physics steps
    EXPECT_FALSE(acorn->hasDropped());
    EXPECT_TRUE(body->isKinematic());
    frames(15); // 24 steps
    EXPECT_TRUE(acorn->hasDropped());
    EXPECT_FALSE(body->isKinematic());
    frames(30);
    EXPECT_LT(acorn->transform().position().y, startY - 0.3f) << "it falls";
    EXPECT_FALSE(acorn->testOutScreen());
}

// Title and ornament both wait above the view. About half a second in, the title's tween has begun
// and the ornament's has not; 150 frames later both must rest at homePos.
TEST_F(MenuSceneryTest, TitleDropsInBeforeItsOrnamentAndCloudsComeBack) {
    openMenu();
    auto* title = world->findObjectOfType<ClassNameMenu>();
    auto* ornament = world->findObjectOfType<ClassNameMenu2>();
    ASSERT_TRUE(title && ornament);
    frames(2);
    EXPECT_GT(title->transform().position().y, title->worldScreenSize.y) << "above the screen";
    EXPECT_GT(ornament->transform().position().y, ornament->worldScreenSize.y);
    frames(30);
    EXPECT_TRUE(title->isTweenStart);
    EXPECT_FALSE(ornament->isTweenStart) << "the ornament comes second";
    frames(150);
    EXPECT_NEAR(title->transform().position().y, title->homePos.y, 1e-3f);
    EXPECT_NEAR(ornament->transform().position().y, ornament->homePos.y, 1e-3f);

    auto clouds = world->findObjectsOfType<ClassOblMenu>();
    ASSERT_FALSE(clouds.empty());
    ClassOblMenu* cloud = clouds.front();
    engine::Vec3 p = cloud->transform().position();
    frames(1);
    EXPECT_NEAR(cloud->transform().position().x, p.x - ClassOblMenu::kStep, 1e-5f);
    // Puts the cloud 0.004 units short of its left end, so that the next frame's move crosses it:
    // x jumps back to startPosX and y is kept.
    cloud->transform().setPosition({ClassOblMenu::kLeftEnd + 0.004f, p.y, p.z});
    frames(1);
    EXPECT_FLOAT_EQ(cloud->transform().position().x, cloud->startPosX);
    EXPECT_FLOAT_EQ(cloud->transform().position().y, p.y);
}

} // namespace

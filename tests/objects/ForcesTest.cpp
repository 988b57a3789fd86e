// Forces and effects: the blow impulse, the blow's steps and its creator, the bubble's burst and
// what it lets go, the fire's count, and the mass area.

#include <gtest/gtest.h>

#include <string>

#include "BreakableWorld.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ClassLevelController.h"
#include "objects/BubbleMoves.h"
#include "objects/ClassAreaMass.h"
#include "objects/ClassBlow.h"
#include "objects/ClassBoom.h"
#include "objects/ClassBoomRay.h"
#include "objects/ClassFire.h"
#include "objects/ClassPicBoom.h"
#include "objects/ClassPuzyr.h"
#include "objects/gadgets/ClassMovePlatform.h"

using namespace objects_test;

namespace {

// Checks the agents that push, burn or weigh down level bodies, mostly by what a BlowSpy records
// and the speed its body gets. A test places the spies and an agent, lets a step or frame start
// them, sets the agent off and then counts physics steps, because blows and bursts act on fixed
// steps of their life. Blows and bubbles both reach a body through onBlow(), with a centre, a
// factor and a source. Agents remove themselves when done, so tests that run past that point watch
// them through a Ref. Tests that loop over cases clear the world before the next one.
class Forces : public BreakableWorld {
protected:
    ClassBlow& blowAt(engine::Vec2 at, engine::GameObject* parent, float kForce = 1) {
        engine::GameObject& o = prefab("Prefabs/Objects/Blow", at);
        auto* b = o.getComponent<ClassBlow>();
        b->parentObj = parent;
        b->kForce = kForce;
        return *b;
    }
    ClassPuzyr& bubbleAt(engine::Vec2 at) {
        engine::GameObject& o = prefab("Prefabs/Objects/Bubble", at);
        o.getComponent<engine::Rigidbody2D>()->setGravityScale(0);
        return *o.getComponent<ClassPuzyr>();
    }
};

TEST_F(Forces, TheBlowImpulseGrowsWithTheDistanceFromTheCentre) {
    struct Case {
        engine::Vec2 at;
        float mass;
        float kForce;
    };
    // The mass cancels out: at (1, 0.5) with a factor of 1.5 the speed is (7.5, 3.75), whatever
    // the body weighs. A body right at the centre gets no push at all.
    for (Case c : {Case{{1, 0.5f}, 2, 1.5f}, Case{{-2, 0}, 0.5f, 1}, Case{{0, 0}, 1, 3}}) {
        BlowSpy& s = spy(c.at, c.mass);
        frames(1);
        // Called directly, with no step before the speed is read, so nothing but the impulse can
        // have changed it.
        s.onBlow({0, 0}, c.kForce, nullptr);
        // An impulse of (P - centre) x m x 5 x kForce gives a speed of (P - centre) x 5 x kForce.
        engine::Vec2 v = bodyOf(s).velocity();
        EXPECT_NEAR(v.x, c.at.x * 5 * c.kForce, 1e-4f);
        EXPECT_NEAR(v.y, c.at.y * 5 * c.kForce, 1e-4f);
        world->destroy(&s.gameObject());
        frames(1);
    }
}

TEST_F(Forces, ABlowUngluesOnItsEighthStepAndPushesOnTheNinthToEleventhButNeverItsCreator) {
    BlowSpy& creator = spy({0.2f, 0});
    BlowSpy& near = spy({0.6f, 0.3f});
    BlowSpy& far = spy({3, 0});
    BlowSpy& leaver = spy({-0.6f, 0});
    auto* glue = near.gameObject().addComponent<engine::FixedJoint2D>();
    // The blow destroys the joint, so it is watched through a Ref and the plain pointer is not
    // used afterwards.
    engine::Ref<engine::FixedJoint2D> glued = glue;
    ClassBlow& blow = blowAt({0, 0}, &creator.gameObject(), 2);
    // By the fifth step the blow has had time to notice the bodies around it. Moving one away now
    // shows that leaving takes it off the list again.
    while (blow.stepsLived() < 5)
        physicsSteps(1);
    bodyOf(leaver).setPosition({-5, 0}); // leaves before the pushes
    while (blow.stepsLived() < ClassBlow::kStepUnglue - 1)
        physicsSteps(1);
    EXPECT_TRUE(glued);
    physicsSteps(1);
    EXPECT_FALSE(glued) << "unglued on the 8th step";
    EXPECT_TRUE(near.blows.empty());
    physicsSteps(1);
    EXPECT_EQ(near.blows.size(), 1u);
    // Takes the blow to its 14th step. Three records in all mean that the pushes came on steps 9,
    // 10 and 11 and then stopped.
    physicsSteps(5);
    ASSERT_EQ(near.blows.size(), 3u);
    for (const BlowSpy::Blow& b : near.blows) {
        EXPECT_EQ(b.pos, engine::Vec2(0, 0));
        EXPECT_EQ(b.kForce, 2);
        // The blow passes no source, so the limit of one push per source has nothing to tell its
        // three pushes apart by.
        EXPECT_EQ(b.source, nullptr);
    }
    EXPECT_TRUE(creator.blows.empty());
    EXPECT_TRUE(far.blows.empty());
    EXPECT_TRUE(leaver.blows.empty());
}

TEST_F(Forces, ABlowReachesBodiesThatHaveFallenAsleep) {
    ClassStaticObjects& s = spy({0.5f, 0});
    // Spies never sleep by default; this one has to, since the test is about a body at rest that
    // the blow must still find.
    bodyOf(s).setSleepMode(engine::RigidbodySleepMode2D::StartAwake);
    physicsSteps(60);
    ASSERT_FALSE(bodyOf(s).isAwake());
    blowAt({0, 0}, nullptr);
    // Twelve steps take in the pushes on steps 9 to 11. One push alone gives 0.5 x 5 = 2.5 m/s,
    // well above the 1 that is asked for.
    physicsSteps(12);
    EXPECT_GT(bodyOf(s).velocity().x, 1.0f);
}

TEST_F(Forces, ATappedBubbleBurstsOncePushesWhatIsInReachAndLetsGoOfWhatItHolds) {
    ClassPuzyr& bubble = bubbleAt({0, 0});
    engine::Ref<engine::GameObject> b = &bubble.gameObject();
    BlowSpy& held = spy({0, -0.2f}, 0.3f);
    bodyOf(held).setGravityScale(1);
    auto* joint = held.gameObject().addComponent<engine::FixedJoint2D>();
    joint->setConnectedBody(&bodyOf(bubble));
    engine::Ref<engine::FixedJoint2D> hold = joint;
    // The recording bodies are kinematic, so the burst cannot carry them in or out of reach and
    // change the counts.
    BlowSpy& inReach = spy({1.2f, 0.3f}, 1, true);
    BlowSpy& outOfReach = spy({2.5f, 0}, 1, true);
    // A spy and a moving platform on one object: the spy would record a blow if the burst offered
    // one to the platform.
    auto* platform = spy({-1, 0}, 1, true).gameObject().addComponent<ClassMovePlatform>();
    physicsSteps(10);
    ASSERT_TRUE(joint->isConnected());
    EXPECT_NEAR(held.transform().position().y, -0.2f, 0.05f) << "held up by the bubble";

    tap({0, 0});
    EXPECT_TRUE(bubble.hasBurst());
    physicsSteps(1);
    ASSERT_EQ(inReach.blows.size(), 1u);
    EXPECT_EQ(inReach.blows[0].source, &bubble);
    EXPECT_EQ(inReach.blows[0].kForce, bubble.impulsBoom);
    EXPECT_TRUE(held.blows.empty()) << "bodies joined by a joint do not touch";
    EXPECT_TRUE(outOfReach.blows.empty());
    EXPECT_EQ(platform->gameObject().getComponent<BlowSpy>()->blows.size(), 0u)
        << "moving platforms ride through";
    // Falls on a bubble that has already burst but may still be there; the count of one below
    // shows that it sets off nothing new.
    tap({0, 0});
    physicsSteps(5);
    EXPECT_FALSE(b) << "gone four steps after the burst";
    EXPECT_EQ(inReach.blows.size(), 1u) << "bursts once";
    // Read only after the bubble has gone, so the drop measured next is free fall and not the hold
    // giving way.
    float y = held.transform().position().y;
    physicsSteps(20);
    EXPECT_LT(held.transform().position().y, y - 0.1f) << "what it held falls";
}

TEST_F(Forces, ABodyEnteringABurstLaterIsPushedTooUnlessItTakesOneBlowPerSource) {
    struct Case {
        bool onlyOne;
        bool pushedAgain;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        ClassPuzyr& bubble = bubbleAt({0, 0});
        BlowSpy& s = spy({1.0f, 0});
        s.isAlowOnlyOneImpFromBlow = c.onlyOne;
        // Starts out of reach. The three single steps that follow have to fit in before the bubble
        // goes, four steps after its burst.
        BlowSpy& late = spy({4, 0});
        physicsSteps(2);
        bubble.startBoom();
        physicsSteps(1);
        ASSERT_EQ(s.blows.size(), 1u);
        EXPECT_GT(bodyOf(s).velocity().x, 1.0f) << "pushed away from the bubble";
        EXPECT_TRUE(late.blows.empty());
        bodyOf(late).setPosition({-1.0f, 0}); // into the burst on a later step
        bodyOf(s).setPosition({4, 0});        // out ...
        physicsSteps(1);
        EXPECT_EQ(late.blows.size(), 1u) << "entered later, pushed too";
        EXPECT_LT(bodyOf(late).velocity().x, -1.0f);
        bodyOf(s).setPosition({1.0f, 0}); // ... and back in
        // Clears the speed from the first push, so any speed after the next step can only come
        // from a second one.
        bodyOf(s).setVelocity({0, 0});
        physicsSteps(1);
        // The spy records the call before the body decides, so two records are right even when the
        // second push is turned down.
        ASSERT_EQ(s.blows.size(), 2u) << "every entry is offered";
        EXPECT_EQ(bodyOf(s).velocity().x > 1.0f, c.pushedAgain) << c.onlyOne;
        world->destroy(&s.gameObject());
        world->destroy(&late.gameObject());
        // Lets the old bubble finish and disappear, so that it cannot push the bodies of the next
        // case.
        physicsSteps(5);
    }
}

TEST_F(Forces, ABubbleShowsItsRaysAtTheBurstAndTheFirstRayToEndRemovesThem) {
    ClassPuzyr& bubble = bubbleAt({0, 0});
    physicsSteps(1);
    engine::Ref<ClassBoom> boom = bubble.rayBurst();
    ASSERT_TRUE(boom);
    EXPECT_FALSE(boom->gameObject().activeSelf()) << "hidden until the burst";
    // The rays are made at the start but switched off; `true` makes the search include inactive
    // children.
    EXPECT_EQ(boom->gameObject().getComponentsInChildren<ClassBoomRay>(true).size(),
              size_t(ClassPuzyr::kRays));
    bubble.startBoom();
    EXPECT_TRUE(boom->isRunning());
    EXPECT_TRUE(boom->gameObject().activeSelf());
    int gone = framesUntil([&] { return !boom; }, 120);
    EXPECT_GT(gone, 10);
}

TEST_F(Forces, TheTapMovesAreTheBubblesThatHaveNotBurst) {
    ClassPuzyr& a = bubbleAt({-2, 1});
    ClassPuzyr& b = bubbleAt({2, -1});
    physicsSteps(1);
    auto moves = bubbleTapMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], engine::Vec2(-2, 1));
    EXPECT_EQ(moves[1], engine::Vec2(2, -1));
    // A burst takes the bubble off the list at once, though its object stays in the world for a
    // few more steps.
    a.startBoom();
    moves = bubbleTapMoves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], engine::Vec2(2, -1));
    tap(moves[0]);
    EXPECT_TRUE(b.hasBurst()) << "a listed move is a tap that bursts its bubble";
    EXPECT_TRUE(bubbleTapMoves().empty());
}

TEST_F(Forces, ABubbleWithoutItsRayBurstStillBurstsAndGoes) {
    engine::log::Capture log;
    ClassPuzyr& bubble = bubbleAt({0, 0});
    // Has to be set before the first step, because that is when the bubble makes its rays and
    // looks up the template.
    bubble.blow = "Prefabs/Objects/NoSuchBurst";
    engine::Ref<engine::GameObject> b = &bubble.gameObject();
    physicsSteps(1);
    EXPECT_TRUE(log.contains("Prefabs/Objects/NoSuchBurst"));
    EXPECT_EQ(bubble.rayBurst(), nullptr);
    tap({0, 0});
    EXPECT_TRUE(bubble.hasBurst());
    physicsSteps(6);
    EXPECT_FALSE(b);
}

TEST_F(Forces, APausedLevelIgnoresTheTapAndSpikesBurstTheBubble) {
    ClassPuzyr& bubble = bubbleAt({0, 0});
    physicsSteps(2);
    ClassLevelController::IsGamePlayPause = true;
    tap({0, 0});
    EXPECT_FALSE(bubble.hasBurst());
    // The flag is static and shared by the whole game, so it has to be cleared before the spikes
    // part, and before other tests run.
    ClassLevelController::IsGamePlayPause = false;
    spikes({0, -1}, {2, 0.3f});
    bodyOf(bubble).setVelocity({0, -3});
    // A burst bubble is destroyed a few steps later: only a Ref may look at it then.
    engine::Ref<ClassPuzyr> watched = &bubble;
    // At 3 m/s, 20 steps cover 1.2, more than the 0.85 from the bubble's centre to the top of the
    // spikes.
    for (int step = 0; step < 20 && watched && !watched->hasBurst(); ++step)
        physicsSteps(1);
    EXPECT_TRUE(!watched || watched->hasBurst()) << "the spikes burst it";
}

TEST_F(Forces, EveryPushingAgentGoesThroughTheSameBlowImpulse) {
    // A blow and a bubble at the same place push a body the same way: through onBlow, centred
    // on the agent, with its strength factor.
    struct Agent {
        const char* name;
        bool isBubble;
    };
    for (Agent a : {Agent{"blow", false}, Agent{"bubble", true}}) {
        BlowSpy& s = spy({0.8f, 0.4f});
        engine::Ref<engine::GameObject> agent;
        ClassStaticObjects* expectedSource = nullptr;
        if (a.isBubble) {
            ClassPuzyr& p = bubbleAt({0, 0});
            p.impulsBoom = 1.5f;
            physicsSteps(1);
            p.startBoom();
            expectedSource = &p;
            agent = &p.gameObject();
        } else {
            agent = &blowAt({0, 0}, nullptr, 1.5f).gameObject();
        }
        // Long enough for both agents: the blow pushes on steps 9 to 11, the bubble right after
        // its burst. By then the bubble has gone, hence the Ref.
        physicsSteps(12);
        ASSERT_FALSE(s.blows.empty()) << a.name;
        for (const BlowSpy::Blow& b : s.blows) {
            EXPECT_EQ(b.pos, engine::Vec2(0, 0)) << a.name;
            EXPECT_EQ(b.kForce, 1.5f) << a.name;
            EXPECT_EQ(b.source, expectedSource) << a.name;
        }
        world->destroy(&s.gameObject());
        if (agent)
            world->destroy(agent.get());
        frames(40);
    }
}

TEST_F(Forces, AFireCountsEveryColliderThatStandsInIt) {
    prefab("Prefabs/Objects/Fire", {0, 0});
    BlowSpy& one = spy({4, 0.3f});
    BlowSpy& two = spy({-4, 0.3f});
    // A second box on the same body, shifted but still in the flames, so the fire counts this
    // object twice per step.
    auto* second = two.gameObject().addComponent<engine::BoxCollider2D>();
    second->setSize({0.2f, 0.2f});
    second->setOffset({0.1f, 0.1f});
    physicsSteps(2);
    bodyOf(one).setPosition({-0.3f, 0.3f});
    bodyOf(two).setPosition({0.3f, 0.3f});
    // One collider gives 10 counts and two give 20. For the first body the burning count drops
    // from 100 to 90.
    physicsSteps(11); // entered on the first, counted on the ten after
    EXPECT_EQ(one.fires, 10);
    EXPECT_EQ(two.fires, 20);
    EXPECT_EQ(one.timeInFire2, 90);
}

TEST_F(Forces, AMassAreaIsHeavierOnlyWhileATaggedObjectTouchesIt) {
    engine::GameObject& area = prefab("Prefabs/Objects/MassArea", {0, 0});
    auto* body = area.getComponent<engine::Rigidbody2D>();
    body->setGravityScale(0);
    auto* mass = area.getComponent<ClassAreaMass>();
    physicsSteps(2);
    float light = body->mass();
    ASSERT_GT(light, 0.0f);

    engine::GameObject* weight = world->createObject("weight");
    weight->setTag(mass->tagObjectTrigger);
    weight->transform().setPosition({3, 0.7f, 0});
    auto* wb = weight->addComponent<engine::Rigidbody2D>();
    wb->setBodyType(engine::RigidbodyType2D::Kinematic);
    weight->addComponent<engine::BoxCollider2D>()->setSize({0.3f, 0.3f});
    engine::GameObject* untagged = world->createObject("other");
    // Level with the place where the tagged weight will touch the area, so the missing tag is what
    // makes the difference.
    untagged->transform().setPosition({-0.5f, 0.7f, 0});
    untagged->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    untagged->addComponent<engine::BoxCollider2D>()->setSize({0.3f, 0.3f});
    physicsSteps(3);
    EXPECT_FLOAT_EQ(body->mass(), light) << "an untagged object changes nothing";

    engine::log::Capture log;
    wb->setPosition({0.3f, 0.7f});
    physicsSteps(3);
    EXPECT_TRUE(mass->isMassChanged());
    EXPECT_NEAR(body->mass(), light * mass->k_ToDetsity, 1e-3f);
    wb->setPosition({3, 0.7f});
    physicsSteps(4);
    EXPECT_FALSE(mass->isMassChanged());
    EXPECT_NEAR(body->mass(), light, 1e-4f);
    // Three steps of contact change the mass once and not once a step; a repeated change would
    // multiply it again and again.
    EXPECT_EQ(log.count("изменяем массу"), 1);
    EXPECT_EQ(log.count("возвращаем массу"), 1);
}

TEST_F(Forces, ANegativeMassFactorIsRefusedAndTheMassStays) {
    engine::GameObject& area = prefab("Prefabs/Objects/MassArea", {0, 0});
    auto* body = area.getComponent<engine::Rigidbody2D>();
    body->setGravityScale(0);
    auto* mass = area.getComponent<ClassAreaMass>();
    // Set before the first step and before anything touches the area.
    mass->k_ToDetsity = -3;
    physicsSteps(2);
    float light = body->mass();
    engine::GameObject* weight = world->createObject("weight");
    weight->setTag(mass->tagObjectTrigger);
    weight->transform().setPosition({0.3f, 0.7f, 0});
    weight->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    weight->addComponent<engine::BoxCollider2D>()->setSize({0.3f, 0.3f});
    engine::log::Capture log;
    physicsSteps(5);
    EXPECT_FALSE(mass->isMassChanged());
    EXPECT_FLOAT_EQ(body->mass(), light);
    // Reported once, although the contact lasts over several of the five steps.
    EXPECT_EQ(log.count("k_ToDetsity must not be negative"), 1);
}

} // namespace

namespace {

TEST_F(Forces, TheBubbleHintFadesInAfterASecondAndATapOnItFadesItAway) {
    engine::Ref<engine::GameObject> hint = &prefab("Prefabs/Objects/PicBoom", {0, 0});
    auto* sprite = hint->getComponent<engine::SpriteRenderer>();
    frames(2);
    EXPECT_EQ(ClassPicBoom::PicBoom.get(), hint->getComponent<ClassPicBoom>());
    EXPECT_EQ(sprite->color.a, 0.0f);
    // With the two frames before, 52 frames make about 0.87 s, still inside the second of waiting.
    // The next 60 reach about 1.87 s, when the hint is almost opaque.
    frames(50); // under a second
    EXPECT_EQ(sprite->color.a, 0.0f);
    frames(60);
    EXPECT_GT(sprite->color.a, 0.9f);
    hint->getComponent<ClassPicBoom>()->iconSelected();
    EXPECT_GT(framesUntil([&] { return !hint; }, 120), 0);
    // The static reference follows the hint's life: it empties when the object goes and does not
    // keep pointing at it.
    EXPECT_FALSE(ClassPicBoom::PicBoom);
}

} // namespace

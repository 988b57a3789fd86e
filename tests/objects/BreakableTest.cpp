// Breakable objects: the crack and destruction thresholds of a collision, the 20 steps of grace,
// the crack's protection, the delayed break, burning down, blown up, chains, crack areas and
// objects that go with another.

#include <gtest/gtest.h>

#include "BreakableWorld.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ClassAreaCrack.h"
#include "objects/ClassAreaCrackComponent.h"
#include "objects/ClassBlow.h"
#include "objects/ClassDestroyObjects.h"
#include "objects/ClassFire.h"
#include "objects/ClassOskolki.h"

using namespace objects_test;

namespace {

// Drives blocks through collisions, blows, fire, crack areas and partner links and checks what is
// left of them. SetUp lays a floor; a test then makes blocks, in most cases lets settle() carry
// them past the grace, causes the damage and steps the world. Damage shows at once in isCrakStart,
// isDestroyStart and impactToDestroy, while the object itself goes a little later. A block that
// may be gone is therefore watched through a Ref taken beforehand, since the plain reference from
// block() is then no longer usable. Shattering is read from the number of shard sets in the world.
constexpr float kCrack = 40;
constexpr float kDestroy = 160;

class Breakable : public BreakableWorld {
protected:
    // A floor whose top is at y = -0.9 and a block 0.2 above it.
    void SetUp() override {
        BreakableWorld::SetUp();
        floor({0, -1}, {6, 0.2f});
    }
    // Centre of the block: the floor's top at -0.9, plus the gap of 0.2, plus half of the 0.5 box,
    // gives -0.45.
    static constexpr float kAbove = -0.45f;
    ClassDestroyObjects& blockAbove() { return block({0, kAbove}, kCrack, kDestroy); }
    // Sends the block down at `speed` and lets it land.
    void hit(ClassDestroyObjects& b, float speed) {
        // Blocks have no gravity, so this is also the speed at the contact. The 20 steps must
        // cover the gap: at 1 m/s, the slowest hit used here, the 0.2 takes about 10 steps of 0.02
        // s.
        bodyOf(b).setVelocity({0, -speed});
        physicsSteps(20);
    }
    // Lifts the block back up for the next hit; a step lets the old contact end (a contact
    // that ends and starts again within one step counts as one that went on).
    void lift(ClassDestroyObjects& b) {
        bodyOf(b).setPosition({0, kAbove});
        bodyOf(b).setVelocity({0, 0});
        physicsSteps(1);
    }
    // Counts sets of shards, not pieces: one ClassOskolki stands for a whole set, and its pieces
    // are the rigid bodies under it.
    size_t shardsCount() const { return world->findObjectsOfType<ClassOskolki>().size(); }
};

struct HitCase {
    float speed;
    // Compared only when the block survives, so the rows that break it leave this false.
    bool cracked;
    bool broken;
};

class BreakableHit : public Breakable, public ::testing::WithParamInterface<HitCase> {};

// force = 10 x speed²: 2 m/s is exactly the crack threshold (40), 4 m/s the destruction one (160).
TEST_P(BreakableHit, CracksAndBreaksByTheStrengthOfTheHit) {
    const HitCase c = GetParam();
    ClassDestroyObjects& b = blockAbove();
    engine::Ref<engine::GameObject> o = &b.gameObject();
    settle();
    hit(b, c.speed);
    frames(1);
    // Stops the test on a mismatch, because the branch below reads the block and must not run on a
    // destroyed one.
    ASSERT_EQ(bool(o), !c.broken) << c.speed;
    if (!c.broken) {
        EXPECT_EQ(b.isCrakStart, c.cracked) << c.speed;
        EXPECT_EQ(o->getComponent<engine::SpriteRenderer>()->sprite(),
                  c.cracked ? b.picCrak : "Sprites/Objects/Breakables/glassBlock");
        // The crack halves the threshold from 160 to 80, so a later hit of about 2.83 m/s would be
        // enough to break the block.
        EXPECT_FLOAT_EQ(b.impactToDestroy, c.cracked ? kDestroy / 2 : kDestroy);
    }
}

// The speeds sit on both sides of the thresholds: 1.9 gives 36.1 and 2.0 gives 40, 3.99 gives
// about 159.2 and 4.0 gives 160. Reaching a threshold exactly already counts.
INSTANTIATE_TEST_SUITE_P(Speeds, BreakableHit,
                         ::testing::Values(HitCase{1.9f, false, false}, HitCase{2.0f, true, false},
                                           HitCase{3.99f, true, false}, HitCase{4.0f, false, true},
                                           HitCase{9.0f, false, true}));

TEST_F(Breakable, HitsDoNoHarmDuringTheFirstTwentySteps) {
    // The bottom starts at -0.85, only 0.05 above the floor, and 10 m/s covers 0.2 in a step, so
    // the contact falls well inside the grace.
    ClassDestroyObjects& b = block({0, -0.6f}, kCrack, kDestroy);
    bodyOf(b).setVelocity({0, -10}); // lands in the first steps: ten times the breaking force
    physicsSteps(19);
    EXPECT_FALSE(b.isGraceOver());
    physicsSteps(1);
    EXPECT_TRUE(b.isGraceOver());
    EXPECT_FALSE(b.isCrakStart);
    EXPECT_FALSE(b.isDestroyStart);
    // The same hit once the grace is over breaks it: it shatters and is gone (so only a Ref may
    // look at it afterwards).
    engine::Ref<engine::GameObject> o = &b.gameObject();
    // The block still lies on the floor after the ignored hit; without the lift there would be no
    // new contact to carry the second one.
    lift(b);
    hit(b, 10);
    EXPECT_FALSE(o) << "broken and destroyed";
}

TEST_F(Breakable, WithoutADestructionThresholdNoHitHarmsItButABlowDoes) {
    // A destruction threshold of 0 switches off collision damage as a whole, cracks included,
    // although the crack threshold is 0 as well.
    ClassDestroyObjects& b = block({0, 0}, 0, 0);
    engine::Ref<engine::GameObject> o = &b.gameObject();
    settle();
    hit(b, 20);
    EXPECT_FALSE(b.isCrakStart);
    EXPECT_FALSE(b.isDestroyStart);
    // The centre (3, 3) lies well away from the block, so a body that took the push would show a
    // clear speed. The near-zero velocity below proves that the impulse was left out.
    b.onBlow({3, 3}, 1, nullptr);
    EXPECT_TRUE(b.isDestroyStart);
    EXPECT_NEAR(bodyOf(b).velocity().magnitude(), 0.0f, 1e-4f) << "a breakable is not pushed";
    frames(1);
    EXPECT_FALSE(o);
}

TEST_F(Breakable, WithoutACrackThresholdTheFirstContactAfterTheGraceCracksIt) {
    // Here 0 does not mean off: with a destruction threshold set, a crack threshold of 0 is
    // reached by the first contact.
    ClassDestroyObjects& b = block({0, kAbove}, 0, kDestroy);
    settle();
    hit(b, 1); // 10: far below the destruction threshold
    EXPECT_TRUE(b.isCrakStart);
    EXPECT_FALSE(b.isDestroyStart);
    EXPECT_FLOAT_EQ(b.impactToDestroy, kDestroy / 2);
}

TEST_F(Breakable, ACrackProtectsTheBlockForOneSecond) {
    ClassDestroyObjects& b = blockAbove();
    settle();
    hit(b, 3); // 90: cracks; the threshold halves to 80
    ASSERT_TRUE(b.isCrakStart);
    ASSERT_TRUE(b.isWaitingAfterCrack());
    lift(b);
    // The force is above the halved threshold of 80, so only the protection keeps the block whole.
    // On an uncracked block the same 122.5 would crack it but stay below 160.
    hit(b, 3.5f); // 122.5 within the second after the crack
    EXPECT_FALSE(b.isDestroyStart);
    frames(40); // 0.8 s of hits and 0.67 s: past the second
    EXPECT_FALSE(b.isWaitingAfterCrack());
    engine::Ref<engine::GameObject> o = &b.gameObject(); // the next hit breaks and destroys it
    lift(b);
    hit(b, 3.5f);
    EXPECT_FALSE(o) << "broken and destroyed";
}

TEST_F(Breakable, ABreakingHitShowsTheCrackAndShattersOnceAfterTheWait) {
    ClassDestroyObjects& b = blockAbove();
    // Replaces the zero wait that block() sets, so the time between the breaking hit and the
    // shattering can be observed.
    b.timeWaitDestroy = 0.1f;
    b.oskolki = "Prefabs/Objects/Shards/Glass";
    engine::Ref<engine::GameObject> o = &b.gameObject();
    settle();
    bodyOf(b).setVelocity({0, -6});
    // Stops on the first frame that shows the crack, when the wait of 0.1 s has only just begun;
    // -1 would mean that the block never cracked.
    int landed = framesUntil([&] { return b.isCrakStart; });
    ASSERT_GE(landed, 0);
    EXPECT_TRUE(o) << "still whole during the wait";
    EXPECT_EQ(shardsCount(), 0u);
    // A second breaking hit during the wait starts no second countdown.
    b.setDamageFromCollision(nullptr, 1000);
    frames(8); // 0.13 s
    EXPECT_FALSE(o);
    EXPECT_EQ(shardsCount(), 1u);
}

TEST_F(Breakable, ShatteringTwiceLeavesOneSetOfShards) {
    ClassDestroyObjects& b = blockAbove();
    b.oskolki = "Prefabs/Objects/Shards/Wood";
    b.createOskoloks();
    b.createOskoloks(); // a late timer, as after a blow
    frames(1);
    EXPECT_EQ(shardsCount(), 1u);
}

TEST_F(Breakable, ShardsTumbleFadeAndGo) {
    ClassDestroyObjects& b = blockAbove();
    b.oskolki = "Prefabs/Objects/Shards/Ice";
    b.createOskoloks();
    frames(2);
    auto shards = world->findObjectsOfType<ClassOskolki>();
    ASSERT_EQ(shards.size(), 1u);
    // The set removes itself before the test ends, so its root is held by a Ref. The piece
    // pointers are used only while that root is still there.
    engine::Ref<engine::GameObject> s = &shards[0]->gameObject();
    auto pieces = s->getComponentsInChildren<engine::Rigidbody2D>();
    ASSERT_GE(pieces.size(), 4u);
    engine::Vec3 centre = s->transform().position();
    auto spread = [&] {
        float sum = 0;
        for (engine::Rigidbody2D* p : pieces)
            sum += (p->transform().position() - centre).magnitude();
        return sum / static_cast<float>(pieces.size());
    };
    float before = spread();
    frames(10);
    EXPECT_GT(spread(), before + 0.1f) << "the pieces fly apart";
    for (engine::Rigidbody2D* p : pieces)
        EXPECT_NE(p->angularVelocity(), 0.0f);
    // The set must last more than 30 further frames, half a second, and be gone within 120. If it
    // never goes, the result is -1 and fails as well.
    EXPECT_GT(framesUntil([&] { return !s; }, 120), 30);
}

TEST_F(Breakable, StandingInAFireItBurnsDownOnTheHundredthCountedStep) {
    // Starts at x = 4, away from the fire at x = 0, so settle() uses up none of the burning count.
    ClassDestroyObjects& b = block({4, 0}, kCrack, kDestroy);
    b.blow = "Prefabs/Objects/Blow";
    engine::GameObject& fire = prefab("Prefabs/Objects/Fire", {0, -0.3f});
    (void)fire;
    settle();
    bodyOf(b).setPosition({0, 0}); // into the flames
    int steps = 0;
    // The limit of 200 ends the loop for a block that never burns; the check on the number of
    // steps then fails.
    while (!b.isDestroyStart && steps < 200) {
        physicsSteps(1);
        ++steps;
    }
    // The count runs down, not up: it starts at 100, loses one per counted step, and 0 starts the
    // destruction.
    EXPECT_EQ(b.timeInFire2, 0);
    // Entering takes a step; then it is counted once a step.
    EXPECT_EQ(steps, 101);
    EXPECT_LT(b.gameObject().getComponent<engine::SpriteRenderer>()->color.r, 0.4f) << "charred";
    auto blows = world->findObjectsOfType<ClassBlow>();
    ASSERT_EQ(blows.size(), 1u) << "burning down leaves a blow";
    EXPECT_EQ(blows[0]->parentObj.get(), &b.gameObject());
}

TEST_F(Breakable, FireDoesNotBurnWhatIsNotAllowedToBurnAndWaterPutsItOut) {
    ClassDestroyObjects& b = block({0, 0}, kCrack, kDestroy);
    b.isAllowDestroyFromFire = false;
    // With only 5 left, the 30 steps below are enough to run the count out, so it is the flag
    // alone that keeps the block.
    b.timeInFire2 = 5;
    engine::Ref<engine::GameObject> fire = &prefab("Prefabs/Objects/Fire", {0, -0.3f});
    physicsSteps(30);
    EXPECT_LE(b.timeInFire2, 0);
    EXPECT_FALSE(b.isDestroyStart);

    // Only the object's name makes it water: it gets no tag and no component of its own, just a
    // body and a trigger box.
    engine::GameObject* water = world->createObject(ClassFire::NAME_WATER);
    water->transform().setPosition({0, 0.2f, 0});
    auto* wb = water->addComponent<engine::Rigidbody2D>();
    wb->setGravityScale(0);
    auto* wc = water->addComponent<engine::BoxCollider2D>();
    wc->setSize({0.3f, 0.3f});
    wc->setTrigger(true);
    physicsSteps(2);
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->getComponent<ClassFire>()->isGoingOut());
    EXPECT_GT(framesUntil([&] { return !fire; }, 400), 0);
}

TEST_F(Breakable, ABlowOnABlockLeavesABlowThatShattersItAtItsMiddle) {
    engine::GameObject& g = prefab("Prefabs/Objects/GlassBlock", {0, -0.5f});
    engine::Ref<engine::GameObject> o = &g;
    settle();
    auto* b = g.getComponent<ClassDestroyObjects>();
    b->onBlow({1, 1}, 1, nullptr);
    ASSERT_TRUE(b->isDestroyStart);
    physicsSteps(1);
    auto blows = world->findObjectsOfType<ClassBlow>();
    ASSERT_EQ(blows.size(), 1u);
    engine::Ref<ClassBlow> blow = blows[0];
    EXPECT_TRUE(o) << "it waits for its blow's middle";
    // This local hides the fixture's frames() for the rest of the test; framesUntil() still calls
    // the member.
    int frames = framesUntil([&] { return !o; });
    EXPECT_GT(frames, 10);
    EXPECT_EQ(shardsCount(), 1u);
    ASSERT_TRUE(blow);
    EXPECT_TRUE(blow->middlePassed());
    EXPECT_GE(framesUntil([&] { return !blow; }), 0) << "the blow goes at its end";
}

TEST_F(Breakable, AMissingBlowOrShardTemplateIsReportedAndTheBlockStillBreaks) {
    ClassDestroyObjects& b = block({0, 0}, kCrack, kDestroy);
    b.blow = "Prefabs/Objects/NoSuchBlow";
    b.oskolki = "Prefabs/Objects/NoSuchShards";
    engine::Ref<engine::GameObject> o = &b.gameObject();
    settle();
    engine::log::Capture log;
    b.onBlow({1, 0}, 1, nullptr);
    // There is no blow to wait for, so the block falls back on its own zero wait and one frame is
    // enough.
    frames(1);
    EXPECT_FALSE(o);
    EXPECT_TRUE(log.contains("Prefabs/Objects/NoSuchBlow"));
    EXPECT_TRUE(log.contains("Prefabs/Objects/NoSuchShards"));
}

TEST_F(Breakable, ABlowWithoutAnimationStillShattersItsObjectAndGoes) {
    ClassDestroyObjects& b = block({0, 0}, kCrack, kDestroy);
    engine::Ref<engine::GameObject> o = &b.gameObject();
    engine::GameObject* bare = world->createObject("bareBlow");
    auto* blow = bare->addComponent<ClassBlow>();
    blow->parentObj = o.get();
    engine::Ref<engine::GameObject> blowObject = bare;
    // Skips onBlow(), which would otherwise set this flag and make a blow of its own beside the
    // bare one.
    b.isDestroyStart = true; // as its own blow had been made
    EXPECT_GE(framesUntil([&] { return !o; }, 60), 10) << "shattered at the timed middle";
    EXPECT_GE(framesUntil([&] { return !blowObject; }, 60), 0);
}

TEST_F(Breakable, BlowsChainThroughNeighbouringBlocks) {
    // Neighbours stand 0.8 apart, within reach of each other's blows, while `far` is 2.8 from the
    // last of them. Only `a` is struck directly.
    engine::Ref<engine::GameObject> a = &prefab("Prefabs/Objects/GlassBlock", {-1.6f, -0.5f});
    engine::Ref<engine::GameObject> b = &prefab("Prefabs/Objects/GlassBlock", {-0.8f, -0.5f});
    engine::Ref<engine::GameObject> c = &prefab("Prefabs/Objects/IceBlock", {0.0f, -0.5f});
    engine::Ref<engine::GameObject> far = &prefab("Prefabs/Objects/WoodBlock", {2.8f, -0.5f});
    settle();
    a->getComponent<ClassDestroyObjects>()->onBlow({-3, 0}, 1, nullptr);
    EXPECT_GE(framesUntil([&] { return !a && !b && !c; }, 240), 0);
    ASSERT_TRUE(far) << "out of every blow's reach";
    EXPECT_FALSE(far->getComponent<ClassDestroyObjects>()->isDestroyStart);
    EXPECT_EQ(shardsCount(), 3u);
}

TEST_F(Breakable, CrackAreaCracksTheFirstBlockOnceAndMakesItEasierToBreak) {
    engine::Ref<engine::GameObject> area = &prefab("Prefabs/Objects/AreaCrack", {0, 2});
    ClassDestroyObjects& first = block({3, 2}, kCrack, kDestroy);
    ClassDestroyObjects& second = block({-3, 2}, kCrack, kDestroy);
    // No settle() here: the crack below comes after four steps in all, so the 20 steps of grace do
    // not hold back an area.
    physicsSteps(2);
    bodyOf(first).setPosition({0, 2});
    physicsSteps(2);
    EXPECT_TRUE(first.isCrakStart);
    EXPECT_FLOAT_EQ(first.impactToDestroy, kDestroy / 2 / 2); // halved by the crack, /2 by the area
    frames(1);
    EXPECT_FALSE(area) << "it acts once";
    bodyOf(second).setPosition({0, 2});
    physicsSteps(2);
    EXPECT_FALSE(second.isCrakStart);
}

TEST_F(Breakable, CrackComponentActsOnEveryEntryOfItsObjects) {
    engine::GameObject& area = prefab("Prefabs/Objects/AreaCrackComponent", {0, 2});
    auto* comp = area.getComponent<ClassAreaCrackComponent>();
    comp->kToDestroy = 2;
    ClassDestroyObjects& mine = block({3, 2}, kCrack, kDestroy);
    ClassDestroyObjects& other = block({-3, 2}, kCrack, kDestroy);
    comp->objectCrack2 = &mine.gameObject();
    // The first slot holds an object that is not the block, so the area has to look at the second
    // one too.
    comp->objectCrack1 = &area; // something set first: it acts on the named objects only
    physicsSteps(2);
    bodyOf(mine).setPosition({0, 2});
    physicsSteps(2);
    EXPECT_TRUE(mine.isCrakStart);
    EXPECT_FLOAT_EQ(mine.impactToDestroy, kDestroy); // halved by the crack, x2 by the area
    bodyOf(mine).setPosition({3, 2});
    physicsSteps(2);
    bodyOf(mine).setPosition({0, 2});
    physicsSteps(2);
    // The block is already cracked, so nothing is halved again and only the factor applies: 160 x
    // 2 = 320.
    EXPECT_FLOAT_EQ(mine.impactToDestroy, kDestroy * 2) << "again on every entry";
    bodyOf(other).setPosition({0, 2});
    physicsSteps(2);
    EXPECT_FALSE(other.isCrakStart);
}

TEST_F(Breakable, CrackAreasRefuseAFactorThatIsNotAboveZero) {
    engine::GameObject& once = prefab("Prefabs/Objects/AreaCrack", {0, 2});
    // A factor of 0 would leave a threshold of 0, and then no collision could break the block at
    // all; -1 would make it negative. Both are refused and only the crack's halving to 80 stays.
    once.getComponent<ClassAreaCrack>()->kToDestroy = 0;
    engine::GameObject& lasting = prefab("Prefabs/Objects/AreaCrackComponent", {0, -2});
    lasting.getComponent<ClassAreaCrackComponent>()->kToDestroy = -1;
    // The blocks stand inside the areas from the start; an overlap that exists at creation counts
    // as an entry.
    ClassDestroyObjects& a = block({0, 2}, kCrack, kDestroy);
    ClassDestroyObjects& b = block({0, -2}, kCrack, kDestroy);
    physicsSteps(2);
    EXPECT_TRUE(a.isCrakStart);
    EXPECT_TRUE(b.isCrakStart);
    // Cracked (halved), and still breakable by a collision.
    EXPECT_FLOAT_EQ(a.impactToDestroy, kDestroy / 2);
    EXPECT_FLOAT_EQ(b.impactToDestroy, kDestroy / 2);
}

struct PartnerCase {
    bool withShards;
};

class BreakablePartner : public Breakable, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(BreakablePartner, APartnerGoesAlongWithOrWithoutShards) {
    ClassDestroyObjects& a = block({-1, 0}, kCrack, kDestroy);
    ClassDestroyObjects& partner = block({1, 0}, kCrack, kDestroy);
    ClassDestroyObjects& third = block({3, 0}, kCrack, kDestroy);
    // A chain of three in which only `a` is shattered by hand, so what happens to the other two
    // comes through the links.
    a.destroyWithObject = &partner.gameObject();
    partner.destroyWithObject = &third.gameObject();
    partner.isDestroyWithObjectWithOskolok = GetParam().withShards;
    partner.oskolki = "Prefabs/Objects/Shards/Glass";
    engine::Ref<engine::GameObject> p = &partner.gameObject();
    a.createOskoloks();
    frames(1);
    EXPECT_EQ(shardsCount(), GetParam().withShards ? 1u : 0u);
    // A partner may be destroyed or only switched off; both count as gone, and the Ref is asked
    // first so that a destroyed one is not touched.
    EXPECT_EQ(bool(p) && p->activeSelf(), false);
    // Only a partner that shatters takes its own partner along.
    EXPECT_EQ(third.gameObject().activeSelf(), !GetParam().withShards);
}

INSTANTIATE_TEST_SUITE_P(Both, BreakablePartner,
                         ::testing::Values(PartnerCase{false}, PartnerCase{true}));

} // namespace

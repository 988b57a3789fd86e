// The tutorial hints: the start finger follows the first drawing, the chain links react to
// what enters their triggers.

#include <gtest/gtest.h>

#include "ObjectWorld.h"
#include "core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "ropes/ClassFingerStart.h"
#include "ropes/ClassLevel3StartFinger.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassTutForLevel2.h"

using namespace objects_test;

namespace {

class HintTest : public ObjectWorld {
protected:
    // The payload is null. The frame after the post lets work that waits for the frame, such as
    // removing an object, happen before the test looks.
    void post(const std::string& event) {
        NotificationCenter::getI().postNotification(event, nullptr);
        frames(1);
    }
    // A collider on an object of that tag, to hand to a trigger.
    engine::Collider2D& visitor(const char* tag) {
        // The tests hand this collider straight to onTriggerEnter, so the tag decides the outcome
        // and where the object stands does not matter.
        engine::GameObject* o = world->createObject("visitor");
        o->setTag(tag);
        return *o->addComponent<engine::BoxCollider2D>();
    }
    // The component is added while its object is still active, and the object is switched off
    // afterwards. The tests then wait for activeSelf to turn true again.
    ClassTutForLevel2& hiddenLink() {
        engine::GameObject* o = world->createObject("next");
        auto* t = o->addComponent<ClassTutForLevel2>();
        o->setActive(false);
        return *t;
    }
};

TEST_F(HintTest, StartFingerHidesWhileDrawingAndGoesWithTheFirstRope) {
    engine::GameObject* hint = world->createObject("fingerStart");
    engine::GameObject* finger = world->createObject("finger");
    hint->addComponent<ClassFingerStart>()->objAnim = finger;
    // The Ref turns false once the object is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> alive = hint;
    frames(1);
    post(ClassRope::INIT_WITH_ONE_OBJECT);
    EXPECT_FALSE(finger->activeSelf());
    // A cancelled drawing brings the finger back, so the hint must still be listening here; it is
    // the started rope that ends it.
    post(ClassRope::CANCEL_WITH_ONE_OBJECT);
    EXPECT_TRUE(finger->activeSelf());
    post(ClassRope::ROPE_STARTED);
    frames(1);
    EXPECT_FALSE(alive) << "the hint removed itself";
    EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassRope::INIT_WITH_ONE_OBJECT), 0u)
        << "and left the bus";
}

TEST_F(HintTest, Level3FingerWaitsForTheSecondEgg) {
    ClassTutForLevel2& next = hiddenLink();
    engine::GameObject* o = world->createObject("level3Finger");
    auto* hint = o->addComponent<ClassLevel3StartFinger>();
    hint->tutNext = &next;
    frames(1);
    // An untagged visitor and a "ship" must not count: after three visitors n is 1, from the egg
    // alone. The second egg then shows the next link and clears isLive.
    hint->onTriggerEnter(visitor(""));
    hint->onTriggerEnter(visitor("ship"));
    hint->onTriggerEnter(visitor("egg"));
    EXPECT_EQ(hint->n, 1);
    EXPECT_FALSE(next.gameObject().activeSelf());
    hint->onTriggerEnter(visitor("egg"));
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_FALSE(hint->isLive);
}

TEST_F(HintTest, ChainLinkShowsTheNextOrJustEnds) {
    ClassTutForLevel2& next = hiddenLink();
    auto* first = world->createObject("first")->addComponent<ClassTutForLevel2>();
    first->tutNext = &next;
    auto* last = world->createObject("last")->addComponent<ClassTutForLevel2>();
    // Taken before the trigger fires, because `last` must not be used once its object is gone.
    engine::Ref<engine::GameObject> lastObject = &last->gameObject();
    frames(1);
    // Unlike the level 3 finger, a link accepts a visitor without a tag and reacts to the first
    // one.
    first->onTriggerEnter(visitor(""));
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_FALSE(first->isLive);
    last->onTriggerEnter(visitor(""));
    frames(1);
    EXPECT_FALSE(lastObject) << "a link without a next one is simply removed";
}

} // namespace

// The rope's links: how many a rope makes and shows, the width rule, the colour rule's sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RopeWorld.h"
#include "engine/physics/DistanceJoint2D.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

using namespace ropes_test;
using engine::Vec2;

namespace {

// Names of the rope's link objects that are shown, in child order.
std::vector<std::string> shownLinks(const ClassRope& rope) {
    std::vector<std::string> out;
    for (engine::Transform* child : rope.transform().children()) {
        const engine::GameObject& o = child->gameObject();
        if (o.name().rfind("link_", 0) == 0 && o.activeSelf())
            out.push_back(o.name());
    }
    return out;
}

std::vector<std::string> names(const std::vector<engine::Ref<engine::GameObject>>& links) {
    std::vector<std::string> out;
    for (const auto& l : links)
        out.push_back(l ? l->name() : "<gone>");
    return out;
}

std::vector<std::string> linkNames(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i < to; ++i)
        out.push_back("link_" + std::to_string(i));
    return out;
}

class RopeLinks : public RopeWorld {
protected:
    // A rope made at once between two fixed pegs `distance` apart.
    ClassRope& ropeBetweenPegs(float distance) {
        makeWorld();
        ClassControlRopes& control = controller();
        first = &anchor("Prefabs/Anchors/Peg", {-distance / 2, 0});
        second = &anchor("Prefabs/Anchors/Peg", {distance / 2, 0});
        frames(1);
        ClassRope* rope = control.createRopeWithTwoObject(first, second, false);
        EXPECT_NE(rope, nullptr);
        frames(1);
        return *rope;
    }
    ClassRopeObject* first = nullptr;
    ClassRopeObject* second = nullptr;
};

} // namespace

TEST_F(RopeLinks, MadeAtOnceMakesEnoughLinksAndShowsTheRoundedCount) {
    // The link sprite is 0.4 wide, so links lie 0.3 apart.
    struct Case {
        float distance;
        size_t made;  // until they cover the distance
        size_t shown; // distance / 0.3, rounded
    };
    const Case cases[] = {{2.0f, 7, 7}, {1.0f, 4, 3}, {3.1f, 11, 10}, {0.2f, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        ClassRope& rope = ropeBetweenPegs(c.distance);
        EXPECT_NEAR(rope.widhtLink, 0.3f, 1e-5f);
        EXPECT_EQ(rope.arrAllLinks.size(), c.made);
        EXPECT_EQ(shownLinks(rope).size(), c.shown);
        EXPECT_EQ(names(rope.arrLinks), linkNames(0, static_cast<int>(c.shown)));
        // The joint holds the distance the ends had; both ends list each other and the rope.
        ASSERT_TRUE(rope.joint);
        EXPECT_NEAR(rope.joint->distance(), c.distance, 1e-4f);
        EXPECT_TRUE(first->isJoinedWith(second));
        EXPECT_TRUE(second->isJoinedWith(first));
        EXPECT_TRUE(second->arrRopes.contains(&rope));
    }
}

TEST_F(RopeLinks, WidthRuleShowsOnlyLinksItMadeAndRestoresTheirOrder) {
    ClassRope& rope = ropeBetweenPegs(3.1f); // 11 links made, 10 shown
    struct Step {
        float dist;
        size_t shown;
    };
    const Step steps[] = {
        {1.0f, 3},   // 3.33 links: three
        {1.0f, 3},   // the same distance again changes nothing
        {2.0f, 7},   // 6.67: seven, the first seven made
        {5.0f, 7},   // would need 17 of 11: nothing changes at all
        {3.25f, 11}, // 10.83: all eleven
        {3.4f, 11},  // more than were made: unchanged
        {0.1f, 0},   // 0.33: none
        {2.9f, 10},  // 9.67: ten, in the order they were made
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("dist " + std::to_string(s.dist));
        rope.testChangeWidthRope(s.dist);
        EXPECT_EQ(shownLinks(rope), linkNames(0, static_cast<int>(s.shown)));
        EXPECT_EQ(names(rope.arrLinks), linkNames(0, static_cast<int>(s.shown)));
        EXPECT_EQ(rope.arrLinks.size() + rope.arrUnvisibleLinks.size(), 11u);
    }
}

TEST_F(RopeLinks, ColourRulePlaysEachSoundOncePerChange) {
    makeWorld();
    controller();
    anchor("Prefabs/Anchors/Peg", {-2, 0});
    ClassRopeObject& target = anchor("Prefabs/Anchors/Peg", {1, 0});
    frames(2);
    const std::string find = "Sounds/Level/Rope/potencialSecondObjectFind";
    const std::string loose = "Sounds/Level/Rope/potencialSecondObjectLoose";

    press({-2, 0});
    EXPECT_EQ(soundCount("Sounds/Level/Rope/ropeJointOneObj"), 1);
    dragTo({-1, 1.5f}); // aims at nothing: the drawing started without a target
    physicsSteps(3);
    EXPECT_EQ(soundCount(find), 0);
    EXPECT_EQ(soundCount(loose), 0);

    struct Step {
        Vec2 pointer;
        bool aimed;
        int finds, looses;
    };
    const Step steps[] = {
        {{1, 0}, true, 1, 0},      {{1.2f, 0.1f}, true, 1, 0}, // still on the target
        {{-1, 1.5f}, false, 1, 1}, {{-1, 1.8f}, false, 1, 1},  // lost it
        {{1, 0}, true, 2, 1},                                  // found again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("pointer " + std::to_string(s.pointer.x) + "," + std::to_string(s.pointer.y));
        dragTo(s.pointer);
        physicsSteps(3);
        ClassRope* rope = ropes().at(0);
        EXPECT_EQ(rope->potencialSecondObject.get() == &target, s.aimed);
        EXPECT_EQ(rope->colorLinks, s.aimed ? 1.0f : 255.0f);
        EXPECT_EQ(soundCount(find), s.finds);
        EXPECT_EQ(soundCount(loose), s.looses);
    }
}

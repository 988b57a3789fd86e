// The winch: dormant until a rope is tied to its anchor; circling the pointer around it pays
// the anchor's ropes out or winds them in within its bounds, ignoring jumps of 50 degrees.

#include <gtest/gtest.h>

#include <cmath>

#include "RopeWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/DistanceJoint2D.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/ClassRotateRope.h"

using namespace ropes_test;

namespace {

class Winch : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        makeWorld();
        control = &controller();
        engine::GameObject* o = world->instantiate("Prefabs/Objects/Gadgets/Winch");
        ASSERT_NE(o, nullptr);
        o->transform().setPosition({0, 2, 0});
        winch = o->findChild("crank")->getComponent<ClassRotateRope>();
        anchorOf = o->findChild("anchor")->getComponent<ClassRopeObject>();
        centre = winch->transform().position();
        frames(2);
    }
    ClassRope* tie(engine::Vec2 at) {
        ClassRopeObject& peg = anchor(at, engine::RigidbodyType2D::Static);
        frames(1);
        return control->createRopeWithTwoObject(anchorOf, &peg, false);
    }
    float length(ClassRope* rope) { return rope->joint->distance(); }
    engine::Vec2 around(float degrees) {
        float a = degrees * 3.14159265f / 180;
        return {centre.x + 0.3f * std::cos(a), centre.y + 0.3f * std::sin(a)};
    }
    // Grabs the crank at `from` degrees and turns it in steps to `to`.
    void turn(float from, float to, float step) {
        press(around(from));
        frames(3);
        float dir = to > from ? 1.0f : -1.0f;
        for (float a = from + step * dir; dir * (to - a) >= -1e-3f; a += step * dir)
            moveTo(around(a));
        release(around(to));
    }
    ClassControlRopes* control = nullptr;
    ClassRotateRope* winch = nullptr;
    ClassRopeObject* anchorOf = nullptr;
    engine::Vec2 centre;
};

TEST_F(Winch, DoesNothingBeforeARopeIsTied) {
    EXPECT_TRUE(winch->isNoForeSelect);
    EXPECT_FALSE(winch->alterRope->activeSelf());
    turn(0, 90, 3);
    EXPECT_FALSE(winch->isSelected);
    EXPECT_EQ(winch->distanceGo, 0);
}

TEST_F(Winch, TurningAnticlockwiseInSmallStepsLengthensEveryRopeOnItsAnchor) {
    ClassRope* a = tie({-2, -1});
    ClassRope* b = tie({2, -1});
    ASSERT_FALSE(winch->isNoForeSelect);
    EXPECT_TRUE(winch->alterRope->activeSelf());
    float la = length(a), lb = length(b);
    // The first turning frame of the first drag only sets where the angle starts.
    turn(0, 90, 3);
    EXPECT_NEAR(winch->distanceGo, 90, 0.01f);
    EXPECT_NEAR(length(a) - la, 0.09f, 1e-4f);
    EXPECT_NEAR(length(b) - lb, 0.09f, 1e-4f);
    // And clockwise winds them in again.
    turn(90, 30, 3);
    EXPECT_NEAR(length(a) - la, 0.03f, 1e-4f);
}

TEST_F(Winch, StopsAtItsBoundsAndIgnoresJumpsOf50Degrees) {
    ClassRope* rope = tie({0, -1});
    float l0 = length(rope);
    for (int k = 0; k < 8; ++k)
        turn(0, 350, 10); // 7 x 350 degrees would pass 1700
    EXPECT_LT(winch->distanceGo, 1700);
    EXPECT_GT(winch->distanceGo, 1690);
    EXPECT_LE(length(rope) - l0, 1.7f + 1e-4f);
    EXPECT_GT(length(rope) - l0, 1.69f);
    float before = winch->distanceGo;
    press(around(0));
    frames(3);
    moveTo(around(60)); // a jump of 60 degrees is ignored
    moveTo(around(10)); // and so is the way back
    release(around(10));
    EXPECT_EQ(winch->distanceGo, before);
    for (int k = 0; k < 12; ++k)
        turn(350, 0, 10);
    EXPECT_GT(winch->distanceGo, -1100);
    EXPECT_LT(winch->distanceGo, -1090);
    EXPECT_NEAR(length(rope) - l0, winch->distanceGo * 0.001f, 1e-3f);
}

TEST_F(Winch, BreakingOneOfTwoRopesMakesItDormant) {
    ClassRope* a = tie({-2, -1});
    tie({2, -1});
    a->setBreak();
    frames(1);
    EXPECT_TRUE(winch->isNoForeSelect);
    EXPECT_FALSE(winch->alterRope->activeSelf());
}

} // namespace

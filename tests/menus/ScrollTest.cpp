// The selector's list under the pointer: dragging within its limits, the glide after release
// with its 5% decay, and a fling that ends exactly at a limit.

#include <gtest/gtest.h>

#include <cmath>

#include "MenuWorld.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "menus/AutoFade.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorScroll.h"

namespace {

class ScrollTest : public menus_test::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        makeWorld({1, 2, 3});
        ASSERT_TRUE(world->loadSceneNow("Selector"));
        frames(3);
        list = ClassSelectorScroll::SelectorScroll.get();
        ASSERT_NE(list, nullptr);
    }
    float y() const { return list->transform().position().y; }
    void setY(float v) {
        list->transform().setPosition({0, v, 0});
        frames(1);
    }
    // Screen y (pixels, down) of a world height, at screen x 900 (right of the icons' column).
    engine::Vec2 screenAt(float worldY) const {
        engine::Camera* cam = world->mainCamera();
        float half = cam->orthographicSize;
        float py = (0.5f - worldY / (2 * half)) * static_cast<float>(world->screen().height);
        return {1100, py};
    }
    // Presses, moves by `stepWorld` a frame for `steps` frames, and releases where it is.
    void drag(float fromY, float stepWorld, int steps) {
        float p = fromY;
        world->input().beginFrame();
        world->input().pointerDown(screenAt(p));
        world->frame(1.0f / 60.0f);
        for (int i = 0; i < steps; ++i) {
            p += stepWorld;
            world->input().beginFrame();
            world->input().pointerMove(screenAt(p));
            world->frame(1.0f / 60.0f);
        }
        world->input().beginFrame();
        world->input().pointerUp(screenAt(p));
        world->frame(1.0f / 60.0f);
    }

    ClassSelectorScroll* list = nullptr;
};

TEST_F(ScrollTest, DragFollowsThePointerWithinTheLimits) {
    setY(-10);
    drag(0, -0.5f, 6); // pointer down by 3 world units
    // Three units with the pointer, then the release frame's first glide step (0.5 x 0.95).
    EXPECT_NEAR(y(), -13 - 0.5f * 0.95f, 0.01f);
    EXPECT_TRUE(list->isSlowDown);

    drag(0, -2.0f, 60); // far past the lower limit
    frames(200);
    EXPECT_FLOAT_EQ(y(), list->maxY);
}

TEST_F(ScrollTest, FastFlingEndsExactlyAtTheLimit) {
    struct Case {
        float start;
        float step;
        float limit;
    };
    for (Case c : {Case{-6, 0.4f, 0}, Case{list->maxY + 6, -0.4f, list->maxY}}) {
        setY(c.start);
        drag(0, c.step, 4);
        for (int i = 0; i < 400 && list->isSlowDown; ++i) {
            frames(1);
            ASSERT_LE(y(), 0.0f);
            ASSERT_GE(y(), list->maxY);
        }
        EXPECT_FALSE(list->isSlowDown);
        EXPECT_FLOAT_EQ(y(), c.limit);
    }
}

TEST_F(ScrollTest, SlowFlingGlidesUntilItsSpeedHasDecayed) {
    setY(-40);
    drag(0, 0.05f, 4);
    ASSERT_TRUE(list->isSlowDown);
    // The release frame already took one glide step; follow the rest by the rule.
    float expected = y();
    float speed = list->speed;
    while (true) {
        speed *= 0.95f;
        if (std::fabs(speed) <= 0.001f)
            break;
        expected += speed;
    }
    for (int i = 0; i < 400 && list->isSlowDown; ++i)
        frames(1);
    EXPECT_FALSE(list->isSlowDown);
    EXPECT_NEAR(y(), expected, 1e-3f);
    EXPECT_GT(y(), -40.0f) << "it glided on in the direction of the drag";
    EXPECT_LT(y(), 0.0f);
}

TEST_F(ScrollTest, DragOfMoreThanAThresholdMakesTapsIgnoredUntilRelease) {
    setY(-10);
    world->input().beginFrame();
    world->input().pointerDown(screenAt(0));
    world->frame(1.0f / 60.0f);
    world->input().beginFrame();
    world->input().pointerMove(screenAt(0.2f));
    world->frame(1.0f / 60.0f);
    EXPECT_FALSE(list->isMoveWas) << "0.2 is within the tap threshold";
    world->input().beginFrame();
    world->input().pointerMove(screenAt(0.5f));
    world->frame(1.0f / 60.0f);
    EXPECT_TRUE(list->isMoveWas);
    world->input().beginFrame();
    world->input().pointerUp(screenAt(0.5f));
    world->frame(1.0f / 60.0f);
    EXPECT_FALSE(list->isMoveWas) << "cleared on release";
}

} // namespace

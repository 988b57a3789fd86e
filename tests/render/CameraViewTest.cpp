// Screen and world coordinates: the camera's conversions are each other's inverse and agree
// with the mapping the renderer draws with, at every screen size and camera pose.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

struct ViewCase {
    int width, height;
    float halfHeight;
    Vec2 cameraAt;
};

class CameraView : public testing_support::RenderFixture,
                   public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraView, ScreenWorldRoundTripAndRendererAgree) {
    const ViewCase& c = GetParam();
    world->screen() = {c.width, c.height};
    Camera* cam = makeCamera(c.halfHeight, c.cameraAt);
    View view = View::of(*cam, c.width, c.height);
    const Vec2 screens[] = {{0, 0},
                            {float(c.width), float(c.height)},
                            {c.width * 0.25f, c.height * 0.8f},
                            {c.width * 0.5f, c.height * 0.5f}};
    for (Vec2 s : screens) {
        Vec2 w = cam->screenToWorld(s);
        Vec2 back = cam->worldToScreen(w);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        Vec2 drawn = view.toScreen(w);
        EXPECT_NEAR(drawn.x, s.x, 1e-2f);
        EXPECT_NEAR(drawn.y, s.y, 1e-2f);
    }
    // The top-left pixel corner is the view's top-left world corner; y grows upwards.
    Vec2 topLeft = cam->screenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, c.cameraAt.x - c.halfHeight * c.width / c.height, 1e-3f);
    EXPECT_NEAR(topLeft.y, c.cameraAt.y + c.halfHeight, 1e-3f);
    EXPECT_NEAR(cam->pixelsPerUnit(), c.height / (2 * c.halfHeight), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraView,
                         ::testing::Values(ViewCase{1280, 720, 4.275f, {0, 0}},
                                           ViewCase{2340, 1080, 3.8f, {1.5f, -2}},
                                           ViewCase{1024, 768, 4.6f, {-7, 3.25f}},
                                           ViewCase{720, 1280, 5, {0, 0}}));

} // namespace

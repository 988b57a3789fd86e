// A window draws with the software renderer unless the player names a driver, straight onto
// the window's surface, so its frames are the headless frames pixel for pixel (the colours: the
// window surface has no alpha channel, where the headless frame keeps what blending left); a
// resize brings the frame to the window's size.
// Runs a real window on SDL's offscreen video driver.

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>

#include "RenderFixture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace {

using testing_support::RenderFixture;

class WindowDevice : public RenderFixture {
protected:
    engine::Image drawScene(bool headless) {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        platform = engine::SdlPlatform::create(*world, {headless, 200, 120, "window test"});
        EXPECT_TRUE(platform);
        if (!platform)
            return {};
        makeCamera(0.6f, {}, {0.5f, 0.8f, 0.95f, 1});
        std::string ring = "Sprites/ring";
        dir.write(ring + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                                 "height=\"40\"><circle cx=\"20\" cy=\"20\" r=\"14\" fill=\"none\" "
                                 "stroke=\"#c03060\" stroke-width=\"6\"/></svg>");
        auto* scaled = makeSprite(ring, {-0.3f, 0, 0});
        scaled->transform().setLocalScale({1.7f, 1.7f, 1});
        auto* turned = makeSprite(ring, {0.35f, 0.1f, 0}, "turned");
        turned->transform().setRotation(30);
        turned->color = {1, 1, 1, 0.6f};
        return renderFrame();
    }
};

TEST_F(WindowDevice, DrawsTheHeadlessFramesWithTheSoftwareRenderer) {
    ASSERT_EQ(SDL_GetHint(SDL_HINT_RENDER_DRIVER), nullptr) << "the test wants the default";
    engine::Image headless = drawScene(true);
    engine::Image windowed = drawScene(false);
    ASSERT_TRUE(platform->window());
    EXPECT_TRUE(platform->device().isSoftware()) << platform->device().name();
    EXPECT_FALSE(platform->device().hasVsync()) << "the platform paces the frames";
    ASSERT_EQ(headless.width(), windowed.width());
    ASSERT_EQ(headless.height(), windowed.height());
    int differ = 0;
    for (int y = 0; y < headless.height(); ++y)
        for (int x = 0; x < headless.width(); ++x) {
            engine::Rgba8 a = headless.at(x, y), b = windowed.at(x, y);
            differ += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differ, 0) << "pixels of another colour";
}

TEST_F(WindowDevice, AResizedWindowGetsAFrameOfItsSize) {
    drawScene(false);
    ASSERT_TRUE(platform->window());
    SDL_SetWindowSize(platform->window(), 260, 150);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 260;
    e.window.data2 = 150;
    SDL_PushEvent(&e);
    platform->pumpEvents(*world);
    engine::Image frame = renderFrame();
    EXPECT_EQ(frame.width(), 260);
    EXPECT_EQ(frame.height(), 150);
    EXPECT_EQ(world->screen().width, 260);
    EXPECT_EQ(world->screen().height, 150);
    platform->present(*world); // reaches the resized window surface
}

// Drawn straight onto the window surface, which SDL makes again on a size event even when the
// size stays (full screen and back): the next frame is drawn whole, not only what changed.
TEST_F(WindowDevice, ASizeEventKeepingTheSizeDrawsTheFrameWhole) {
    drawScene(false);
    ASSERT_TRUE(platform->window());
    auto* render = world->system<engine::RenderSystem>();
    for (int i = 0; i < 5; ++i)
        renderFrame();
    ASSERT_TRUE(render->stillLayer().stats().partial);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 200;
    e.window.data2 = 120;
    SDL_PushEvent(&e);
    platform->pumpEvents(*world);
    renderFrame();
    EXPECT_FALSE(render->stillLayer().stats().partial);
    renderFrame();
    EXPECT_TRUE(render->stillLayer().stats().partial) << "then only what changes again";
}

} // namespace

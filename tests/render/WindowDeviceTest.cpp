// A window draws with the software renderer unless the player names a driver, so its frames
// are the headless frames pixel for pixel; a resize brings the frame to the window's size.
// Runs a real window on SDL's offscreen video driver.

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>

#include "RenderFixture.h"
#include "engine/render/RenderDevice.h"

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
    EXPECT_EQ(0, std::memcmp(headless.bytes(), windowed.bytes(),
                             size_t(headless.pitch()) * headless.height()));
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

} // namespace

// The window's events reach the world: the left button or the first finger drives the pointer
// (synthesised mouse events from touches do not count twice), keys are recorded, a resize
// reaches world.screen(), closing ends the loop, and coming back to the window does not make
// a long frame. Runs a real window on SDL's offscreen video driver.

#include <gtest/gtest.h>

#include <SDL.h>
#include <chrono>
#include <thread>

#include "RenderFixture.h"
#include "engine/render/RenderDevice.h"

using namespace engine;

namespace {

class SdlInput : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        platform = SdlPlatform::create(*world, {false, 320, 200, "input test"});
        ASSERT_TRUE(platform);
        ASSERT_TRUE(platform->window());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        push(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    bool pump() {
        world->input().beginFrame();
        return platform->pumpEvents(*world);
    }
    const Pointer& pointer() { return world->input().pointer(); }
};

TEST_F(SdlInput, LeftButtonDrivesThePointer) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    EXPECT_TRUE(pump());
    EXPECT_TRUE(pointer().pressed);
    EXPECT_TRUE(pointer().held);
    EXPECT_EQ(pointer().screen, (Vec2{100, 50}));

    mouse(SDL_MOUSEMOTION, 120, 70);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT); // other buttons do nothing
    pump();
    EXPECT_FALSE(pointer().pressed);
    EXPECT_TRUE(pointer().held);
    EXPECT_EQ(pointer().screen, (Vec2{120, 70}));

    mouse(SDL_MOUSEBUTTONUP, 130, 80, SDL_BUTTON_RIGHT);
    pump();
    EXPECT_TRUE(pointer().held);
    mouse(SDL_MOUSEBUTTONUP, 130, 80);
    pump();
    EXPECT_TRUE(pointer().released);
    EXPECT_FALSE(pointer().held);
    EXPECT_EQ(pointer().screen, (Vec2{130, 80}));
}

TEST_F(SdlInput, TheFirstFingerDrivesThePointerOnce) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    mouse(SDL_MOUSEBUTTONDOWN, 160, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // its mouse echo
    pump();
    EXPECT_TRUE(pointer().pressed);
    EXPECT_EQ(pointer().screen, (Vec2{160, 50}));

    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f); // a second finger is not the pointer
    finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    pump();
    EXPECT_EQ(pointer().screen, (Vec2{80, 100}));

    finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    pump();
    EXPECT_TRUE(pointer().held);
    mouse(SDL_MOUSEBUTTONUP, 80, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    pump();
    EXPECT_TRUE(pointer().released);
    EXPECT_FALSE(pointer().held);

    // The next finger down is the pointer again.
    finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f);
    pump();
    EXPECT_TRUE(pointer().pressed);
    EXPECT_EQ(pointer().screen, (Vec2{32, 20}));
}

TEST_F(SdlInput, KeysResizeAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    EXPECT_TRUE(pump());
    EXPECT_TRUE(world->input().keyPressed(SDLK_ESCAPE));
    pump();
    EXPECT_FALSE(world->input().keyPressed(SDLK_ESCAPE));

    EXPECT_EQ(world->screen().width, 320);
    SDL_SetWindowSize(platform->window(), 400, 240);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    push(resized);
    pump();
    EXPECT_EQ(world->screen().width, platform->device().width());
    EXPECT_EQ(world->screen().height, platform->device().height());
    EXPECT_EQ(world->screen().width, 400);
    EXPECT_EQ(world->screen().height, 240);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(pump());
}

TEST_F(SdlInput, ComingBackToTheWindowIsNotALongFrame) {
    double before = platform->now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the window was away
    SDL_Event back{};
    back.type = SDL_WINDOWEVENT;
    back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    back.window.timestamp = SDL_GetTicks() + 1;
    push(back);
    double after = platform->now();
    EXPECT_LT(after - before, 0.1);
    EXPECT_GT(after, before);
    EXPECT_LT(platform->now() - after, 0.1); // the time away stays cut out
    pump();
    // Without a return, time runs on as usual.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_GE(platform->now() - after, 0.14);
}

} // namespace

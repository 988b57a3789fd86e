// The still layer keeps the unchanged part of the frame as one picture and draws again only the
// rectangles that changed; the software renderer keeps the stretches of copies drawn at one
// size. Frames drawn that way are the frames drawn command by command with SDL's own stretches,
// while sprites move over, under and beside still ones, rotate, mirror, stretch to a new size
// every frame, leave the screen, change tint, appear and vanish, lines swing and the background
// changes; and each shortcut is really taken.

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/SpriteLibrary.h"

namespace {

using testing_support::RenderFixture;

class StillLayer : public RenderFixture {
protected:
    // Builds the same small scene and plays `frames` frames, returning every frame's pixels.
    std::vector<engine::Image> play(bool shortcuts, int frames) {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        open(160, 90);
        auto* render = world->system<engine::RenderSystem>();
        render->setStillLayer(shortcuts);
        render->setScaledCopies(shortcuts);
        auto* camera = makeCamera(0.45f, {}, {0.2f, 0.3f, 0.4f, 1});
        std::string big = solidSvg("big", 90, 60, "#e0a040");
        std::string small = solidSvg("small", 20, 20, "#4060e0");
        std::string half = solidSvg("half", 30, 30, "#ffffff\" fill-opacity=\"0.5");
        makeSprite(big, {-0.3f, 0, 0}, "back"); // still, under the mover
        auto* mover = makeSprite(small, {-0.8f, 0, 0}, "mover");
        mover->sortingOrder = 1;
        auto* over = makeSprite(half, {0.1f, 0.1f, 0}, "over"); // still, over the mover's path
        over->sortingOrder = 2;
        makeSprite(small, {0.65f, -0.3f, 0}, "aside"); // still, out of the way
        auto* spinner = makeSprite(small, {0.6f, 0.3f, 0}, "spinner");
        auto* mirrored = makeSprite(half, {-0.2f, -0.25f, 0}, "mirrored"); // still, mirrored
        mirrored->flipX = true;
        mirrored->sortingOrder = 3;
        auto* breathing = makeSprite(big, {0.2f, -0.2f, 0}, "breathing"); // a new size each frame
        breathing->color = {1, 1, 1, 0.7f};
        auto* edge = makeSprite(small, {-0.75f, 0.4f, 0}, "edge"); // half off the screen
        // A picture made in memory (another pixel format: never a kept stretch), stretched,
        // still, over the mover's path: the changed rectangles must not cut it.
        engine::Image stripes(12, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x)
                stripes.set(x, y,
                            {uint8_t(x * 10), uint8_t(y * 15), uint8_t((x + y) % 2 * 255),
                             uint8_t(x % 3 ? 255 : 120)});
        engine::spriteLibraryOf(*world)->add("stripes", std::move(stripes));
        auto* drawnInMemory = makeSprite("stripes", {-0.45f, 0.08f, 0}, "in memory");
        drawnInMemory->transform().setLocalScale({1.37f, 1.61f, 1});
        drawnInMemory->sortingOrder = 1;
        engine::GameObject* lineObject = world->createObject("line");
        auto* line = lineObject->addComponent<engine::LineRenderer>();
        line->sortingOrder = 4;
        line->setWidth(0.03f, 0.05f);
        line->setColors({1, 0, 0, 0.8f}, {0, 1, 0, 0.6f});
        std::vector<engine::Image> out;
        for (int i = 0; i < frames; ++i) {
            if (i < 26) // then nothing moves for a few frames
                mover->transform().setPosition({-0.8f + 0.05f * float(i), 0.02f * float(i % 5), 0});
            if (i % 4 == 0)
                spinner->transform().setRotation(15.0f * float(i));
            float pulse = 0.5f + 0.03f * float(i % 7);
            breathing->transform().setLocalScale({pulse, 1.2f - pulse, 1});
            edge->transform().setPosition({-0.78f - 0.004f * float(i % 3), 0.4f, 0});
            line->setPositions({{-0.5f, -0.3f, 0}, {0.1f * float(i % 6), 0.3f, 0}});
            if (i == 12)
                over->color = {1, 0.5f, 0.5f, 0.8f};
            if (i == 20)
                over->enabled = false;
            if (i == 24)
                over->enabled = true;
            if (i == 30)
                camera->backgroundColor = {0.3f, 0.1f, 0.1f, 1};
            out.push_back(renderFrame());
            const auto& stats = render->stillLayer().stats();
            if (stats.partial)
                ++partialFrames;
            if (stats.layerPartial) {
                ++layerUpdates;
                EXPECT_LT(stats.layerPixels, 160 * 90 / 2) << "frame " << i;
            }
        }
        return out;
    }
    int partialFrames = 0;
    int layerUpdates = 0; // frames that drew the layer again only where its commands changed
};

TEST_F(StillLayer, FramesAreTheFramesDrawnOneByOne) {
    const int frames = 34;
    std::vector<engine::Image> plain = play(false, frames);
    EXPECT_EQ(partialFrames, 0);
    EXPECT_EQ(layerUpdates, 0);
    std::vector<engine::Image> kept = play(true, frames);
    ASSERT_EQ(plain.size(), kept.size());
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(plain[i].width(), kept[i].width());
        EXPECT_EQ(0, std::memcmp(plain[i].bytes(), kept[i].bytes(),
                                 size_t(plain[i].pitch()) * plain[i].height()))
            << "frame " << i;
    }
    // The last frames drew the unchanged sprites from the layer, most frames only what changed,
    // and stretches came from kept copies.
    auto* render = world->system<engine::RenderSystem>();
    const auto& stats = render->stillLayer().stats();
    EXPECT_GT(stats.fromLayer, 0u);
    EXPECT_LT(stats.fromLayer, stats.commands);
    EXPECT_GT(partialFrames, frames / 3);
    // The tint change, the hiding and the showing of the still sprite over the mover's path
    // changed the still set: each drew the layer again only around it.
    EXPECT_GE(layerUpdates, 3);
    EXPECT_LT(stats.pixels, 160 * 90);
    EXPECT_GT(render->scaledCopies().made(), 0u);
}

// Small changes in a larger frame, drawn as changed rectangles only: a stretch the software
// renderer makes by itself (an in-memory picture: no kept copy) over a sprite that changes
// every frame (the rectangle grows to hold the stretch instead of cutting it), and two still
// sprites that overlap and swap places in the order.
TEST_F(StillLayer, SmallChangesDrawnClippedGiveTheWholeFramesPixels) {
    auto play = [&](bool shortcuts) {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        open(320, 180);
        auto* render = world->system<engine::RenderSystem>();
        render->setStillLayer(shortcuts);
        render->setScaledCopies(shortcuts);
        makeCamera(0.9f);
        auto* blinker = makeSprite(solidSvg("blink", 20, 20, "#ffffff"), {-0.1f, 0, 0}, "blink");
        engine::Image stripes(9, 7);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                stripes.set(x, y,
                            {uint8_t(x * 28), uint8_t(y * 36), uint8_t((x + y) % 2 * 255), 255});
        engine::spriteLibraryOf(*world)->add("stripes", std::move(stripes));
        auto* stretched = makeSprite("stripes", {0.05f, 0.02f, 0}, "stretched");
        stretched->transform().setLocalScale({2.73f, 2.41f, 1});
        stretched->sortingOrder = 1;
        auto* red = makeSprite(solidSvg("red", 16, 16, "#e02020"), {0.5f, -0.5f, 0}, "red");
        auto* green = makeSprite(solidSvg("green", 16, 16, "#20e020"), {0.56f, -0.45f, 0}, "green");
        red->sortingOrder = 5;
        green->sortingOrder = 6;
        std::vector<engine::Image> out;
        for (int i = 0; i < 12; ++i) {
            blinker->color = {1, float(i % 3) / 2, 0.5f, 1};
            if (i == 8)
                std::swap(red->sortingOrder, green->sortingOrder);
            out.push_back(renderFrame());
        }
        return out;
    };
    std::vector<engine::Image> plain = play(false);
    std::vector<engine::Image> kept = play(true);
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(0, std::memcmp(plain[i].bytes(), kept[i].bytes(),
                                 size_t(plain[i].pitch()) * plain[i].height()))
            << "frame " << i;
    const auto& stats = world->system<engine::RenderSystem>()->stillLayer().stats();
    EXPECT_TRUE(stats.partial);
    EXPECT_LT(stats.pixels, 320 * 180 / 4);
}

TEST_F(StillLayer, AStillSceneIsDrawnOnceAndCulledOffScreen) {
    open(160, 90);
    makeCamera(0.45f);
    std::string small = solidSvg("small", 20, 20, "#40e060");
    makeSprite(small, {0, 0, 0}, "a");
    makeSprite(small, {0.3f, 0, 0}, "b");
    makeSprite(small, {30, 0, 0}, "far away");
    auto* render = world->system<engine::RenderSystem>();
    for (int i = 0; i < 10; ++i)
        renderFrame();
    EXPECT_EQ(render->stillLayer().rebuilds(), 1u) << "made once, when the frames settled";
    EXPECT_EQ(render->stillLayer().stats().commands, 2u) << "the sprite off screen is not drawn";
    EXPECT_EQ(render->stillLayer().stats().fromLayer, 2u);
    // An unchanged frame draws nothing at all.
    EXPECT_TRUE(render->stillLayer().stats().partial);
    EXPECT_EQ(render->stillLayer().stats().pixels, 0);
    EXPECT_EQ(render->stillLayer().stats().issued, 0u);
}

TEST_F(StillLayer, AFrameDrawnByAnotherIsNotTakenForTheLastOne) {
    open(160, 90);
    makeCamera(0.45f);
    std::string small = solidSvg("small", 20, 20, "#40e060");
    makeSprite(small, {0, 0, 0}, "a");
    auto* render = world->system<engine::RenderSystem>();
    for (int i = 0; i < 5; ++i)
        renderFrame();
    ASSERT_TRUE(render->stillLayer().stats().partial);
    ++*render->device().frameStamp(); // someone else drew into the frame
    renderFrame();
    EXPECT_FALSE(render->stillLayer().stats().partial);
    EXPECT_EQ(render->stillLayer().stats().pixels, 160 * 90);
    renderFrame();
    EXPECT_TRUE(render->stillLayer().stats().partial);
}

// The window system may empty the render targets (the frame and the kept pictures): the next
// frame is the scene drawn whole again, not the damage drawn over what was lost.
TEST_F(StillLayer, LostRenderTargetsAreDrawnAgainWhole) {
    open(160, 90);
    makeCamera(0.45f, {}, {0.2f, 0.3f, 0.4f, 1});
    std::string small = solidSvg("small", 20, 20, "#40e060");
    makeSprite(small, {0, 0, 0}, "a");
    makeSprite(small, {0.3f, 0.1f, 0}, "b");
    auto* render = world->system<engine::RenderSystem>();
    engine::Image before;
    for (int i = 0; i < 6; ++i)
        before = renderFrame();
    ASSERT_TRUE(render->stillLayer().stats().partial);
    const uint64_t rebuilds = render->stillLayer().rebuilds();
    SDL_Renderer* sdl = render->device().sdl();
    SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255); // what is left after the loss
    SDL_RenderClear(sdl);
    render->device().targetsLost();
    engine::Image after = renderFrame();
    EXPECT_FALSE(render->stillLayer().stats().partial);
    ASSERT_EQ(before.height(), after.height());
    EXPECT_EQ(0,
              std::memcmp(before.bytes(), after.bytes(), size_t(before.pitch()) * before.height()));
    for (int i = 0; i < 5; ++i)
        after = renderFrame();
    EXPECT_GT(render->stillLayer().rebuilds(), rebuilds) << "the lost layer is made again";
    EXPECT_EQ(0,
              std::memcmp(before.bytes(), after.bytes(), size_t(before.pitch()) * before.height()));
}

} // namespace

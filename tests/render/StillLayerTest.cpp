// The still layer keeps the unchanged part of the frame as one picture: frames drawn with it
// are the frames drawn command by command, while sprites move over, under and beside still
// ones, rotate, change tint, appear and vanish; and it is really used for what stays still.

#include <gtest/gtest.h>

#include <cstring>

#include "RenderFixture.h"
#include "engine/render/RenderSystem.h"

namespace {

using testing_support::RenderFixture;

class StillLayer : public RenderFixture {
protected:
    // Builds the same small scene and plays `frames` frames, returning every frame's pixels.
    std::vector<engine::Image> play(bool layer, int frames) {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        open(160, 90);
        world->system<engine::RenderSystem>()->setStillLayer(layer);
        makeCamera(0.45f, {}, {0.2f, 0.3f, 0.4f, 1});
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
        std::vector<engine::Image> out;
        for (int i = 0; i < frames; ++i) {
            mover->transform().setPosition({-0.8f + 0.05f * float(i), 0.02f * float(i % 5), 0});
            if (i % 4 == 0)
                spinner->transform().setRotation(15.0f * float(i));
            if (i == 12)
                over->color = {1, 0.5f, 0.5f, 0.8f};
            if (i == 20)
                over->enabled = false;
            if (i == 24)
                over->enabled = true;
            out.push_back(renderFrame());
        }
        return out;
    }
};

TEST_F(StillLayer, FramesAreTheFramesDrawnOneByOne) {
    const int frames = 30;
    std::vector<engine::Image> plain = play(false, frames);
    std::vector<engine::Image> kept = play(true, frames);
    ASSERT_EQ(plain.size(), kept.size());
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(plain[i].width(), kept[i].width());
        EXPECT_EQ(0, std::memcmp(plain[i].bytes(), kept[i].bytes(),
                                 size_t(plain[i].pitch()) * plain[i].height()))
            << "frame " << i;
    }
    // The last frames drew the unchanged sprites from the layer.
    const auto& stats = world->system<engine::RenderSystem>()->stillLayer().stats();
    EXPECT_GT(stats.fromLayer, 0u);
    EXPECT_LT(stats.fromLayer, stats.commands);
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
}

} // namespace

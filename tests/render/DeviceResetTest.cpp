// The renderer's device reset (every texture lost, as SDL reports for a GL or D3D renderer):
// the sprites' textures, SVG and in-memory alike, are made again from their sources, the still
// layer and the kept stretches start over, and the next frame is drawn whole with the pixels of
// the frame before the loss.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "RenderFixture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

namespace {

using testing_support::RenderFixture;

class DeviceReset : public RenderFixture {};

TEST_F(DeviceReset, TexturesAreMadeAgainAndTheFrameIsDrawnWhole) {
    open(160, 90);
    makeCamera(0.45f, {}, {0.2f, 0.3f, 0.4f, 1});
    std::string ring = solidSvg("ring", 30, 20, "#e04080");
    engine::Image dots(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            dots.set(x, y, {uint8_t(30 * x), uint8_t(30 * y), 200, 255});
    auto* library = engine::spriteLibraryOf(*world);
    library->add("dots", dots);
    // A stretched SVG that moves every frame (its stretch is asked each frame and kept).
    engine::SpriteRenderer* moving = makeSprite(ring, {-0.3f, 0, 0}, "svg");
    moving->transform().setLocalScale({1.7f, 1.7f, 1});
    int frames = 0;
    auto frame = [&] {
        moving->transform().setPosition({-0.3f + 0.05f * float(frames++ % 2), 0, 0});
        return renderFrame();
    };
    makeSprite("dots", {0.3f, 0.1f, 0}, "memory")->transform().setLocalScale({3, 3, 1});
    auto* render = world->system<engine::RenderSystem>();
    engine::Image before;
    for (int i = 0; i < 6; ++i)
        before = frame();
    ASSERT_TRUE(render->stillLayer().stats().partial);
    ASSERT_GT(render->scaledCopies().copies(), 0u);
    auto ids = [&] {
        std::vector<uint64_t> out;
        for (const char* name : {"Sprites/ring", "dots"}) {
            const engine::SpriteAsset* a = library->find(name);
            out.push_back(render->textures().sprite(*a, 1.7f).id);
        }
        return out;
    };
    const std::vector<uint64_t> old = ids();

    SDL_Renderer* sdl = render->device().sdl();
    SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255); // what the frame holds after the loss
    SDL_RenderClear(sdl);
    render->device().deviceLost();
    ++frames; // the same place as `before`
    engine::Image after = frame();
    EXPECT_FALSE(render->stillLayer().stats().partial) << "drawn whole";
    EXPECT_EQ(render->scaledCopies().copies(), 0u) << "the lost stretches are not used";
    std::vector<uint64_t> now = ids();
    for (size_t i = 0; i < old.size(); ++i)
        EXPECT_NE(old[i], now[i]) << "texture " << i << " made again";
    ASSERT_EQ(before.height(), after.height());
    EXPECT_EQ(0,
              std::memcmp(before.bytes(), after.bytes(), size_t(before.pitch()) * before.height()));
    for (int i = 0; i < 6; ++i)
        after = frame();
    EXPECT_GT(render->scaledCopies().copies(), 0u) << "the stretches are kept again";
    EXPECT_EQ(0,
              std::memcmp(before.bytes(), after.bytes(), size_t(before.pitch()) * before.height()));
}

} // namespace

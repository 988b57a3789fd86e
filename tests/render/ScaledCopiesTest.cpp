// Scaled copies for the software renderer: a stretch asked two frames running is kept and has
// the pixels of SDL's own stretch; what needs no stretch, or that the fast stretch does not
// cover (nearest filtering, another pixel format), gets no copy; copies not asked go.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/ScaledCopies.h"

namespace {

class ScaledCopies : public ::testing::Test {
protected:
    SDL_Surface* frame = nullptr;
    SDL_Renderer* r = nullptr;
    void SetUp() override {
        frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(frame);
        ASSERT_TRUE(r);
    }
    void TearDown() override {
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(frame);
    }
    // A 16 x 16 picture of stripes and a gradient, so a stretch shows.
    SDL_Texture* picture(Uint32 format, SDL_ScaleMode mode) {
        SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, 16, 16);
        std::vector<Uint32> px(16 * 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                px[size_t(y * 16 + x)] =
                    0xff000000u | Uint32((x % 3) * 120) << 16 | Uint32(y * 16) << 8 | Uint32(x * 9);
        SDL_UpdateTexture(t, nullptr, px.data(), 16 * 4);
        SDL_SetTextureScaleMode(t, mode);
        return t;
    }
    std::vector<Uint32> readTarget(int w, int h) {
        std::vector<Uint32> px(size_t(w * h));
        SDL_Rect part{0, 0, w, h};
        SDL_RenderReadPixels(r, &part, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        return px;
    }
};

TEST_F(ScaledCopies, AStretchAskedTwiceIsKeptWithSdlsPixels) {
    engine::ScaledCopies copies;
    SDL_Texture* t = picture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear);
    SDL_Rect src{2, 1, 12, 14};
    EXPECT_EQ(copies.find(r, t, 7, src, 37, 23), nullptr) << "asked once: only noted";
    copies.endFrame();
    SDL_Texture* copy = copies.find(r, t, 7, src, 37, 23);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copies.has(7, src, 37, 23));
    EXPECT_EQ(copies.find(r, t, 7, src, 37, 23), copy) << "the same copy again";
    EXPECT_EQ(copies.made(), 1u);

    // SDL's stretch of the texture, and the copy drawn 1:1, into the same frame.
    SDL_Rect at{0, 0, 37, 23};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, &src, &at);
    std::vector<Uint32> direct = readTarget(37, 23);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, copy, nullptr, &at);
    EXPECT_EQ(direct, readTarget(37, 23));
    SDL_DestroyTexture(t);
}

TEST_F(ScaledCopies, NoCopyWhereItWouldNotBeTheSame) {
    engine::ScaledCopies copies;
    struct Case {
        const char* what;
        Uint32 format;
        SDL_ScaleMode mode;
        int w, h;
    };
    const Case cases[] = {
        {"no stretch", SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 16, 16},
        {"nearest filtering", SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeNearest, 30, 30},
        {"another pixel format", SDL_PIXELFORMAT_ABGR8888, SDL_ScaleModeLinear, 30, 30},
        {"nothing to draw", SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear, 0, 30},
    };
    uint64_t id = 1;
    for (const Case& c : cases) {
        SDL_Texture* t = picture(c.format, c.mode);
        SDL_Rect src{0, 0, 16, 16};
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(copies.find(r, t, id, src, c.w, c.h), nullptr) << c.what;
            copies.endFrame();
        }
        SDL_DestroyTexture(t);
        ++id;
    }
    EXPECT_EQ(copies.copies(), 0u);
}

TEST_F(ScaledCopies, AStretchAskedNowAndThenOrNoMoreIsNotKept) {
    engine::ScaledCopies copies;
    SDL_Texture* t = picture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear);
    SDL_Rect src{0, 0, 16, 16};
    copies.find(r, t, 3, src, 40, 40);
    copies.endFrame();
    copies.endFrame(); // a frame without it
    EXPECT_EQ(copies.find(r, t, 3, src, 40, 40), nullptr) << "not asked the frame before";
    copies.endFrame();
    ASSERT_NE(copies.find(r, t, 3, src, 40, 40), nullptr);
    for (int i = 0; i < 6; ++i) // kept 4 frames after the last ask, then released
        copies.endFrame(4);
    EXPECT_FALSE(copies.has(3, src, 40, 40)) << "released when no longer drawn";
    EXPECT_EQ(copies.copies(), 0u);
    SDL_DestroyTexture(t);
}

} // namespace

// SVG sprites are rasterised for the size they are drawn at: a sharp edge stays sharp when the
// camera zooms in four times, and the texture used grows with the screen size.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using testing_support::near;

namespace {

// Pixels along the middle row of the sprite that are neither of its two colours.
int blendedAcrossEdge(const Image& frame, int from, int to) {
    int blended = 0;
    for (int x = from; x < to; ++x) {
        Rgba8 c = frame.at(x, frame.height() / 2);
        if (!near(c, 255, 255, 255, 24) && !near(c, 255, 0, 0, 24))
            ++blended;
    }
    return blended;
}

using SvgResolution = testing_support::RenderFixture;

TEST_F(SvgResolution, EdgesStayCrispAndTexturesFollowTheScreen) {
    open(800, 800);
    Camera* cam = makeCamera(4); // 100 px per unit: the 1-unit sprite is 100 px wide
    dir.write("Sprites/edge.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
              "<rect width=\"50\" height=\"100\" fill=\"#ffffff\"/>"
              "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#ff0000\"/></svg>");
    makeSprite("Sprites/edge", {0, 0, 0});

    Image small = renderFrame();
    EXPECT_LE(blendedAcrossEdge(small, 355, 445), 2);

    cam->orthographicSize = 1; // 400 px per unit
    Image large = renderFrame();
    EXPECT_TRUE(near(large.at(210, 400), 255, 255, 255));
    EXPECT_TRUE(near(large.at(590, 400), 255, 0, 0));
    EXPECT_LE(blendedAcrossEdge(large, 205, 595), 2);

    // The cache holds a picture for each size, at least as large as drawn, at most twice.
    RenderSystem* render = world->system<RenderSystem>();
    const SpriteAsset* asset = spriteLibraryOf(*world)->find("Sprites/edge");
    ASSERT_TRUE(asset);
    Texture big = render->textures().sprite(*asset, 4.0f);
    Texture little = render->textures().sprite(*asset, 1.0f);
    EXPECT_GE(big.width, 400);
    EXPECT_LT(big.width, 800);
    EXPECT_GE(little.width, 100);
    EXPECT_LT(little.width, 200);
}

TEST(TextureBuckets, AQuarterOctaveAtOrAboveTheWantedScale) {
    for (float wanted : {0.01f, 0.3f, 0.999f, 1.0f, 1.01f, 2.5f, 7.9f}) {
        float b = TextureCache::bucketScale(wanted);
        EXPECT_GE(b, wanted * 0.999f) << wanted;
        EXPECT_LT(b, wanted * 1.19f) << wanted; // 2^(1/4) = 1.189
    }
    EXPECT_FLOAT_EQ(TextureCache::bucketScale(1.0f), 1.0f);
}

} // namespace

// Sprites on screen: which of two overlapping sprites shows (sorting layer, order in layer,
// depth, hierarchy), tint and alpha, flips and pivot, read from software-rendered frames.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SortKey.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

// One overlap of two sprites at the same x and y, with the expected winner. The fields cover each
// input that might decide it: layer, order, depth and creation order.
struct SortCase {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aCreatedFirst;
    bool redOnTop; // A is red, B is blue
    // GoogleTest finds this by argument lookup and prints the case's description instead of its
    // raw bytes.
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.what; }
};

class SpriteSorting : public testing_support::RenderFixture,
                      public ::testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSorting, TheSpriteDrawnLastShowsWhereTheyOverlap) {
    const SortCase& c = GetParam();
    open(200, 200);
    makeCamera(1); // 100 pixels per unit: each 100 px sprite covers the middle 100 x 100
    std::string red = solidSvg("red", 100, 100, "#ff0000");
    std::string blue = solidSvg("blue", 100, 100, "#0000ff");
    SpriteRenderer* a = nullptr;
    SpriteRenderer* b = nullptr;
    // The sprites are siblings, so the one created later comes later in the hierarchy, which
    // decides between equal keys.
    if (c.aCreatedFirst) {
        a = makeSprite(red, {0, 0, c.zA}, "A");
        b = makeSprite(blue, {0, 0, c.zB}, "B");
    } else {
        b = makeSprite(blue, {0, 0, c.zB}, "B");
        a = makeSprite(red, {0, 0, c.zA}, "A");
    }
    a->sortingLayer = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayer = c.layerB;
    b->sortingOrder = c.orderB;

    Image frame = renderFrame();
    // Both sprites cover the centre, so its colour tells which was drawn last.
    Rgba8 centre = frame.at(100, 100);
    if (c.redOnTop) {
        EXPECT_TRUE(near(centre, 255, 0, 0)) << c.what << ": " << describe(centre);
    } else {
        EXPECT_TRUE(near(centre, 0, 0, 255)) << c.what << ": " << describe(centre);
    }
    EXPECT_TRUE(near(frame.at(20, 20), 0, 0, 0)) << "background outside the sprites";

    // Picking agrees with drawing whenever the layer and order decide.
    int64_t ka = renderSortKey(a->gameObject()), kb = renderSortKey(b->gameObject());
    // Equal keys mean that the hierarchy decided, which the key does not express, so there is
    // nothing to compare. Otherwise the larger key must belong to the sprite on top.
    if (ka != kb) {
        EXPECT_EQ(ka > kb, c.redOnTop) << c.what;
    }
}

// The rows set the rules against each other. Foreground at -50 beats Default at 100, so the layer
// is compared before the order. Order 5 wins although its sprite was created first, so the order
// is compared before the hierarchy. In the depth case A at z = -5 is nearer to the camera at z =
// -10, yet B shows because it comes later.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSorting,
    ::testing::Values(SortCase{"higher order wins", "Default", 0, 0, "Default", 1, 0, true, false},
                      SortCase{"higher order wins whatever the creation", "Default", 5, 0,
                               "Default", 1, 0, true, true},
                      SortCase{"a later layer beats any order", "Foreground", -50, 0, "Default",
                               100, 0, false, true},
                      SortCase{"Background is behind Default", "Background", 10, 0, "Default", -10,
                               0, false, false},
                      SortCase{"equal keys: later in the hierarchy on top", "Default", 0, 0,
                               "Default", 0, 0, false, true},
                      SortCase{"equal keys: later in the hierarchy on top (2)", "Default", 0, 0,
                               "Default", 0, 0, true, false},
                      SortCase{"equal keys: z does not reorder", "Default", 0, -5, "Default", 0, 5,
                               true, false},
                      SortCase{"an unknown layer draws on Default", "NoSuchLayer", 1, 0, "Default",
                               0, 0, false, true}));

using SpriteDraw = testing_support::RenderFixture;

TEST_F(SpriteDraw, TintAlphaFlipAndPivot) {
    open(200, 200);
    makeCamera(1);
    // Left half red, right half blue.
    dir.write("Sprites/halves.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
              "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
              "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    std::string white = solidSvg("white", 100, 100, "#ffffff");

    SpriteRenderer* halves = makeSprite("Sprites/halves", {0, 0, 0});
    Image plain = renderFrame();
    // The sprite covers columns 50 to 149 and changes colour at 100, so 70 and 130 probe one half
    // each.
    EXPECT_TRUE(near(plain.at(70, 100), 255, 0, 0)) << describe(plain.at(70, 100));
    EXPECT_TRUE(near(plain.at(130, 100), 0, 0, 255)) << describe(plain.at(130, 100));

    // The flip mirrors the picture within the same area: the probes stay where they are and the
    // colours change places.
    halves->flipX = true;
    Image flipped = renderFrame();
    EXPECT_TRUE(near(flipped.at(70, 100), 0, 0, 255)) << describe(flipped.at(70, 100));
    EXPECT_TRUE(near(flipped.at(130, 100), 255, 0, 0)) << describe(flipped.at(130, 100));

    // Pivot at the bottom-left corner: the sprite covers the upper-right quarter of the view.
    halves->flipX = false;
    // The sprite now spans 0 to 1 on both axes, columns 100 to 199 and rows 0 to 99. Pixel (120,
    // 80) is world (0.2, 0.2) in the red half; (80, 120) was covered with the centred pivot and is
    // now bare.
    halves->pivot = {0, 0};
    Image pivoted = renderFrame();
    EXPECT_TRUE(near(pivoted.at(120, 80), 255, 0, 0)) << describe(pivoted.at(120, 80));
    EXPECT_TRUE(near(pivoted.at(80, 120), 0, 0, 0)) << describe(pivoted.at(80, 120));
    // Hidden so that the tinted sprite below blends with the black background alone.
    halves->enabled = false;

    // Half-transparent red tint of a white sprite over black.
    SpriteRenderer* tinted = makeSprite(white, {0, 0, 0});
    tinted->color = {1, 0, 0, 0.5f};
    Image blended = renderFrame();
    // White times the tint is pure red, and half of 255 over black gives about 128. Applying alpha
    // twice would give about 64, well outside the tolerance of 3.
    EXPECT_TRUE(near(blended.at(100, 100), 128, 0, 0, 3)) << describe(blended.at(100, 100));

    // Disabled or inactive: not drawn.
    tinted->enabled = false;
    EXPECT_TRUE(near(renderFrame().at(100, 100), 0, 0, 0));
    // Enabled again, so that only the inactive object can be what hides the sprite next.
    tinted->enabled = true;
    tinted->gameObject().setActive(false);
    EXPECT_TRUE(near(renderFrame().at(100, 100), 0, 0, 0));
}

TEST_F(SpriteDraw, SizeFollowsTheSvgAndTheTransform) {
    open(400, 200);
    makeCamera(1); // 100 px per unit
    std::string wide = solidSvg("wide", 150, 50, "#00ff00");
    SpriteRenderer* s = makeSprite(wide, {0, 0, 0});
    // 100 SVG pixels are one unit: 150 x 50 px give 1.5 x 0.5.
    EXPECT_FLOAT_EQ(s->spriteSize().x, 1.5f);
    EXPECT_FLOAT_EQ(s->spriteSize().y, 0.5f);
    s->gameObject().transform().setLocalScale({2, 2, 1});
    // The bounds include the object's scale: 1.5 x 0.5 doubled is 3 x 1.
    Bounds2 b = s->bounds();
    EXPECT_NEAR(b.size().x, 3.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 1.0f, 1e-4f);
    Image frame = renderFrame();
    // 300 x 100 px centred: columns 50..349, rows 50..149.
    EXPECT_TRUE(near(frame.at(52, 100), 0, 255, 0));
    // The probes lie two or three pixels inside and outside each tested edge, which leaves room
    // for smoothing at the border but still catches a wrong scale.
    EXPECT_TRUE(near(frame.at(347, 100), 0, 255, 0));
    EXPECT_TRUE(near(frame.at(47, 100), 0, 0, 0));
    EXPECT_TRUE(near(frame.at(352, 100), 0, 0, 0));
    EXPECT_TRUE(near(frame.at(200, 47), 0, 0, 0));
    EXPECT_TRUE(near(frame.at(200, 52), 0, 255, 0));
}

} // namespace

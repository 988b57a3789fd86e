// The ring of dots: each dot where the turned circle puts it (read back from rendered frames),
// the bounds the ring reports (a frame where only the ring turned redraws no more than that
// box), and the ring against the one turned picture of the same dots it replaces.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/render/DotRingRenderer.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

class DotRing : public testing_support::RenderFixture {
protected:
    // A round dot of the given diameter in px, as resource "Sprites/<name>".
    std::string dotSvg(const std::string& name, int diameter, const std::string& fill) {
        std::string d = std::to_string(diameter), r = std::to_string(diameter / 2.0);
        dir.write("Sprites/" + name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                                  d + "\" height=\"" + d + "\"><circle cx=\"" + r +
                                                  "\" cy=\"" + r + "\" r=\"" + r + "\" fill=\"" +
                                                  fill + "\"/></svg>");
        return "Sprites/" + name;
    }
    DotRingRenderer* makeRing(std::vector<std::string> sprites, int count, float radius, float turn,
                              Vec2 at = {}) {
        GameObject* o = world->createObject("ring");
        o->transform().setPosition({at.x, at.y, 0});
        o->transform().setLocalRotation(turn);
        auto* r = o->addComponent<DotRingRenderer>();
        r->sprites = std::move(sprites);
        r->count = count;
        r->radius = radius;
        return r;
    }
    // The screen pixel of a world point on a 200 x 200 frame with 100 px per unit.
    static Rgba8 pixelAt(const Image& frame, Vec2 p) {
        return frame.at(static_cast<int>(std::floor(100 + p.x * 100)),
                        static_cast<int>(std::floor(100 - p.y * 100)));
    }
};

TEST_F(DotRing, DotsSitWhereTheTurnedCirclePutsThem) {
    struct Case {
        const char* what;
        int count;
        float radius;
        float turn; // degrees
    };
    const Case cases[] = {
        {"upright", 8, 0.7f, 0},           {"a small turn", 8, 0.7f, 7.5f},
        {"a quarter turn", 6, 0.5f, 90},   {"turned back", 12, 0.8f, -33.3f},
        {"many turns", 10, 0.6f, 1000.1f},
    };
    open(200, 200);
    makeCamera(1);
    std::string red = dotSvg("red", 10, "#ff0000");
    std::string blue = dotSvg("blue", 10, "#0000ff");
    engine::log::Capture logged; // the dots' own-size pictures are made, not looked for as files
    for (const Case& c : cases) {
        DotRingRenderer* ring = makeRing({red, blue}, c.count, c.radius, c.turn);
        Image frame = renderFrame();
        for (int i = 0; i < c.count; ++i) {
            float a = (c.turn + 360.0f * i / c.count) * kDeg2Rad;
            Vec2 expected{c.radius * std::cos(a), c.radius * std::sin(a)};
            Vec2 centre = ring->dotCentre(i);
            EXPECT_NEAR(centre.x, expected.x, 1e-4f) << c.what << " dot " << i;
            EXPECT_NEAR(centre.y, expected.y, 1e-4f) << c.what << " dot " << i;
            Rgba8 seen = pixelAt(frame, expected);
            if (i % 2 == 0) {
                EXPECT_TRUE(near(seen, 255, 0, 0, 40)) << c.what << " dot " << i << describe(seen);
            } else {
                EXPECT_TRUE(near(seen, 0, 0, 255, 40)) << c.what << " dot " << i << describe(seen);
            }
            // Half way to the next dot on the circle, and at the centre: nothing drawn.
            float mid = a + kPi / c.count;
            Rgba8 gap = pixelAt(frame, {c.radius * std::cos(mid), c.radius * std::sin(mid)});
            EXPECT_TRUE(near(gap, 0, 0, 0)) << c.what << " gap after dot " << i << describe(gap);
        }
        EXPECT_TRUE(near(pixelAt(frame, {0, 0}), 0, 0, 0)) << c.what;
        EXPECT_EQ(logged.count("not found"), 0) << c.what;
        ring->gameObject().setActive(false);
        world->destroy(&ring->gameObject());
    }
}

TEST_F(DotRing, SizesAndPicturesAreTakenInTurn) {
    open(200, 200);
    makeCamera(1);
    std::string red = dotSvg("red", 10, "#ff0000");
    DotRingRenderer* ring = makeRing({red}, 4, 0.5f, 0);
    ring->sizes = {0.3f, 0}; // dot 0 and 2 drawn 30 px wide, 1 and 3 at the picture's 10 px
    Image frame = renderFrame();
    // 12 px from a dot's centre: inside a 30 px dot, outside a 10 px one.
    EXPECT_TRUE(near(pixelAt(frame, {0.5f, 0.12f}), 255, 0, 0, 40));
    EXPECT_TRUE(near(pixelAt(frame, {-0.5f, 0.12f}), 255, 0, 0, 40));
    EXPECT_TRUE(near(pixelAt(frame, {0.12f, 0.5f}), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(frame, {0.12f, -0.5f}), 0, 0, 0));
    Bounds2 b = ring->bounds();
    EXPECT_NEAR(b.min.x, -0.65f, 1e-4f);
    EXPECT_NEAR(b.max.x, 0.65f, 1e-4f);
    EXPECT_NEAR(b.min.y, -0.55f, 1e-4f); // the 10 px dots at the top and bottom
    EXPECT_NEAR(b.max.y, 0.55f, 1e-4f);
}

// A dot half off the frame's left or top edge keeps its place: only its visible half shows.
TEST_F(DotRing, ADotOverTheEdgeKeepsItsPlace) {
    open(200, 200);
    makeCamera(1);
    std::string square = solidSvg("square", 10, 10, "#ff0000");
    for (Vec2 at : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{0.5f, 0}}) {
        DotRingRenderer* ring = makeRing({square}, 1, 0, 0, at);
        Image frame = renderFrame();
        int cx = static_cast<int>(std::lround(100 + at.x * 100));
        int cy = static_cast<int>(std::lround(100 - at.y * 100));
        for (int d = -6; d <= 5; ++d) {
            bool inside = d >= -5 && d < 5; // the 10 px square spans [centre - 5, centre + 5)
            int x = cx + d, y = cy + d;
            if (x >= 0 && x < 200) {
                EXPECT_EQ(near(frame.at(x, cy), 255, 0, 0), inside)
                    << "column " << x << " at (" << at.x << ", " << at.y << ")";
            }
            if (y >= 0 && y < 200) {
                EXPECT_EQ(near(frame.at(cx, y), 255, 0, 0), inside)
                    << "row " << y << " at (" << at.x << ", " << at.y << ")";
            }
        }
        ring->gameObject().setActive(false);
        world->destroy(&ring->gameObject());
    }
}

TEST_F(DotRing, ATurnRedrawsOnlyTheRingsBox) {
    open(320, 200);
    makeCamera(1); // 100 px per unit
    makeSprite(solidSvg("backdrop", 320, 200, "#336699"), {0, 0, 0}, "backdrop")->sortingOrder = -5;
    DotRingRenderer* ring = makeRing({dotSvg("dot", 8, "#ffffff")}, 24, 0.6f, 0, {0.4f, 0.1f});
    auto* render = world->system<RenderSystem>();
    for (int i = 0; i < 6; ++i)
        renderFrame();
    Image before = renderFrame();
    ring->transform().setLocalRotation(3);
    Image after = renderFrame();
    const auto& stats = render->stillLayer().stats();
    ASSERT_TRUE(stats.partial);
    Bounds2 b = ring->bounds();
    EXPECT_NEAR(b.max.x - b.min.x, 1.28f, 0.02f) << "the ring's diameter and one dot";
    // The box on screen, with the filtering margin of a copy on each side.
    const int margin = 2;
    int x0 = static_cast<int>(std::floor(160 + b.min.x * 100)) - margin;
    int x1 = static_cast<int>(std::ceil(160 + b.max.x * 100)) + margin;
    int y0 = static_cast<int>(std::floor(100 - b.max.y * 100)) - margin;
    int y1 = static_cast<int>(std::ceil(100 - b.min.y * 100)) + margin;
    EXPECT_GT(stats.pixels, 0);
    EXPECT_LE(stats.pixels, static_cast<long long>(x1 - x0) * (y1 - y0));
    int changed = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            Rgba8 p = before.at(x, y), q = after.at(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b)
                continue;
            ++changed;
            if (x < x0 || x >= x1 || y < y0 || y >= y1)
                ++outside;
        }
    EXPECT_GT(changed, 0) << "the dots moved";
    EXPECT_EQ(outside, 0) << "nothing changed outside the ring's box";
}

// The red above the background's in a 13 px square round c: its weighted centre, its sum.
Vec2 brightCentre(const Image& frame, Vec2 c) {
    float sx = 0, sy = 0, sw = 0;
    for (int y = int(c.y) - 6; y <= int(c.y) + 6; ++y)
        for (int x = int(c.x) - 6; x <= int(c.x) + 6; ++x) {
            float v = std::max(0, frame.at(x, y).r - frame.at(0, 0).r);
            sx += v * (x + 0.5f);
            sy += v * (y + 0.5f);
            sw += v;
        }
    return sw > 0 ? Vec2{sx / sw, sy / sw} : Vec2{-100, -100};
}
float brightMass(const Image& frame, Vec2 c) {
    float sw = 0;
    for (int y = int(c.y) - 6; y <= int(c.y) + 6; ++y)
        for (int x = int(c.x) - 6; x <= int(c.x) + 6; ++x)
            sw += std::max(0, frame.at(x, y).r - frame.at(0, 0).r);
    return sw;
}

// The reach circle's rim was one 720 px picture of 72 dots (radius 7 and 5 in turn, 5 degrees
// apart, on a circle of 351 px) turned as a whole; the ring draws the same dots one by one.
TEST_F(DotRing, MatchesTheTurnedPictureOfTheSameDots) {
    const char* style =
        "fill=\"#ffffff\" fill-opacity=\"0.9\" stroke=\"#5a86a8\" stroke-opacity=\"0.55\" "
        "stroke-width=\"1.5\"/>";
    std::string whole = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"720\">";
    for (int i = 0; i < 72; ++i) {
        char dot[96];
        double a = i * 5.0 * kPi / 180.0;
        std::snprintf(dot, sizeof dot, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%d\" ",
                      360 + 351 * std::cos(a), 360 + 351 * std::sin(a), i % 2 ? 5 : 7);
        whole += dot;
        whole += style;
    }
    dir.write("Sprites/whole.svg", whole + "</svg>");
    dir.write("Sprites/big.svg",
              std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" "
                          "height=\"16\"><circle cx=\"8\" cy=\"8\" r=\"7\" ") +
                  style + "</svg>");
    dir.write("Sprites/small.svg", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                               "width=\"12\" height=\"12\"><circle cx=\"6\" "
                                               "cy=\"6\" r=\"5\" ") +
                                       style + "</svg>");
    open(400, 400);
    makeCamera(4.5f, {}, {0.2f, 0.4f, 0.3f, 1}); // 44 px per unit: the ring about 310 px across
    for (float turn : {0.0f, 2.5f, 17.3f}) {
        SpriteRenderer* picture = makeSprite("Sprites/whole", {0, 0, 0}, "whole");
        picture->transform().setLocalRotation(turn);
        Image old = renderFrame();
        picture->gameObject().setActive(false);
        world->destroy(&picture->gameObject());
        DotRingRenderer* ring = makeRing({"Sprites/big", "Sprites/small"}, 72, 3.51f, turn);
        Image now = renderFrame();
        ring->gameObject().setActive(false);
        world->destroy(&ring->gameObject());
        if (const char* out = std::getenv("DOT_RING_DUMP")) {
            savePng(old, std::string(out) + "/old_" + std::to_string(int(turn * 10)) + ".png");
            savePng(now, std::string(out) + "/new_" + std::to_string(int(turn * 10)) + ".png");
        }
        // Each dot where it was, about as big and as bright, and nothing else drawn.
        const float ppu = 400 / 9.0f;
        for (int i = 0; i < 72; ++i) {
            float a = (turn + 5.0f * i) * kDeg2Rad;
            Vec2 c{200 + 3.51f * ppu * std::cos(a), 200 - 3.51f * ppu * std::sin(a)};
            Vec2 was = brightCentre(old, c), is = brightCentre(now, c);
            float massWas = brightMass(old, c), massIs = brightMass(now, c);
            // The ring's dot within the half pixel of its place (and the rounding of its
            // picture); the turned picture's dot, itself put at a whole pixel, up to a pixel off.
            EXPECT_LT(Vec2::distance(is, c), 0.8f) << "turn " << turn << " dot " << i;
            EXPECT_LT(Vec2::distance(was, is), 1.75f) << "turn " << turn << " dot " << i;
            EXPECT_NEAR(massIs / massWas, 1.0f, 0.2f) << "turn " << turn << " dot " << i;
        }
        long long total = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                Rgba8 p = old.at(x, y), q = now.at(x, y);
                total += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        EXPECT_LT(static_cast<double>(total) / (400 * 400), 1.0) << "turn " << turn;
    }
}

} // namespace

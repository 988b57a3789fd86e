#pragma once
// A headless world that draws: the render and UI types, a temporary resource folder for
// sprites, the offscreen SDL platform and helpers to make a camera, sprites and read pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/TestWorld.h"
#include "engine/core/Camera.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/World.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTypes.h"

namespace testing_support {

class RenderFixture : public ::testing::Test {
protected:
    engine::Registry registry;
    std::unique_ptr<engine::World> world;
    TempDir dir;
    std::unique_ptr<engine::SdlPlatform> platform;

    void SetUp() override {
        engine::registerCoreTypes(registry);
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        // The registry is filled before the world is made from it.
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
    }
    // Releases the world while the platform still exists. Left to the members' own destruction the
    // order would be the reverse, as platform is declared last.
    void TearDown() override {
        world.reset();
        platform.reset();
    }

    // The offscreen frame (installs the render and UI systems).
    void open(int width, int height) {
        platform = engine::SdlPlatform::create(*world, {true, width, height, "test"});
        // A failed ASSERT returns from open() only; the calling test goes on.
        ASSERT_TRUE(platform);
    }
    engine::Camera* makeCamera(float halfHeight, engine::Vec2 at = {},
                               engine::Color background = {0, 0, 0, 1}) {
        engine::GameObject* o = world->createObject("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition({at.x, at.y, -10});
        auto* c = o->addComponent<engine::Camera>();
        // Half the visible height in world units: 1 on a 200 px high frame shows 2 units at 100 px
        // per unit.
        c->orthographicSize = halfHeight;
        c->backgroundColor = background;
        return c;
    }
    // An SVG of w x h px filled with one colour, as resource "Sprites/<name>".
    std::string solidSvg(const std::string& name, int w, int h, const std::string& fill) {
        dir.write("Sprites/" + name + ".svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                      "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                      "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>");
        // The name goes back without ".svg", the form setSprite() is given.
        return "Sprites/" + name;
    }
    engine::SpriteRenderer* makeSprite(const std::string& sprite, engine::Vec3 at,
                                       const std::string& name = "sprite",
                                       engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world->createObject(name, parent);
        o->transform().setPosition(at);
        auto* r = o->addComponent<engine::SpriteRenderer>();
        r->setSprite(sprite);
        return r;
    }
    engine::Image renderFrame() {
        // A fixed step of 1/60 s keeps the frame independent of how fast the test runs.
        world->frame(1.0f / 60.0f);
        return platform->captureFrame();
    }
};

// Compares each colour channel on its own and ignores alpha. With 128, 0, 0 and tolerance 3, red
// may be 125 to 131 and green and blue at most 3.
inline bool near(engine::Rgba8 c, int r, int g, int b, int tolerance = 8) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

// "(r,g,b,a)". Built by appending: GCC 12 at -O3 reports a false -Wrestrict for
// "literal" + std::string&& (a known false positive of its string inlining).
inline std::string describe(engine::Rgba8 c) {
    std::string text = "(";
    for (int v : {c.r, c.g, c.b, c.a}) {
        text += std::to_string(v);
        text += ',';
    }
    text.back() = ')';
    return text;
}

} // namespace testing_support

// Pictures prepared ahead (the next scene's, while the fader darkens): taken by the frame that
// draws them at those sizes with the textures and pixels of making them then; a preparation
// replaced or cancelled midway leaves the textures as without it; a missing file stays missing;
// a scene's forecast, read from its file before it is loaded, is what its first frame draws.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/PictureForecast.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneFile.h"

namespace {

using engine::SpriteAsset;
using engine::Texture;
using engine::TextureCache;
using testing_support::RenderFixture;
using testing_support::TempDir;

class Prepared : public ::testing::Test {
protected:
    TempDir dir;
    std::shared_ptr<engine::RenderDevice> device;
    engine::SpriteDiskCache off{std::filesystem::path()};
    void SetUp() override {
        std::string error;
        device = engine::RenderDevice::createOffscreen(96, 96, error);
        ASSERT_TRUE(device) << error;
    }
    SpriteAsset svg(const std::string& name, const std::string& fill, int w, int h) {
        auto file = dir.write(
            name + ".svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                "\" height=\"" + std::to_string(h) + "\"><ellipse cx=\"" + std::to_string(w / 2) +
                "\" cy=\"" + std::to_string(h / 2) + "\" rx=\"" + std::to_string(w / 3) +
                "\" ry=\"" + std::to_string(h / 3) + "\" fill=\"" + fill + "\"/></svg>");
        SpriteAsset a;
        a.name = name;
        a.kind = engine::SpriteKind::Svg;
        a.file = file;
        a.pixelWidth = w;
        a.pixelHeight = h;
        return a;
    }
    // The texture's pixels, drawn 1:1 into the frame.
    std::vector<uint8_t> pixels(const Texture& t) {
        SDL_Renderer* r = device->sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_Rect to{0, 0, t.width, t.height};
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, t.texture, nullptr, &to);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        engine::Image image = device->readFrame();
        return {image.bytes(), image.bytes() + size_t(image.pitch()) * image.height()};
    }
    // Each picture asked for once in a frame (deferred, as a frame records), then again.
    std::vector<Texture> frame(TextureCache& cache, const std::vector<SpriteAsset>& assets,
                               const std::vector<float>& scales) {
        cache.setDeferring(true);
        for (size_t i = 0; i < assets.size(); ++i)
            cache.sprite(assets[i], scales[i]);
        cache.makeDeferred();
        std::vector<Texture> got;
        for (size_t i = 0; i < assets.size(); ++i)
            got.push_back(cache.sprite(assets[i], scales[i]));
        cache.endFrame();
        return got;
    }
    std::vector<TextureCache::Wanted> wanted(const TextureCache& cache,
                                             const std::vector<SpriteAsset>& assets,
                                             const std::vector<float>& scales) {
        std::vector<TextureCache::Wanted> out;
        for (size_t i = 0; i < assets.size(); ++i)
            out.push_back({assets[i], cache.madeScale(assets[i], scales[i])});
        return out;
    }
};

TEST_F(Prepared, TakenPicturesAreTheTexturesAndPixelsOfMakingThemThen) {
    std::vector<SpriteAsset> assets = {svg("leaf", "#30a040", 40, 20), svg("stone", "gray", 30, 30),
                                       svg("sun", "#e0c020", 24, 24)};
    std::vector<float> scales = {1.0f, 0.55f, 2.2f};
    engine::SpriteDiskCache disk{dir.path() / "cache"};
    // Rasterised ahead (no disk cache), then read from a disk cache the first run filled; the
    // textures made ahead during dark frames (endFrame), or from the surfaces when taken.
    struct Case {
        const engine::SpriteDiskCache* disk;
        bool darkFrame;
    } cases[] = {{&off, false}, {&disk, false}, {&disk, true}, {&off, true}};
    for (const Case& c : cases) {
        TextureCache plain(device, off, 0), ahead(device, *c.disk, 2);
        ahead.prepare(wanted(ahead, assets, scales));
        ahead.waitPrepared();
        EXPECT_EQ(ahead.preparedStats().ready, assets.size()) << "ready before the frame";
        if (c.darkFrame)
            ahead.endFrame();
        std::vector<Texture> a = frame(plain, assets, scales), b = frame(ahead, assets, scales);
        EXPECT_EQ(ahead.preparedStats().taken, assets.size());
        EXPECT_EQ(ahead.preparedStats().pending, 0u);
        EXPECT_EQ(plain.textureCount(), ahead.textureCount());
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_TRUE(a[i] && b[i]) << assets[i].name;
            EXPECT_EQ(a[i].width, b[i].width) << assets[i].name;
            EXPECT_EQ(a[i].height, b[i].height) << assets[i].name;
            EXPECT_EQ(pixels(a[i]), pixels(b[i])) << assets[i].name;
        }
    }
}

TEST_F(Prepared, AReplacedOrCancelledPreparationChangesNoTexture) {
    std::vector<SpriteAsset> first = {svg("a", "red", 40, 40), svg("b", "blue", 40, 40)};
    std::vector<SpriteAsset> second = {svg("c", "green", 40, 40), first[1]};
    std::vector<float> scales = {1.0f, 1.0f};
    enum class Then { Replace, Cancel, Expire };
    for (Then then : {Then::Replace, Then::Cancel, Then::Expire}) {
        TextureCache plain(device, off, 0), ahead(device, off, 2);
        ahead.prepare(wanted(ahead, first, scales), 5);
        if (then == Then::Replace)
            ahead.prepare(wanted(ahead, second, scales), 5); // another scene change midway
        else if (then == Then::Cancel)
            ahead.cancelPrepared();
        ahead.waitPrepared();
        if (then == Then::Expire)
            for (int i = 0; i < 7; ++i)
                ahead.endFrame(); // the scene never came
        // The first list's pictures are drawn: taken only where still wanted and ready.
        std::vector<Texture> a = frame(plain, first, scales), b = frame(ahead, first, scales);
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_TRUE(a[i] && b[i]) << first[i].name;
            EXPECT_EQ(pixels(a[i]), pixels(b[i])) << first[i].name;
        }
        EXPECT_LE(ahead.preparedStats().taken, then == Then::Replace ? 1u : 0u);
        for (int i = 0; i < 7; ++i)
            ahead.endFrame();
        EXPECT_EQ(ahead.preparedStats().pending, 0u) << "what is not taken goes";
    }
}

TEST_F(Prepared, AMissingPictureStaysMissingAsWithoutPreparing) {
    SpriteAsset gone = svg("gone", "red", 20, 20);
    std::filesystem::remove(gone.file);
    TextureCache ahead(device, off, 2);
    ahead.prepare({{gone, 1.0f}});
    ahead.waitPrepared();
    std::vector<Texture> got = frame(ahead, {gone}, {1.0f});
    EXPECT_FALSE(got[0]);
    EXPECT_EQ(ahead.preparedStats().taken, 1u);
    EXPECT_FALSE(ahead.sprite(gone, 3.0f)) << "the failed entry serves every scale";
    EXPECT_EQ(ahead.textureCount(), 1u);
}

// The software renderer's textures read straight from the disk cache into their pixels: the
// same pixels as the picture rasterised, one by one and deferred, and a damaged file rasterised
// again.
class DiskTexture : public Prepared {};

TEST_F(DiskTexture, ReadIntoTheTextureGivesTheRasterisedPixels) {
    std::vector<SpriteAsset> assets = {svg("leaf", "#30a040", 40, 20),
                                       svg("stone", "gray", 30, 30)};
    std::vector<float> scales = {1.0f, 0.55f};
    engine::SpriteDiskCache disk{dir.path() / "cache"};
    {
        TextureCache fill(device, disk, 0);
        frame(fill, assets, scales); // rasterised and stored
    }
    for (bool damaged : {false, true}) {
        if (damaged)
            for (auto& f : std::filesystem::directory_iterator(dir.path() / "cache"))
                std::filesystem::resize_file(f.path(), std::filesystem::file_size(f.path()) - 4);
        TextureCache plain(device, off, 0), oneByOne(device, disk, 0), deferred(device, disk, 2);
        std::vector<Texture> a = frame(plain, assets, scales), c = frame(deferred, assets, scales);
        std::vector<Texture> b;
        for (size_t i = 0; i < assets.size(); ++i)
            b.push_back(oneByOne.sprite(assets[i], scales[i]));
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_TRUE(a[i] && b[i] && c[i]) << assets[i].name;
            EXPECT_EQ(pixels(a[i]), pixels(b[i])) << assets[i].name << (damaged ? " damaged" : "");
            EXPECT_EQ(pixels(a[i]), pixels(c[i])) << assets[i].name << (damaged ? " damaged" : "");
        }
    }
}

// A scene file read before it is loaded: its forecast holds what its first frame draws.
class SceneForecast : public RenderFixture {};

TEST_F(SceneForecast, TheFirstFrameTakesTheForecastPicturesAndDrawsTheSame) {
    TempDir cacheHome;
    const char* before = std::getenv("XDG_CACHE_HOME");
    std::string saved = before ? before : "";
    setenv("XDG_CACHE_HOME", cacheHome.path().c_str(), 1);
    solidSvg("red", 40, 30, "#c03030");
    solidSvg("blue", 20, 20, "#3050c0");
    solidSvg("hidden", 20, 20, "#30c050");
    // A camera 2 units high over 120 pixels (60 px a unit); sprites scaled by themselves and by
    // a parent; one under an inactive parent (not drawn, not forecast).
    auto scene = dir.write("scene.json",
                           R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "orthographicSize": 1}]},
 {"name": "red", "position": [-0.5, 0], "scale": 1.5,
  "components": [{"type": "SpriteRenderer", "sprite": "Sprites/red"}]},
 {"name": "group", "scale": 0.5, "children": [
   {"name": "blue", "position": [1, 0.5], "scale": [3, 2],
    "components": [{"type": "SpriteRenderer", "sprite": "Sprites/blue"}]}]},
 {"name": "off", "active": false, "children": [
   {"name": "hidden", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/hidden"}]}]}
]})");
    auto draw = [&](bool prepared) {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        open(160, 120);
        auto* render = world->system<engine::RenderSystem>();
        if (prepared) {
            auto tmpl = engine::SceneFile::loadSceneTemplate(*world, scene);
            EXPECT_TRUE(tmpl);
            if (!tmpl)
                return engine::Image();
            auto list = engine::forecastPictures(*tmpl, 60.0f, *engine::spriteLibraryOf(*world),
                                                 render->textures());
            std::vector<std::string> names;
            for (auto& w : list)
                names.push_back(w.asset.name);
            EXPECT_EQ(names, (std::vector<std::string>{"Sprites/red", "Sprites/blue"}));
            render->textures().prepare(std::move(list));
            render->textures().waitPrepared();
        }
        EXPECT_TRUE(engine::SceneFile::loadScene(*world, scene).ok());
        engine::Image frame = renderFrame();
        if (prepared) {
            EXPECT_EQ(render->textures().preparedStats().taken, 2u)
                << "the first frame took both pictures";
        }
        return frame;
    };
    engine::Image plain = draw(false), ahead = draw(true);
    ASSERT_EQ(plain.width(), ahead.width());
    ASSERT_EQ(plain.height(), ahead.height());
    EXPECT_EQ(0, std::memcmp(plain.bytes(), ahead.bytes(), size_t(plain.pitch()) * plain.height()));
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

} // namespace

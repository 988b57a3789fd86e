// New pictures of a frame made together: the worker pool runs every piece once whatever the
// number of threads; a deferring texture cache makes and picks the same textures as asking
// one by one, from a cold and from a warm disk cache; a frame that meets new pictures draws what an
// immediate drawing of the same world draws.

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/platform/WorkerPool.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::SpriteAsset;
using engine::Texture;
using engine::TextureCache;
using engine::WorkerPool;
using testing_support::RenderFixture;
using testing_support::TempDir;

TEST(WorkerPool, RunsEveryPieceOnceWhateverTheThreads) {
    for (int workers : {0, 1, 3}) {
        WorkerPool pool(workers);
        for (size_t count : {size_t(0), size_t(1), size_t(2), size_t(57), size_t(500)}) {
            std::vector<int> runs(count, 0);
            std::atomic<int> total{0};
            pool.run(count, [&](size_t i) {
                ++runs[i];
                ++total;
            });
            EXPECT_EQ(total.load(), int(count)) << workers << " workers, " << count;
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(runs[i], 1) << "piece " << i << " of " << count;
        }
    }
}

// One cache, a picture asked for at a list of scales, one by one or deferred then made.
class Batch : public ::testing::Test {
protected:
    TempDir dir;
    std::shared_ptr<engine::RenderDevice> device;
    void SetUp() override {
        std::string error;
        device = engine::RenderDevice::createOffscreen(64, 64, error);
        ASSERT_TRUE(device) << error;
    }
    SpriteAsset svg(const std::string& name, const std::string& body, int w, int h) {
        auto file = dir.path() / (name + ".svg");
        dir.write(name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                     std::to_string(w) + "\" height=\"" + std::to_string(h) +
                                     "\">" + body + "</svg>");
        auto a = SpriteAsset();
        a.name = name;
        a.kind = engine::SpriteKind::Svg;
        a.file = file;
        a.pixelWidth = w;
        a.pixelHeight = h;
        return a;
    }
    struct Asked {
        int width, height;
        size_t same; // the first request given the same texture
    };
    // The textures the requests get, asked once one by one (deferred = false) or recorded
    // deferred, made, then asked again as the second recording does.
    std::vector<Asked> ask(TextureCache& cache, const std::vector<const SpriteAsset*>& assets,
                           const std::vector<float>& scales, bool deferred) {
        std::vector<Texture> got;
        if (deferred) {
            cache.setDeferring(true);
            for (size_t i = 0; i < scales.size(); ++i)
                EXPECT_FALSE(cache.sprite(*assets[i], scales[i])) << "not made while deferring";
            EXPECT_TRUE(cache.makeDeferred());
        }
        for (size_t i = 0; i < scales.size(); ++i)
            got.push_back(cache.sprite(*assets[i], scales[i]));
        std::vector<Asked> out;
        for (size_t i = 0; i < got.size(); ++i) {
            size_t first = 0;
            while (got[first].id != got[i].id)
                ++first;
            out.push_back({got[i].width, got[i].height, first});
        }
        return out;
    }
};

TEST_F(Batch, DeferredMakesAndPicksWhatOneByOneDoes) {
    SpriteAsset leaf =
        svg("leaf", "<ellipse cx=\"20\" cy=\"10\" rx=\"18\" ry=\"8\" fill=\"green\"/>", 40, 20);
    SpriteAsset stone = svg("stone", "<rect width=\"30\" height=\"30\" fill=\"gray\"/>", 30, 30);
    // Scales that reuse a larger picture, need a new one, repeat, and alternate between assets.
    std::vector<const SpriteAsset*> assets = {&leaf, &stone, &leaf,  &leaf, &stone,
                                              &leaf, &leaf,  &stone, &leaf};
    std::vector<float> scales = {1.0f, 0.5f, 0.6f, 2.5f, 0.5f, 1.9f, 0.26f, 3.1f, 1.0f};
    // Without a disk cache, then with one filled by the first deferred cache (its pictures read
    // back, not rasterised).
    engine::SpriteDiskCache off{std::filesystem::path()}, disk{dir.path() / "cache"};
    for (const engine::SpriteDiskCache& cache : {off, disk, disk}) {
        TextureCache oneByOne(device, off, 0), deferred(device, cache, 3);
        auto a = ask(oneByOne, assets, scales, false);
        auto b = ask(deferred, assets, scales, true);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].width, b[i].width) << "request " << i;
            EXPECT_EQ(a[i].height, b[i].height) << "request " << i;
            EXPECT_EQ(a[i].same, b[i].same) << "request " << i << ": another texture shared";
        }
        EXPECT_EQ(oneByOne.textureCount(), deferred.textureCount());
        EXPECT_FALSE(deferred.makeDeferred()) << "nothing left to make";
    }
    EXPECT_FALSE(std::filesystem::is_empty(dir.path() / "cache"));
}

TEST_F(Batch, AFileThatCannotBeReadStaysEmptyAndIsNotTriedAgain) {
    SpriteAsset bad = svg("bad", "", 20, 20);
    std::filesystem::remove(bad.file);
    TextureCache cache(device, engine::SpriteDiskCache{std::filesystem::path()}, 2);
    cache.setDeferring(true);
    EXPECT_FALSE(cache.sprite(bad, 1.0f));
    EXPECT_TRUE(cache.makeDeferred());
    EXPECT_FALSE(cache.sprite(bad, 1.0f));
    cache.setDeferring(true);
    EXPECT_FALSE(cache.sprite(bad, 3.0f)) << "another scale of a failed file";
    EXPECT_FALSE(cache.makeDeferred()) << "the failed entry serves every scale";
    EXPECT_EQ(cache.textureCount(), 1u);
}

// The first frame (its pictures deferred and made on the pool) against the same world drawn
// at once, picture by picture, into an image.
class BatchFrame : public RenderFixture {};

TEST_F(BatchFrame, AFrameOfNewPicturesDrawsWhatAnImmediateDrawingDraws) {
    TempDir cacheHome;
    const char* before = std::getenv("XDG_CACHE_HOME");
    std::string saved = before ? before : "";
    setenv("XDG_CACHE_HOME", cacheHome.path().c_str(), 1);
    const char* colours[] = {"#c03060", "#30a060", "#3060c0", "#e0a020", "#8040a0", "#208080"};
    auto build = [&] {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        open(160, 100);
        engine::Camera* camera = makeCamera(0.5f, {}, {1, 1, 1, 1});
        for (int i = 0; i < 6; ++i) {
            std::string name = "Sprites/ring" + std::to_string(i);
            dir.write(name + ".svg",
                      std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" "
                                  "height=\"30\"><circle cx=\"15\" cy=\"15\" r=\"11\" "
                                  "fill=\"none\" stroke=\"") +
                          colours[i] + "\" stroke-width=\"5\"/></svg>");
            auto* r = makeSprite(name, {-0.6f + 0.25f * i, 0.1f * (i % 2), 0});
            float s = 0.5f + 0.3f * i;
            r->transform().setLocalScale({s, s, 1});
        }
        return camera;
    };
    build();
    engine::Image frame = renderFrame();
    engine::Camera* camera = build();
    engine::Image immediate =
        world->system<engine::RenderSystem>()->renderToImage(*world, *camera, 160, 100);
    ASSERT_EQ(frame.width(), immediate.width());
    ASSERT_EQ(frame.height(), immediate.height());
    EXPECT_EQ(
        0, std::memcmp(frame.bytes(), immediate.bytes(), size_t(frame.pitch()) * frame.height()));
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

} // namespace

// Rasterised sprites on disk: a stored picture comes back bit for bit; a changed SVG, another
// size, a damaged or foreign file is a miss (and written again); sprites drawn through the
// cache show the same pixels from a cold and from a warm cache.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/SpriteDiskCache.h"

namespace {

using engine::SpriteDiskCache;
using testing_support::RenderFixture;
using testing_support::TempDir;

// Makes a surface that the caller must free. In the 13 x 7 picture x * 7 + y * 13 differs for
// every pixel, and multiplying by an odd number modulo 2^32 keeps the values distinct, so a
// swapped or shifted pixel is noticed. pitch / 4 turns the row length from bytes into pixels.
SDL_Surface* pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                uint32_t(x * 7 + y * 13) * 2654435761u;
    return s;
}

// Compares row by row over the visible width only, since the two surfaces may have different
// pitches and the padding holds no picture. Both must use 4 bytes per pixel.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h)
        return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}

TEST(SpriteDiskCache, StoresAndRefusesWhatDoesNotMatch) {
    TempDir dir;
    SpriteDiskCache cache(dir.path() / "sprites");
    // The key is made from the SVG's text and the pixel size, so a changed file or another size
    // leads to another key.
    auto key = SpriteDiskCache::keyFor("<svg one/>", 13, 7);
    EXPECT_EQ(cache.load(key), nullptr) << "nothing stored yet";
    SDL_Surface* made = pattern(13, 7);
    ASSERT_TRUE(cache.store(key, made));
    // A hit is a new surface that the caller frees.
    SDL_Surface* back = cache.load(key);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(samePixels(made, back));
    SDL_FreeSurface(back);

    struct Miss {
        const char* why;
        SpriteDiskCache::Key key;
    };
    // Each key differs from the stored one in a single input, so neither the text nor the size can
    // drop out of the key unnoticed.
    for (const Miss& m : {Miss{"changed file", SpriteDiskCache::keyFor("<svg two/>", 13, 7)},
                          Miss{"other size", SpriteDiskCache::keyFor("<svg one/>", 14, 7)}})
        EXPECT_EQ(cache.load(m.key), nullptr) << m.why;

    // A damaged file: cut short, then with bytes after the pixels, then another picture's
    // file under this name.
    auto file = cache.fileFor(key);
    auto size = std::filesystem::file_size(file);
    // One missing byte is enough to make the file a miss.
    std::filesystem::resize_file(file, size - 1);
    EXPECT_EQ(cache.load(key), nullptr) << "cut short";
    // Storing again replaces the damaged file, so the next kind of damage starts from a good one.
    ASSERT_TRUE(cache.store(key, made));
    std::ofstream(file, std::ios::app | std::ios::binary) << "x";
    EXPECT_EQ(cache.load(key), nullptr) << "longer than its pixels";
    auto other = SpriteDiskCache::keyFor("<svg two/>", 13, 7);
    ASSERT_TRUE(cache.store(other, made));
    // Both pictures are 13 x 7, so the copied file has a fitting length and size; only the hash
    // written inside tells that it belongs to another key.
    std::filesystem::copy_file(cache.fileFor(other), file,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(cache.load(key), nullptr) << "another file's hash inside";
    EXPECT_FALSE(cache.store(key, nullptr));
    // A 5 x 5 surface contradicts the 13 x 7 in the key and must not be stored under it.
    SDL_Surface* wrongSize = pattern(5, 5);
    EXPECT_FALSE(cache.store(key, wrongSize));
    SDL_FreeSurface(wrongSize);
    SDL_FreeSurface(made);

    // Without a folder the cache is switched off: store() reports false and load() a miss, so
    // callers need no special case.
    SpriteDiskCache off{std::filesystem::path()};
    EXPECT_FALSE(off.enabled());
    EXPECT_FALSE(off.store(key, nullptr));
    EXPECT_EQ(off.load(key), nullptr);
}

class SpriteCacheDraw : public RenderFixture {};

TEST_F(SpriteCacheDraw, ColdAndWarmCacheDrawTheSamePixels) {
    TempDir cacheHome;
    const char* before = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv() may invalidate the text getenv() pointed to. Afterwards before only
    // tells whether the variable was set.
    std::string saved = before ? before : "";
    // Must come before the first draw(), so that the sprites are cached in the temporary folder
    // and not in the user's own cache.
    setenv("XDG_CACHE_HOME", cacheHome.path().c_str(), 1);
    dir.write("Sprites/ring.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
              "<circle cx=\"20\" cy=\"20\" r=\"15\" fill=\"none\" stroke=\"#c03060\" "
              "stroke-width=\"6\"/></svg>");
    // Replaces both the world and the platform, so the second drawing cannot reuse pictures held
    // by the first; what they share is the SVG and the cache folder.
    auto draw = [&] {
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(dir.path());
        platform.reset();
        open(120, 80);
        makeCamera(0.4f, {}, {1, 1, 1, 1});
        auto* r = makeSprite("Sprites/ring", {0.1f, 0, 0});
        r->transform().setLocalScale({1.3f, 1.3f, 1});
        return renderFrame();
    };
    engine::Image cold = draw();
    auto folder = cacheHome.path() / "trufflo" / "sprites";
    ASSERT_TRUE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::is_empty(folder)) << "the rasterisation was stored";
    engine::Image warm = draw();
    // Both frames have the same size, so whole buffers can be compared, row padding included.
    EXPECT_EQ(0, std::memcmp(cold.bytes(), warm.bytes(), size_t(cold.pitch()) * cold.height()));
    // At 100 px per unit the ring is centred on (70, 40), and its scaled stroke runs from 15.6 to
    // 23.4 px. The probe (60, 21) is about 21.5 px away, within the stroke.
    EXPECT_TRUE(testing_support::near(warm.at(60, 40 - 19), 192, 48, 96, 40))
        << testing_support::describe(warm.at(60, 21)); // on the ring
    // Puts the environment back for later tests in the process; a variable that was unset is
    // removed, not left empty.
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

} // namespace

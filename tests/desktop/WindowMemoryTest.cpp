// The window's place survives a restart; unusable saved values give the defaults.

#include <gtest/gtest.h>

#include <random>

#include "app/WindowMemory.h"
#include "engine/store/PreferenceStore.h"

namespace {

// A preference store in a temporary folder of its own. The folder stays reachable through dir, so
// a test can close the store and open the same file again.
struct Store {
    std::filesystem::path dir;
    std::unique_ptr<engine::PreferenceStore> store;
    Store() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("trufflo-window-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store = engine::PreferenceStore::open(dir / "save.db");
    }
    ~Store() {
        // Closes the store before its folder is deleted; left to the member's own destruction, it
        // would still be open during remove_all.
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const engine::WindowPlace kDefault{engine::WindowPlace::kCentered, engine::WindowPlace::kCentered,
                                   1280, 720, false};

} // namespace

TEST(WindowMemory, APlaceComesBackAfterAReopen) {
    Store s;
    EXPECT_EQ(window_memory::recall(*s.store, kDefault), kDefault);
    window_memory::remember(*s.store, {100, 50, 900, 700, true});
    // The first store is closed before the file is opened again, so the values below must have
    // come from disk.
    s.store.reset();
    s.store = engine::PreferenceStore::open(s.dir / "save.db");
    EXPECT_EQ(window_memory::recall(*s.store, kDefault),
              (engine::WindowPlace{100, 50, 900, 700, true}));
    // A centred window keeps no position, and leaving full screen is remembered too.
    window_memory::remember(*s.store, {engine::WindowPlace::kCentered, 0, 1024, 768, false});
    engine::WindowPlace back = window_memory::recall(*s.store, kDefault);
    EXPECT_EQ(back.width, 1024);
    EXPECT_FALSE(back.fullscreen);
}

TEST(WindowMemory, UnusableValuesGiveTheDefaults) {
    struct Case {
        int w, h, x, y;
        // Size and position are judged separately: a bad size does not cost the position, nor the
        // other way round.
        bool sizeKept, placeKept;
    };
    // Negative positions are allowed, as the last row shows with -3000, and 8192 is still an
    // accepted size while 99999 is not.
    const Case cases[] = {
        {100, 700, 10, 10, false, true},       {900, 50, 10, 10, false, true},
        {99999, 700, 10, 10, false, true},     {-5, -5, 10, 10, false, true},
        {900, 700, 2000000, 10, true, false},  {900, 700, 10, -2000000, true, false},
        {8192, 8192, -3000, 2000, true, true},
    };
    for (const Case& c : cases) {
        // A new store for each row, so that no value from an earlier row can be recalled.
        Store s;
        window_memory::remember(*s.store, {c.x, c.y, c.w, c.h, false});
        engine::WindowPlace p = window_memory::recall(*s.store, kDefault);
        EXPECT_EQ(p.width == c.w && p.height == c.h, c.sizeKept) << c.w << "x" << c.h;
        if (!c.sizeKept) {
            // The size is dropped as a pair: for 900x50 the width alone would do, but 1280 comes
            // back.
            EXPECT_EQ(p.width, kDefault.width);
        }
        EXPECT_EQ(p.x == c.x && p.y == c.y, c.placeKept) << c.x << "," << c.y;
        if (!c.placeKept) {
            // Likewise for the position: with 10,-2000000 the usable x is given up as well.
            EXPECT_EQ(p.x, engine::WindowPlace::kCentered);
        }
    }
    Store s;
    // Text where a number belongs, and a number other than 0 or 1 for a flag: both give the
    // default, so 7 does not count as true.
    s.store->setString(window_memory::kWidth, "wide");
    s.store->setInt(window_memory::kFullscreen, 7);
    engine::WindowPlace p = window_memory::recall(*s.store, kDefault);
    EXPECT_EQ(p.width, kDefault.width);
    EXPECT_FALSE(p.fullscreen);
}

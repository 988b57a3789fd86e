// The committed shop replay, run by the game itself: with coins in the save file it goes from
// start-up to the shop through the menu, buys and selects the summer costume, goes back to the
// menu and wins level 1 wearing it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShopReplay, MenuToShopBuysTheSummerCostumeAndWinsLevelOneWearingIt) {
    std::random_device rd;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("trufflo-shop-replay-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    {
        auto store = engine::PreferenceStore::open(dir / "save.db");
        ASSERT_NE(store, nullptr);
        store->setInt("SAVE_COINS", 1500);
        store->setInt("IsStoryWas", 1); // the story was seen: play opens the selector
    }
    std::string replay = std::string(TRUFFLO_DATA_DIR) + "/replays/shop.json";
    std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                          TRUFFLO_EXE + " --headless --frames 1000 --data-dir '" + dir.string() +
                          "' --replay '" + replay + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir / "out.txt");
    const std::string log = readFile(dir / "trufflo.log");
    EXPECT_NE(log.find("onClickShop"), std::string::npos) << "opened from the menu";
    EXPECT_NE(log.find("Scene loaded: Shop"), std::string::npos);
    {
        auto store = engine::PreferenceStore::open(dir / "save.db");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getString("NAME_WARDROBE"), "SUMMER");
#if TRUFFLO_EXE_KIDS
        // The kids edition's costumes are free: the tap selects it and nothing is bought.
        EXPECT_EQ(store->getInt("SUMMERIS_BUY1"), 0);
        EXPECT_EQ(store->getInt("SAVE_COINS"), 1500);
#else
        EXPECT_EQ(store->getInt("SUMMERIS_BUY1"), 1);
        EXPECT_EQ(store->getInt("SAVE_COINS"), 500) << "the summer costume costs 1000";
#endif
        EXPECT_EQ(store->getInt("IS_USE"), 1);
        EXPECT_EQ(store->getInt("PassedLevel1"), 1) << "level 1 was won after the shop";
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace

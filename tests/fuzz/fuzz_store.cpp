// A save file: opened (a damaged one is moved aside), written to, and opened again.

#include <filesystem>

#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    const auto dir = fuzz::scratch() / "save";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    auto file = fuzz::writeFile("save/save.db", data, size);
    {
        auto store = engine::PreferenceStore::open(file);
        (void)store->getInt("PassedLevel1");
        (void)store->getString("NAME_WARDROBE", "DEFAULT");
        store->setInt("PassedLevel1", 1);
        store->setFloat("soundsValume", 0.5f);
        store->setString("NAME_WARDROBE", "PIRATE");
    }
    auto again = engine::PreferenceStore::open(file);
    (void)again->getInt("PassedLevel1");
    return 0;
}

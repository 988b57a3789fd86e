#pragma once
// What the test worlds of the game's folders share: a temporary save folder and a world made
// as the game makes its own.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/Prefs.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"

// A fresh temporary folder with its own save file, made the game's store while it lives.
class TestSaveFolder {
public:
    explicit TestSaveFolder(const std::string& tag) {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("trufflo-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        store_ = engine::PreferenceStore::open(dir_ / "save.db");
        Prefs::setStore(store_.get());
    }
    ~TestSaveFolder() {
        Prefs::setStore(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TestSaveFolder(const TestSaveFolder&) = delete;
    TestSaveFolder& operator=(const TestSaveFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    engine::PreferenceStore& store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

// A world made as the game makes its own, without pictures: the game's resource folders and
// this folder's save file. The caller registers the types and picks the systems.
inline std::unique_ptr<engine::World> makeGameTestWorld(const engine::Registry& registry,
                                                        TestSaveFolder& save,
                                                        engine::ScreenSize screen = {1280, 720}) {
    auto world = std::make_unique<engine::World>(registry);
    world->renderEnabled = false;
    world->screen() = screen;
    world->setPreferences(&save.store());
    world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    return world;
}

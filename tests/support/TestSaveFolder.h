#pragma once
// A fresh temporary folder with its own save file, made the game's store while it lives.
// The test worlds of the game's folders share it.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/Prefs.h"
#include "engine/store/PreferenceStore.h"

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

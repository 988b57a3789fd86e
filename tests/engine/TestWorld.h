/*
 * Gives a test a scratch folder of its own: the constructor creates it under the system temp path,
 * write() puts files and their parent folders in it, and the destructor removes the tree, so paths
 * taken from it are good only while the object lives.
 */
#pragma once
// A world for engine tests: a registry with the core types and a temp folder for data files.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace testing_support {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("trufflo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error_code, remove_all reports failure there instead of throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        auto file = path_ / std::filesystem::u8path(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace testing_support

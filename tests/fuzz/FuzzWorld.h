#pragma once
// What the fuzz targets share: a quiet log, a scratch folder of this process, and a world made
// as the game makes its own (headless, no pictures, an in-memory save).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"

namespace fuzz {

// Call first in every input: silences the log (every mutant is a fault worth a line).
void quiet();

// A folder of this process for files the loaders read; made on first use.
const std::filesystem::path& scratch();

// Writes `data` to `file` (under scratch()), creating folders; returns the path.
std::filesystem::path writeFile(const std::filesystem::path& relative, const uint8_t* data,
                                size_t size);

std::string_view text(const uint8_t* data, size_t size);

// A game world with every game type and the engine's systems; `extraRoot` is searched for
// resources before the game's own folders.
class GameWorld {
public:
    explicit GameWorld(const std::filesystem::path& extraRoot = {});
    ~GameWorld();
    engine::World& world() { return *world_; }
    void frames(int count);

private:
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Platform> platform_;
};

} // namespace fuzz

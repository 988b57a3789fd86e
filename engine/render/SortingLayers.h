#pragma once
// The named sorting layers, back to front, from data/settings/sorting_layers.json. A renderer on
// an unknown layer draws on "Default" (reported once per name).

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class World;

class SortingLayers : public System {
public:
    // "Default" alone.
    SortingLayers();
    explicit SortingLayers(std::vector<std::string> names);

    // Reads {"layers": ["Background", "Default", ...]}; on failure keeps the current list, logs,
    // and returns false.
    bool load(const std::filesystem::path& file);
    // The project's file under the data folder of the world's resources.
    static std::filesystem::path defaultFile(World& world);

    // Back-to-front position of a layer; unknown names give the position of "Default".
    int indexOf(std::string_view name) const;
    bool contains(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    void setNames(std::vector<std::string> names);

    std::vector<std::string> names_;
    int defaultIndex_ = 0;
    mutable std::unordered_set<std::string> reported_;
};

// The world's table, or nullptr when none was installed.
const SortingLayers* sortingLayersOf(const World& world);

} // namespace engine

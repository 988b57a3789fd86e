/*
 * Keeps the ordered list of layer names and turns a name into its position, which sort keys are
 * built from. The list is replaced only through setNames, which makes sure that Default is in it,
 * so indexOf has a position to fall back on. load reads the names from a JSON file, and
 * defaultFile finds that file for a world.
 */
#include "engine/render/SortingLayers.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataLocation.h"
#include "engine/scene/Json.h"
#include "engine/scene/Resources.h"

namespace engine {

SortingLayers::SortingLayers() {
    setNames({"Default"});
}

SortingLayers::SortingLayers(std::vector<std::string> names) {
    setNames(std::move(names));
}

std::filesystem::path SortingLayers::defaultFile(World& world) {
    // The data folder holds settings/ beside resources/; a world without roots (some tests)
    // reads the build tree's data.
    std::error_code ec;
    for (const std::filesystem::path& root : world.resources().roots()) {
        // A root of game/data/resources leads to game/data/settings/sorting_layers.json. The first
        // root with such a file wins.
        std::filesystem::path file = root.parent_path() / "settings" / "sorting_layers.json";
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    if (auto tree = buildTreeData(runningExecutable()))
        return tree->root / "settings" / "sorting_layers.json";
    return "settings/sorting_layers.json";
}

bool SortingLayers::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error(file.string() + ": cannot be read; sorting layers stay as they are");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("layers") ||
        !doc["layers"].is_array()) {
        log::error(file.string() + ": /layers: expected an array of layer names");
        return false;
    }
    // Names are gathered apart and handed over only when all are strings, so a bad entry leaves
    // the current list whole.
    std::vector<std::string> names;
    for (size_t i = 0; i < doc["layers"].size(); ++i) {
        const Json& n = doc["layers"][i];
        if (!n.is_string()) {
            log::error(file.string() + ": /layers/" + std::to_string(i) + ": expected a string");
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    setNames(std::move(names));
    return true;
}

void SortingLayers::setNames(std::vector<std::string> names) {
    names_ = std::move(names);
    defaultIndex_ = -1;
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == "Default")
            defaultIndex_ = static_cast<int>(i);
    if (defaultIndex_ < 0) { // every project has a Default layer; put it first when missing
        // Back, Front becomes Default, Back, Front: the other layers move up by one. An empty list
        // ends up as Default alone.
        names_.insert(names_.begin(), "Default");
        defaultIndex_ = 0;
    }
}

bool SortingLayers::contains(std::string_view name) const {
    for (const auto& n : names_)
        if (n == name)
            return true;
    return false;
}

int SortingLayers::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return static_cast<int>(i);
    // insert reports true only the first time a name is added, which limits the warning to one per
    // name even though this runs for each renderer on every sort.
    if (reported_.insert(std::string(name)).second)
        log::warn("sorting layer '" + std::string(name) +
                  "' is not in the project; drawn on Default");
    return defaultIndex_;
}

const SortingLayers* sortingLayersOf(const World& world) {
    return world.system<SortingLayers>();
}

} // namespace engine

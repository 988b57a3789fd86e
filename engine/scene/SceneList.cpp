/*
 * Holds an ordered list of scene names, where a name's position is its build index, and maps a
 * name to a JSON file in one folder. Loading checks the whole list before replacing the old one;
 * the lookups then work from the names and the folder held in memory, and the existence test alone
 * goes to disk.
 */
#include "engine/scene/SceneList.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/scene/Json.h"

namespace engine {

bool SceneList::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        log::error("Build list: cannot read " + file.string());
        return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") ||
        !doc["scenes"].is_array()) {
        log::error("Build list: " + file.string() + ": /scenes: expected an array of scene names");
        return false;
    }
    // Names gather in a local list, so a bad entry, even the last one, leaves names_ untouched.
    std::vector<std::string> names;
    for (size_t i = 0; i < doc["scenes"].size(); ++i) {
        const Json& n = doc["scenes"][i];
        if (!n.is_string()) {
            log::error("Build list: " + file.string() + ": /scenes/" + std::to_string(i) +
                       ": expected a scene name (string)");
            return false;
        }
        // The refused characters are given with an explicit length of 3, since a plain literal
        // would end at its NUL and let that character through.
        std::string name = n.get<std::string>();
        // A name is a file name in the scene folder: it must not lead out of it.
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
            log::error("Build list: " + file.string() + ": /scenes/" + std::to_string(i) +
                       ": expected a scene name (no '/', '\\' or \"..\"), got \"" + name + "\"");
            return false;
        }
        names.push_back(std::move(name));
    }
    names_ = std::move(names);
    // A folder that is already set wins. Otherwise "data/list.json" gives "data/scenes".
    if (folder_.empty())
        folder_ = file.parent_path() / "scenes";
    return true;
}

// A name listed twice yields its lowest index.
int SceneList::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into names_, so it is good until the list is next replaced.
const std::string* SceneList::nameAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return &names_[static_cast<size_t>(index)];
}

std::filesystem::path SceneList::fileFor(std::string_view name) const {
    return folder_ / std::filesystem::u8path(std::string(name) + ".json");
}

bool SceneList::exists(std::string_view name) const {
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    // With an error code, a failed lookup reads as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileFor(name), ec);
}

} // namespace engine

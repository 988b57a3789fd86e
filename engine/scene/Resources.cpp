/*
 * Finds files by resource path in a list of root folders and keeps loaded prefabs in a map. A
 * prefab request looks in the map first, and on a miss goes through resolve and
 * SceneFile::loadPrefab. Roots are tried in the order they were added, so an earlier folder hides
 * the same path in a later one.
 */
#include "engine/scene/Resources.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFile.h"

namespace engine {

// Defaulted here, where GameObject is complete, because destroying the unique_ptr elements needs
// its destructor.
PrefabTemplate::PrefabTemplate() = default;
PrefabTemplate::~PrefabTemplate() = default;
PrefabTemplate::PrefabTemplate(PrefabTemplate&&) noexcept = default;

Resources::Resources(World& world) : world_(world) {}
Resources::~Resources() = default;

void Resources::addRoot(std::filesystem::path root) {
    roots_.push_back(std::move(root));
}

std::optional<std::filesystem::path>
Resources::resolve(std::string_view path, std::initializer_list<std::string_view> exts) const {
    // Resource paths never climb out of their root.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
        return std::nullopt;
    for (const auto& root : roots_)
        for (std::string_view ext : exts) {
            std::filesystem::path candidate =
                root / std::filesystem::u8path(std::string(path) + std::string(ext));
            // With an error_code a filesystem failure counts as "not a file" instead of throwing,
            // and the search goes on.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec))
                return candidate;
        }
    return std::nullopt;
}

const GameObject* Resources::prefab(std::string_view path) {
    std::string key(path);
    if (auto it = prefabs_.find(key); it != prefabs_.end())
        return it->second ? it->second->root : nullptr;
    auto file = resolve(path, {".json"});
    std::unique_ptr<PrefabTemplate> loaded;
    if (!file)
        log::error("Resources: no prefab '" + key + "' (looked for " + key + ".json in " +
                   std::to_string(roots_.size()) + " resource folders)");
    else
        loaded = SceneFile::loadPrefab(world_, *file);
    const GameObject* root = loaded ? loaded->root : nullptr;
    // A failed load is stored as null, so later requests return null without searching or logging
    // again.
    prefabs_[key] = std::move(loaded);
    return root;
}

const std::vector<std::string>& Resources::prefabErrors(std::string_view path) const {
    static const std::vector<std::string> none;
    auto it = prefabs_.find(std::string(path));
    return it != prefabs_.end() && it->second ? it->second->errors : none;
}

} // namespace engine

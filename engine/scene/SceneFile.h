#pragma once
// Scene and prefab files (JSON; the format is described in docs/scene-format.md).
// A malformed part is reported with the file, its JSON pointer and what was expected; the rest
// of the file still loads. Nothing in a file is executed.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
struct PrefabTemplate;

struct SceneLoadResult {
    bool loaded = false; // the file was read and its object list understood
    std::vector<std::string> errors;
    // Faults of the prefab files the scene uses, once each (logged when each was loaded).
    std::vector<std::string> prefabErrors;
    bool ok() const { return loaded && errors.empty() && prefabErrors.empty(); }
};

class SceneFile {
public:
    // Adds the file's objects to the world's current scene and wakes them.
    static SceneLoadResult loadScene(World& world, const std::filesystem::path& file);
    static SceneLoadResult loadSceneFromText(World& world, std::string_view text,
                                             std::string_view displayName);
    // Builds a scene file's objects outside every scene, nothing woken or placed (a look at
    // what the scene holds before it loads); nullptr when it cannot be read. Its faults are
    // left to the load itself to report.
    static std::unique_ptr<PrefabTemplate> loadSceneTemplate(World& world,
                                                             const std::filesystem::path& file);
    // Builds a prefab's tree outside every scene; nullptr when it cannot be read at all.
    static std::unique_ptr<PrefabTemplate> loadPrefab(World& world,
                                                      const std::filesystem::path& file);
};

} // namespace engine

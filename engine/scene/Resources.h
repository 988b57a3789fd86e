#pragma once
// Resources addressed by path exactly as the game names them ("Sounds/Level/Фон/musLeto",
// "sliderPause"): UTF-8, case-sensitive, looked up in each root folder in turn.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class World;

// A prefab's object tree, kept out of every scene; instantiate copies it.
struct PrefabTemplate {
    std::vector<std::unique_ptr<GameObject>> objects;
    GameObject* root = nullptr;
    std::vector<std::string> errors; // the file's faults, as logged when it was loaded
    PrefabTemplate();
    ~PrefabTemplate();
    PrefabTemplate(PrefabTemplate&&) noexcept;
};

class Resources {
public:
    explicit Resources(World& world);
    ~Resources();

    void addRoot(std::filesystem::path root);
    void clearRoots() { roots_.clear(); }
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The first existing file "<root>/<path><ext>" over every root and extension, in order.
    std::optional<std::filesystem::path>
    resolve(std::string_view path, std::initializer_list<std::string_view> exts) const;

    // A prefab ("<path>.json"), loaded once and cached; nullptr when missing or malformed.
    const GameObject* prefab(std::string_view path);
    // The faults found in a loaded prefab's file (none for one not loaded yet).
    const std::vector<std::string>& prefabErrors(std::string_view path) const;

private:
    World& world_;
    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::string, std::unique_ptr<PrefabTemplate>> prefabs_;
};

} // namespace engine

#pragma once
// A level as the editor holds it: the scene file's object entries in file order, each a prefab
// instance (or a plain object) with its name, transform and prefab overrides. Edits go through
// the calls below, which keep the entry's other keys as they were, so a file loaded and saved
// unedited comes back the same. The saved text is the compact form (CompactJson.h).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CompactJson.h"
#include "engine/core/Math.h"

namespace editor {

// The override key of a rock's outline (the terrain prefab's edge collider).
inline constexpr const char* kOutlineKey = "EdgeCollider2D.points";

class LevelDocument {
public:
    // A new level: only the base prefab (camera, controllers, background, HUD banner).
    static LevelDocument blank(const std::string& basePrefab);
    // Parses scene text; nullopt with `error` set when it is not a scene ({"objects": [...]}
    // whose entries are JSON objects).
    static std::optional<LevelDocument> parse(std::string_view text, std::string& error);
    static std::optional<LevelDocument> load(const std::filesystem::path& file, std::string& error);

    std::string compactText() const;
    bool save(const std::filesystem::path& file, std::string& error) const;
    bool operator==(const LevelDocument& o) const { return doc_ == o.doc_; }

    int count() const { return static_cast<int>(objects().size()); }
    const Json& entry(int i) const { return objects()[static_cast<size_t>(i)]; }
    int find(std::string_view name) const; // -1: no such name

    std::string name(int i) const;
    std::string prefab(int i) const; // empty for a plain object
    engine::Vec2 position(int i) const;
    float rotation(int i) const;     // degrees
    engine::Vec2 scale(int i) const; // a single number reads as both
    void setPosition(int i, engine::Vec2 p);
    void setRotation(int i, float degrees);
    void setScale(int i, engine::Vec2 s);
    // False when the name is empty or another object has it already (references use names).
    bool rename(int i, const std::string& name);

    // Prefab overrides ("[child/]Type.field" or "[child/]@active" to a JSON value).
    Json overrides(int i) const;
    void setOverride(int i, const std::string& key, const Json& value);
    void removeOverride(int i, const std::string& key);

    // A rock: its outline in local units (the override, else none).
    bool hasOutline(int i) const;
    std::vector<engine::Vec2> outline(int i) const;
    void setOutline(int i, const std::vector<engine::Vec2>& points);

    // Adds a prefab instance at `at`, named `base` or base2, base3, ... when taken; its index.
    int add(const std::string& prefabPath, const std::string& base, engine::Vec2 at);
    // Adds a rock of a terrain prefab, placed by its outline alone (no position entry).
    int addRock(const std::string& prefabPath, const std::string& base,
                const std::vector<engine::Vec2>& points);
    void remove(int i);
    std::string uniqueName(const std::string& base) const;

private:
    const Json& objects() const { return doc_["objects"]; }
    Json& objects() { return doc_["objects"]; }
    Json& at(int i) { return objects()[static_cast<size_t>(i)]; }
    Json doc_ = {{"objects", Json::array()}};
};

// The last part of a prefab path ("Prefabs/Anchors/Peg" -> "Peg"), lower-cased first letter:
// the name a new object of it is given.
std::string defaultNameFor(const std::string& prefabPath);

} // namespace editor

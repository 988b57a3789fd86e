#pragma once
// The build list: build indices to scene names (0 start-up, 1..79 levels, named screens after),
// and where each scene's file lives.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneList {
public:
    // Reads a build list file: {"scenes": ["Startup", "Level_1", ...]}. Returns false (and
    // logs why) when it cannot be read; the list is then left as it was.
    bool loadFile(const std::filesystem::path& file);
    void setNames(std::vector<std::string> names) { names_ = std::move(names); }
    void setSceneFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

    int count() const { return static_cast<int>(names_.size()); }
    int indexOf(std::string_view name) const; // -1 when not in the list
    const std::string* nameAt(int index) const;
    std::filesystem::path fileFor(std::string_view name) const;
    bool exists(std::string_view name) const;

private:
    std::vector<std::string> names_;
    std::filesystem::path folder_;
};

} // namespace engine

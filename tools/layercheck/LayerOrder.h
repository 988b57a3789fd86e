#pragma once
// The layer order of the source tree (tools/layercheck/layers.txt) and the check of one file's
// includes against it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layercheck {

// One include that goes against the order, as "file:line: message".
struct Violation {
    std::string file; // relative to the tree's root, with '/'
    int line = 0;
    std::string message;
};

class LayerOrder {
public:
    // Reads one folder name a line, lowest first; '#' starts a comment. Throws on an unreadable
    // file, a repeated folder or an empty list.
    static LayerOrder read(const std::filesystem::path& file);

    const std::vector<std::string>& folders() const { return folders_; }
    // Rank of a top-level folder, -1 when it is not in the order.
    int rank(const std::string& folder) const;

    // The violations of one source file under root (its folder is its first path part).
    std::vector<Violation> check(const std::filesystem::path& root,
                                 const std::filesystem::path& file) const;

private:
    std::vector<std::string> folders_;
    std::map<std::string, int> ranks_;
};

// Every .h and .cpp under the ordered folders of root, in a stable order.
std::vector<std::filesystem::path> sourcesUnder(const std::filesystem::path& root,
                                                const LayerOrder& order);

} // namespace layercheck

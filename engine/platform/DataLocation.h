#pragma once
// Where the game's data lives, found at run time so a built game can be moved or installed.
// Rules, first that holds the data wins: the --data folder, $TRUFFLO_DATA, the install
// prefix's share/trufflo next to the program's bin/, and a build tree's marker file that names
// the source tree's data and the build's generated assets.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The marker a build tree writes next to its programs: lines "data=<dir>" and
// "generated=<dir>".
inline constexpr const char* kBuildTreeMarker = "trufflo-build-tree.txt";

struct DataLocation {
    std::filesystem::path root;      // build.json, scenes/, settings/, resources/, locale/
    std::filesystem::path generated; // a folder of the same layout with generated assets, or empty
    std::string rule;                // the rule that found it, for the log

    std::vector<std::filesystem::path> resourceRoots() const;
    std::vector<std::filesystem::path> localeRoots() const;
};

struct DataSearch {
    std::filesystem::path flag;        // --data; empty when not given
    std::optional<std::string> envVar; // $TRUFFLO_DATA; nullopt when unset
    std::filesystem::path executable;  // the running program (see runningExecutable)
};

struct DataSearchResult {
    std::optional<DataLocation> location;
    std::vector<std::string> tried; // "<place> (<rule>): <why not>", in order
    std::string error;              // one line naming every place tried; empty when found
};

// A folder holds the data when it has the build list.
bool holdsData(const std::filesystem::path& dir);

// Applies the rules in order. A --data folder that does not hold the data is an error at once
// (the player asked for it); the other rules fall through to the next.
DataSearchResult findData(const DataSearch& search);

// The build tree's data for a program inside it: the marker in the program's folder or up to
// three folders above. nullopt when there is none or it names no data.
std::optional<DataLocation> buildTreeData(const std::filesystem::path& executable);

// /proc/self/exe, or empty when it cannot be read.
std::filesystem::path runningExecutable();

} // namespace engine

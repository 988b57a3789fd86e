/*
 * Looks for the folder that holds build.json and reports either its location or an error that
 * lists the places tried. findData works down from the command-line flag through the environment
 * variable and the installed layout to buildTreeData, which climbs from the program's folder to a
 * marker that readMarker parses. The directory and file checks take an error_code, so a path that
 * cannot be examined counts as absent and does not throw.
 */
#include "engine/platform/DataLocation.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kMarkerLevelsUp = 3; // tests and tools sit in folders below the build root

// Keeps the order a, then b, so the root's folder comes before the generated one. An empty base is
// skipped, since joining it with child would name a folder relative to the working directory.
std::vector<fs::path> existingChildren(const fs::path& a, const fs::path& b, const char* child) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const fs::path& base : {a, b})
        if (!base.empty() && fs::is_directory(base / child, ec))
            out.push_back(base / child);
    return out;
}

std::optional<DataLocation> readMarker(const fs::path& marker) {
    std::ifstream in(marker);
    if (!in)
        return std::nullopt;
    DataLocation loc;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("data=", 0) == 0)
            loc.root = line.substr(5);
        else if (line.rfind("generated=", 0) == 0)
            loc.generated = line.substr(10);
    }
    // A marker with no data line, or an empty one, is rejected even if it names generated assets.
    if (loc.root.empty())
        return std::nullopt;
    loc.rule = "build tree " + marker.parent_path().string();
    return loc;
}

} // namespace

std::vector<fs::path> DataLocation::resourceRoots() const {
    return existingChildren(root, generated, "resources");
}

std::vector<fs::path> DataLocation::localeRoots() const {
    return existingChildren(root, generated, "locale");
}

bool holdsData(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(dir / "build.json", ec);
}

std::optional<DataLocation> buildTreeData(const fs::path& executable) {
    if (executable.empty())
        return std::nullopt;
    std::error_code ec;
    fs::path dir = executable.parent_path();
    // With i from 0 to 3 this looks in the program's own folder and three above it: for
    // /b/x/y/z/prog that is /b/x/y/z, /b/x/y, /b/x and /b. The first marker met decides, even when
    // readMarker rejects it.
    for (int i = 0; i <= kMarkerLevelsUp && !dir.empty(); ++i) {
        fs::path marker = dir / kBuildTreeMarker;
        if (fs::is_regular_file(marker, ec))
            return readMarker(marker);
        if (dir == dir.parent_path())
            break;
        dir = dir.parent_path();
    }
    return std::nullopt;
}

DataSearchResult findData(const DataSearch& search) {
    DataSearchResult r;
    auto take = [&r](fs::path root, std::string rule) {
        r.location = DataLocation{std::move(root), {}, std::move(rule)};
    };
    if (!search.flag.empty()) {
        if (holdsData(search.flag)) {
            take(search.flag, "--data");
            return r;
        }
        r.tried.push_back(search.flag.string() + " (--data): no build.json there");
        r.error = "--data " + search.flag.string() + ": no game data there (no build.json)";
        return r;
    }
    // An empty value still counts as set: it fails holdsData, is listed as "", and the search goes
    // on.
    if (search.envVar) {
        if (holdsData(*search.envVar)) {
            take(*search.envVar, "$TRUFFLO_DATA");
            return r;
        }
        r.tried.push_back((search.envVar->empty() ? "\"\"" : *search.envVar) +
                          " ($TRUFFLO_DATA): no build.json there");
    }
    if (!search.executable.empty()) {
        // Two parents up from /usr/bin/game is /usr, which gives /usr/share/trufflo.
        fs::path installed = search.executable.parent_path().parent_path() / "share" / "trufflo";
        if (holdsData(installed)) {
            take(installed.lexically_normal(), "installed");
            return r;
        }
        r.tried.push_back(installed.lexically_normal().string() +
                          " (next to the program): no build.json there");
        if (auto tree = buildTreeData(search.executable)) {
            if (holdsData(tree->root)) {
                r.location = std::move(tree);
                return r;
            }
            r.tried.push_back(tree->root.string() + " (" + tree->rule + "): no build.json there");
        } else {
            r.tried.push_back("no build tree marker " + std::string(kBuildTreeMarker) + " near " +
                              search.executable.parent_path().string());
        }
    } else {
        r.tried.push_back("the program's own path cannot be read");
    }
    r.error = "no game data found; tried: ";
    for (size_t i = 0; i < r.tried.size(); ++i)
        r.error += (i ? "; " : "") + r.tried[i];
    r.error += ". Pass --data DIR or set TRUFFLO_DATA";
    return r;
}

fs::path runningExecutable() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

} // namespace engine

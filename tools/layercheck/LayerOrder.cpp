/*
 * Reads a list of folders, lowest first, and reports quoted includes that reach from a lower
 * folder up to a higher one. A folder's rank is its position in that list, and the first part of a
 * path decides which folder a file or an include belongs to. The order has to be read first; it
 * then supplies both the folders to search for sources and the ranks each file is checked against.
 */
#include "tools/layercheck/LayerOrder.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace layercheck {

namespace {

// Carriage returns are stripped too, so a list with Windows line endings gives the same names. A
// blank string comes back empty.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

LayerOrder LayerOrder::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    LayerOrder order;
    std::string line;
    while (std::getline(in, line)) {
        // With no '#' the find returns npos and substr keeps the whole line. "core  # base"
        // becomes "core", and a line that is all comment becomes empty and is skipped.
        const std::string name = trim(line.substr(0, line.find('#')));
        if (name.empty())
            continue;
        if (order.ranks_.count(name))
            throw std::runtime_error(file.string() + ": " + name + " is listed twice");
        // The size before the push is the index the name is about to get, which keeps ranks_ and
        // folders_ in step.
        order.ranks_[name] = static_cast<int>(order.folders_.size());
        order.folders_.push_back(name);
    }
    if (order.folders_.empty())
        throw std::runtime_error(file.string() + ": no folders");
    return order;
}

int LayerOrder::rank(const std::string& folder) const {
    auto it = ranks_.find(folder);
    return it == ranks_.end() ? -1 : it->second;
}

std::vector<Violation> LayerOrder::check(const std::filesystem::path& root,
                                         const std::filesystem::path& file) const {
    std::vector<Violation> out;
    const std::string rel = std::filesystem::relative(file, root).generic_string();
    // "ui/Canvas.h" gives "ui". A file directly in root has no slash, so its own name is looked up
    // and, not being a listed folder, ends the check with no violations.
    const std::string own = rel.substr(0, rel.find('/'));
    const int ownRank = rank(own);
    if (ownRank < 0)
        return out;
    // Quoted includes only; angle includes are the system's and the libraries'.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(text, m, include))
            continue;
        const std::string target = m[1].str();
        const auto slash = target.find('/');
        if (slash == std::string::npos)
            continue; // a neighbour in the same folder
        const std::string folder = target.substr(0, slash);
        const int targetRank = rank(folder);
        // Includes of the same or a lower rank pass, and so do unlisted folders, whose rank of -1
        // is below ownRank. With core at 0 and ui at 2, ui may include core, but core including ui
        // is reported.
        if (targetRank <= ownRank)
            continue;
        std::string message =
            "includes \"" + target + "\": " + folder + " is above " + own + " in the layer order";
        // The topmost folder gets its own wording, since every other listed folder is below it.
        if (targetRank == static_cast<int>(folders_.size()) - 1)
            message = "includes \"" + target + "\": nothing below " + folder + " may include it";
        out.push_back({rel, number, message});
    }
    return out;
}

std::vector<std::filesystem::path> sourcesUnder(const std::filesystem::path& root,
                                                const LayerOrder& order) {
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : order.folders()) {
        const std::filesystem::path dir = root / folder;
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace layercheck

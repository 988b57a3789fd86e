/*
 * Reads level numbers from a text stream in the order listed and gives up at the first bad line;
 * the overload that takes a path opens the file and puts its name before any error.
 */
#include "tools/prover/TeachingLevels.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace prover {

std::optional<std::vector<int>> readTeachingLevels(std::istream& in, std::string& error) {
    std::vector<int> levels;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A carriage return counts as blank, so lines with Windows endings read the same. Skipped
        // lines still advance `number`, which keeps error messages in step with the file.
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        int level = 0;
        const char* first = line.data() + start;
        const char* last = line.data() + line.size();
        const auto [end, ec] = std::from_chars(first, last, level);
        // "12 ropes" yields 12, while "12a" is refused. Testing for the end first avoids reading a
        // character past the number when nothing follows it.
        const bool endsWell = end == last || *end == ' ' || *end == '\t' || *end == '\r';
        if (ec != std::errc{} || !endsWell || level < 1 || level > 79) {
            error = "line " + std::to_string(number) + ": a level number 1..79 first, got '" +
                    line.substr(start) + "'";
            return std::nullopt;
        }
        if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
            error = "line " + std::to_string(number) + ": level " + std::to_string(level) +
                    " is listed twice";
            return std::nullopt;
        }
        levels.push_back(level);
    }
    return levels;
}

std::optional<std::vector<int>> readTeachingLevels(const std::filesystem::path& file,
                                                   std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto levels = readTeachingLevels(in, error);
    if (!levels)
        error = file.string() + ": " + error;
    return levels;
}

} // namespace prover

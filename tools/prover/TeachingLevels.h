#pragma once
// The teaching levels, read from a designer's list (data/teaching_levels.txt): one level a
// line, its number first, then what it teaches; '#' starts a comment line.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace prover {

// The level numbers in the order listed; nothing and an error ("line 4: ...") on a bad line.
std::optional<std::vector<int>> readTeachingLevels(std::istream& in, std::string& error);
std::optional<std::vector<int>> readTeachingLevels(const std::filesystem::path& file,
                                                   std::string& error);

} // namespace prover

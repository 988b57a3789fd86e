#pragma once
// A level's own search bounds, from a designer's file (data/prover_bounds.json): a level that
// needs more moves or more runs than the prover's defaults says so there, and `--check`,
// `--all` and the editor's live proof search it within those. The file is an object keyed by
// level number; each value names some of "maxDepth", "maxRuns", "moments" and "horizon":
//   {"40": {"maxRuns": 8000}, "79": {"maxDepth": 5, "maxRuns": 30000, "moments": 5}}

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tools/prover/Search.h"

namespace prover {

// The file's name in a data folder.
inline constexpr const char* kBoundsFile = "prover_bounds.json";

// Bounds a level (or the command line) sets; the ones left unset keep what they were.
struct LevelBounds {
    std::optional<int> maxDepth; // moves in a sequence at most (0..6)
    std::optional<int> maxRuns;  // simulations in all at most (1..1000000)
    std::optional<int> moments;  // moments tried after each move (1..50)
    std::optional<int> horizon;  // frames waited after the last move (60..100000)

    // Sets the bounds given here in `options`.
    void applyTo(SearchOptions& options) const;
};

class ProverBounds {
public:
    // The bounds the file gives `level`; none set for a level it does not name.
    LevelBounds forLevel(int level) const;
    // `level`'s search options: `base`, then the file's bounds, then `fixed` (the command
    // line's) on top.
    SearchOptions optionsFor(int level, SearchOptions base, const LevelBounds& fixed = {}) const;

    std::map<int, LevelBounds> levels;
};

// Reads the file's text; `source` names it in errors ("data/prover_bounds.json: \"79\".maxDepth:
// ..."). Nothing and the error on any unknown key, level or value out of range.
std::optional<ProverBounds> parseProverBounds(const std::string& text, const std::string& source,
                                              std::string& error);
// The file in a data folder; a folder without one gives no level bounds of its own.
std::optional<ProverBounds> readProverBounds(const std::filesystem::path& file, std::string& error);

} // namespace prover

/*
 * Turns the bounds file's text into per-level overrides and lays them over the search options.
 * Each value is looked up in a table of known fields, whose member pointers say where the checked
 * number is stored. The first mistake ends the parse with an error and no bounds at all, so a
 * half-read file does not take effect. Options are then built in layers, where only the bounds
 * that are set overwrite what lies below.
 */
#include "tools/prover/ProverBounds.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Json.h"

namespace prover {

namespace {

struct Field {
    const char* key;
    std::optional<int> LevelBounds::*member;
    int low, high; // the same ranges as the prover's options
};

// A new bound needs its row here and its own test in applyTo; with the row alone it would be read
// and checked but change nothing.
constexpr Field kFields[] = {
    {"maxDepth", &LevelBounds::maxDepth, 0, 6},
    {"maxRuns", &LevelBounds::maxRuns, 1, 1000000},
    {"moments", &LevelBounds::moments, 1, 50},
    {"horizon", &LevelBounds::horizon, 60, 100000},
};

// A level key: the whole key a number 1..79, written without sign or leading zero.
std::optional<int> levelKey(const std::string& key) {
    // Refusing a leading zero leaves one spelling for a level, so "7" and "07" cannot both name
    // it, and two digits at most cannot overflow stoi.
    if (key.empty() || key.size() > 2 || key[0] == '0')
        return std::nullopt;
    for (char c : key)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int level = std::stoi(key);
    return level >= 1 && level <= 79 ? std::optional<int>(level) : std::nullopt;
}

} // namespace

void LevelBounds::applyTo(SearchOptions& options) const {
    if (maxDepth)
        options.maxDepth = *maxDepth;
    if (maxRuns)
        options.maxRuns = *maxRuns;
    if (moments)
        options.job.maxMoments = *moments;
    if (horizon)
        options.job.horizon = *horizon;
}

LevelBounds ProverBounds::forLevel(int level) const {
    const auto it = levels.find(level);
    return it == levels.end() ? LevelBounds{} : it->second;
}

// With 4000 runs in `base`, 8000 in the file and 2000 in `fixed`, the result is 2000; with `fixed`
// unset it is 8000.
SearchOptions ProverBounds::optionsFor(int level, SearchOptions base,
                                       const LevelBounds& fixed) const {
    forLevel(level).applyTo(base);
    fixed.applyTo(base);
    return base;
}

std::optional<ProverBounds> parseProverBounds(const std::string& text, const std::string& source,
                                              std::string& error) {
    auto fail = [&](const std::string& where, const std::string& what) {
        error = source + ": " + where + (where.empty() ? "" : ": ") + what;
        return std::nullopt;
    };
    // Exceptions are turned off, so broken text comes back as a discarded value, which the next
    // test turns into an error.
    const engine::Json doc = engine::Json::parse(text, nullptr, false);
    if (doc.is_discarded())
        return fail("", "not JSON");
    if (!doc.is_object())
        return fail("", "an object keyed by level number is expected");
    ProverBounds bounds;
    for (const auto& [key, value] : doc.items()) {
        const std::string where = "\"" + key + "\"";
        const auto level = levelKey(key);
        if (!level)
            return fail(where, "a level number 1..79 is expected as the key");
        if (!value.is_object())
            return fail(where, "an object of bounds is expected");
        LevelBounds b;
        for (const auto& [name, v] : value.items()) {
            const Field* field = nullptr;
            for (const Field& f : kFields)
                if (name == f.key)
                    field = &f;
            if (!field)
                return fail(where + "." + name,
                            "unknown bound (maxDepth, maxRuns, moments or horizon)");
            if (!v.is_number_integer())
                return fail(where + "." + name, "a whole number is expected");
            // The range is tested on the wide type, before the cast to int: 3000000000 is refused
            // here instead of turning into some other number.
            const auto n = v.get<long long>();
            if (n < field->low || n > field->high)
                return fail(where + "." + name, std::to_string(n) + " is out of range " +
                                                    std::to_string(field->low) + ".." +
                                                    std::to_string(field->high));
            b.*(field->member) = static_cast<int>(n);
        }
        bounds.levels[*level] = b;
    }
    return bounds;
}

std::optional<ProverBounds> readProverBounds(const std::filesystem::path& file,
                                             std::string& error) {
    // No file is a success with empty bounds, while a file that exists and cannot be opened is an
    // error.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return ProverBounds{};
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return parseProverBounds(s.str(), file.string(), error);
}

} // namespace prover

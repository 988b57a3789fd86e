/*
 * Turns designer text into typed settings in two stages. parseBlocks splits the text into
 * top-level blocks with one level of children, each holding raw key and value strings tagged with
 * their line. A Fields object over one block then converts values on request and marks each key it
 * hands out, so that finish, called after the last read, can reject the leftovers. Faults in the
 * content go through failAt and leave as a DataError naming file and line.
 */
#include "BlockFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace soundgen {

namespace {

std::string_view trim(std::string_view s) {
    // '\r' counts as blank because readTextFile reads in binary mode, which keeps the carriage
    // return of CRLF lines.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

void failAt(const std::string& file, int line, const std::string& what) {
    throw DataError(file + ":" + std::to_string(line) + ": " + what);
}

std::vector<Block> parseBlocks(std::string_view text, const std::string& file,
                               const BlockSyntax& syntax) {
    std::vector<Block> blocks;
    // Receives the entries: the latest top-level block or its newest child. Growing either vector
    // may move its blocks, so every push_back of a block must be followed by a fresh pointer.
    Block* current = nullptr;
    bool continuing = false;
    int lineNo = 0;
    std::size_t pos = 0;
    // The '<=' gives the text after the last newline a pass of its own, even when it is empty;
    // setting pos to size + 1 then ends the loop.
    while (pos <= text.size()) {
        const auto end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        // A comment starts at a '#' that opens the line or follows a blank; "F#4" is a note.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line = line.substr(0, i);
                break;
            }
        }
        line = trim(line);
        if (line.empty()) {
            continue;
        }
        // Checked before '=' and headers, so a continuation line is never read as either. Blank
        // and comment lines were skipped above and do not end the continuation. 'a |' followed by
        // 'b' gives 'a | b', still under the line number of its key.
        if (continuing) {
            // The value above ended with '|': this line goes on with it (long patterns).
            current->entries.back().value += " " + std::string(line);
            continuing = line.back() == '|';
            continue;
        }
        if (const auto eq = line.find('='); eq != std::string_view::npos) {
            const std::string key(trim(line.substr(0, eq)));
            const std::string value(trim(line.substr(eq + 1)));
            continuing = !value.empty() && value.back() == '|';
            if (key.empty() || key.find_first_of(" \t") != std::string::npos) {
                failAt(file, lineNo, "expected 'key = value', got '" + std::string(line) + "'");
            }
            if (blocks.empty()) {
                failAt(file, lineNo, "'" + key + "' is outside any block");
            }
            current->entries.push_back({key, value, lineNo});
            continue;
        }
        const auto space = line.find_first_of(" \t");
        const std::string kind(line.substr(0, space));
        const std::string name(space == std::string_view::npos ? std::string_view{}
                                                               : trim(line.substr(space)));
        if (syntax.topKinds.count(kind) != 0) {
            blocks.push_back({kind, name, lineNo, {}, {}});
            current = &blocks.back();
        } else if (syntax.childKinds.count(kind) != 0) {
            if (blocks.empty()) {
                failAt(file, lineNo, "'" + kind + "' must be inside a block");
            }
            // Attached to the top-level block rather than to current, so a second child becomes a
            // sibling of the first instead of nesting in it.
            blocks.back().children.push_back({kind, name, lineNo, {}, {}});
            current = &blocks.back().children.back();
        } else {
            failAt(file, lineNo, "unknown header '" + kind + "'");
        }
    }
    return blocks;
}

std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw DataError(path + ": cannot open");
    }
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) {
            break;
        }
        const auto end = text.find_first_of(" \t", start);
        words.emplace_back(
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
        pos = end == std::string_view::npos ? text.size() : end;
    }
    return words;
}

std::optional<double> parseNumber(std::string_view word) {
    // from_chars accepts a leading '-' but not '+', so the plus is removed here.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so '3x' parses as 3 with ptr short of
    // the end and is refused.
    if (ec != std::errc() || ptr != word.data() + word.size() || word.empty()) {
        return std::nullopt;
    }
    return value;
}

// Keeps a reference to the block, which must outlive this object. Duplicates are refused at the
// later line, since take would only ever find the first.
Fields::Fields(const Block& block, std::string file)
    : block_(block), file_(std::move(file)), used_(block.entries.size(), false) {
    for (std::size_t i = 0; i < block.entries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (block.entries[j].key == block.entries[i].key) {
                fail(block.entries[i],
                     "'" + block.entries[i].key + "' is set twice in this " + block.kind);
            }
        }
    }
}

// Does not mark the key as used, so a key that was only tested here still fails in finish.
bool Fields::has(std::string_view key) const {
    for (const Entry& e : block_.entries) {
        if (e.key == key) {
            return true;
        }
    }
    return false;
}

std::optional<Entry> Fields::take(std::string_view key) {
    for (std::size_t i = 0; i < block_.entries.size(); ++i) {
        if (block_.entries[i].key == key) {
            used_[i] = true;
            return block_.entries[i];
        }
    }
    return std::nullopt;
}

// The fallback stands in for a missing key only; a value that does not parse throws.
double Fields::number(std::string_view key, double fallback) {
    const auto e = take(key);
    if (!e) {
        return fallback;
    }
    const auto v = parseNumber(e->value);
    if (!v) {
        fail(*e, "'" + e->key + "' needs a number, got '" + e->value + "'");
    }
    return *v;
}

int Fields::integer(std::string_view key, int fallback) {
    const auto e = take(key);
    if (!e) {
        return fallback;
    }
    int value = 0;
    const auto [ptr, ec] =
        std::from_chars(e->value.data(), e->value.data() + e->value.size(), value);
    // '2.5' stops at the '.', and a number too large for int sets ec, so both are refused.
    if (ec != std::errc() || ptr != e->value.data() + e->value.size() || e->value.empty()) {
        fail(*e, "'" + e->key + "' needs a whole number, got '" + e->value + "'");
    }
    return value;
}

bool Fields::flag(std::string_view key, bool fallback) {
    const auto e = take(key);
    if (!e) {
        return fallback;
    }
    if (e->value == "yes" || e->value == "true" || e->value == "1") {
        return true;
    }
    if (e->value == "no" || e->value == "false" || e->value == "0") {
        return false;
    }
    fail(*e, "'" + e->key + "' needs yes or no, got '" + e->value + "'");
}

std::string Fields::text(std::string_view key, const std::string& fallback) {
    const auto e = take(key);
    // A key present with an empty value yields the empty string, not the fallback.
    return e ? e->value : fallback;
}

std::vector<double> Fields::numbers(std::string_view key) {
    const auto e = take(key);
    std::vector<double> out;
    if (!e) {
        return out;
    }
    for (const std::string& w : splitWords(e->value)) {
        const auto v = parseNumber(w);
        if (!v) {
            fail(*e, "'" + e->key + "' needs numbers, got '" + w + "'");
        }
        out.push_back(*v);
    }
    return out;
}

void Fields::fail(const Entry& entry, const std::string& what) const {
    failAt(file_, entry.line, what);
}

void Fields::failBlock(const std::string& what) const {
    failAt(file_, block_.line, what);
}

// Looks at this block's own entries only; each child needs its own Fields and finish.
void Fields::finish() const {
    for (std::size_t i = 0; i < block_.entries.size(); ++i) {
        if (!used_[i]) {
            fail(block_.entries[i],
                 "unknown key '" + block_.entries[i].key + "' in " + block_.kind);
        }
    }
}

} // namespace soundgen

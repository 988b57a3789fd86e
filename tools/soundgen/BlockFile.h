#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// The designer-facing text format shared by presets.txt and music.txt:
//   # comment                     (also after a value, after a blank: "F#4" is a note)
//   sound Sounds/clickBut         a header: a known kind word, then a name
//     key = value                 belongs to the innermost open block; a value ending in '|'
//       goes on over the next line  (long note patterns)
//     layer                       a child header opens a block inside the current one
// Indentation is only for the eye. Keys of a block come before its first child.
struct Entry {
    std::string key;
    std::string value;
    int line = 0;
};

struct Block {
    std::string kind;
    std::string name;
    int line = 0;
    std::vector<Entry> entries;
    std::vector<Block> children;
};

struct BlockSyntax {
    std::set<std::string> topKinds;   // headers that start a new top-level block
    std::set<std::string> childKinds; // headers that open a child of the current top-level block
};

// A fault in a data file, with "file:line: what" as its message.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void failAt(const std::string& file, int line, const std::string& what);

std::vector<Block> parseBlocks(std::string_view text, const std::string& file,
                               const BlockSyntax& syntax);

std::string readTextFile(const std::string& path);

// Typed access to one block's entries. Every key must be read once; finish() refuses the rest,
// so a misspelt key is an error rather than a silently ignored setting.
class Fields {
public:
    Fields(const Block& block, std::string file);

    bool has(std::string_view key) const;
    std::optional<Entry> take(std::string_view key);

    double number(std::string_view key, double fallback);
    int integer(std::string_view key, int fallback);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, const std::string& fallback);
    // Whitespace-separated numbers; a missing key gives an empty list.
    std::vector<double> numbers(std::string_view key);

    [[noreturn]] void fail(const Entry& entry, const std::string& what) const;
    [[noreturn]] void failBlock(const std::string& what) const;
    void finish() const;

    const std::string& file() const { return file_; }
    const Block& block() const { return block_; }

private:
    const Block& block_;
    std::string file_;
    std::vector<bool> used_;
};

std::vector<std::string> splitWords(std::string_view text);
// Parses a whole word as a number; nullopt when it is not one.
std::optional<double> parseNumber(std::string_view word);

} // namespace soundgen

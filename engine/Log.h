#pragma once
// The engine's log: levels, stderr, an optional file, and a capture for tests.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void debug(std::string_view message);
void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);

// Also write to this file (appends); an empty path stops file logging.
void setFile(const std::filesystem::path& file);
void setLevel(Level level);

// Collects every line logged while it lives (for tests). Nesting allowed.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;

private:
    std::vector<std::string> lines_;
    friend void deliver(Level, std::string_view);
};

} // namespace engine::log

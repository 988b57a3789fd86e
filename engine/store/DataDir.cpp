#include "engine/store/DataDir.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// An environment variable, or empty when unset or set to "".
std::filesystem::path envPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path homeDir() {
    if (auto home = envPath("HOME"); !home.empty())
        return home;
    // No $HOME (some service environments): ask the password database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    std::error_code ignored;
    return std::filesystem::current_path(ignored);
}

} // namespace

std::filesystem::path defaultDataDir() {
    if (auto own = envPath("TRUFFLO_DATA_HOME"); !own.empty())
        return own;
    // The XDG rules say a relative $XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = envPath("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute())
        return xdg / "trufflo";
    return homeDir() / ".local" / "share" / "trufflo";
}

std::filesystem::path defaultSaveFile() {
    return defaultDataDir() / kSaveFileName;
}

} // namespace engine

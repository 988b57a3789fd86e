/*
 * Renames a file and its companions to a shared new base name. The name is chosen first, so that
 * the whole set fits under it, then the main file moves, then the companions one by one. If the
 * main file cannot be renamed, nothing has been touched yet.
 */
#include "engine/store/MoveAside.h"

#include <array>
#include <ctime>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the entry itself and does not follow links, so a dangling symlink also counts as taken.
bool pathTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Appends with += because /= would add a path separator: "save.db" and "-wal" give "save.db-wal".
std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

// A target whose name and companion names are all free.
std::filesystem::path freeTarget(const std::filesystem::path& file) {
    // The time is read once, so a second move of the same file within one second gets the same
    // base and ends in "-2".
    const std::string base = file.string() + ".corrupt-" + timestamp();
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        // Companions count too: renaming onto a leftover "-wal" would replace it.
        bool taken = pathTaken(candidate);
        for (std::string_view companion : kCompanions)
            taken = taken || pathTaken(withSuffix(candidate, companion));
        if (!taken)
            return candidate;
    }
}

} // namespace

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string& error) {
    const std::filesystem::path target = freeTarget(file);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = "cannot rename " + file.string() + " to " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    for (std::string_view companion : kCompanions) {
        const std::filesystem::path from = withSuffix(file, companion);
        // A missing companion is normal and no error.
        if (!pathTaken(from))
            continue;
        std::filesystem::rename(from, withSuffix(target, companion), ec);
        if (!ec)
            continue;
        // A separate code keeps the outcome of the removal apart from the failed rename, and it is
        // the removal that decides.
        std::error_code removeError;
        std::filesystem::remove(from, removeError);
        if (removeError) {
            error = "moved " + file.string() + " to " + target.string() +
                    " but cannot move or remove " + from.string() + ": " + removeError.message();
            return std::nullopt;
        }
    }
    return target;
}

} // namespace engine

#pragma once
// Moves a damaged save file out of the way, keeping it for anyone who wants to look at it.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames "<file>" to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time; "-2", "-3"... when taken),
// together with its SQLite companions (-wal, -shm, -journal), which keep their suffix after the
// new name so the set still opens as one database. A companion that cannot be renamed is
// removed: left behind, it would be replayed into the fresh save. Returns the new path of the
// file, or nothing (with the reason in `error`) when the file stays where it was.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string& error);

} // namespace engine

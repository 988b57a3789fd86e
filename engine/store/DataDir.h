#pragma once
// Where the save file lives when the command line names no other place.

#include <filesystem>
#include <string_view>

namespace engine {

// The save file's name inside the data folder.
inline constexpr std::string_view kSaveFileName = "save.db";

// $TRUFFLO_DATA_HOME if set; else $XDG_DATA_HOME/trufflo; else $HOME/.local/share/trufflo.
std::filesystem::path defaultDataDir();

// defaultDataDir() / kSaveFileName.
std::filesystem::path defaultSaveFile();

} // namespace engine

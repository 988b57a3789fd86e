#pragma once
// The window's size, position and full-screen state, kept in the save folder's store between
// runs. Values out of range (a hand-edited or old file) give the defaults.

#include "engine/platform/Platform.h"

namespace engine {
class PreferenceStore;
}

namespace window_memory {

inline constexpr const char* kWidth = "WINDOW_WIDTH";
inline constexpr const char* kHeight = "WINDOW_HEIGHT";
inline constexpr const char* kX = "WINDOW_X";
inline constexpr const char* kY = "WINDOW_Y";
inline constexpr const char* kFullscreen = "WINDOW_FULLSCREEN";

// The remembered place, or `fallback` for whatever is missing or unusable.
engine::WindowPlace recall(const engine::PreferenceStore& store, engine::WindowPlace fallback);
void remember(engine::PreferenceStore& store, const engine::WindowPlace& place);

} // namespace window_memory

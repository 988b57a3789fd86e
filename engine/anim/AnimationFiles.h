#pragma once
// Reading clip and controller files (JSON; the format is in docs/animation.md). A fault is
// reported with the file, the JSON pointer and what was expected; the rest of the file still
// loads where it can.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct ClipFileResult {
    std::shared_ptr<AnimationClip> clip; // nullptr when the file cannot be read at all
    std::vector<std::string> errors;
};

struct ControllerFileState {
    std::string name;
    std::string clipPath;                      // a clip resource path, or
    std::shared_ptr<AnimationClip> inlineClip; // a clip written inside the controller
    int loop = -1;                             // -1: the clip's own flag
    float speed = 1;
};

struct ControllerFileResult {
    bool loaded = false;
    std::string defaultState; // "" when the file names none
    std::vector<ControllerFileState> states;
    std::vector<std::string> errors;
};

ClipFileResult readClipFile(const std::filesystem::path& file, std::string clipName);
ControllerFileResult readControllerFile(const std::filesystem::path& file);

} // namespace engine

#pragma once
// The rules every level keeps, checked on the level as it loads: exactly one level
// controller, at least one acorn and one piggy, every acorn, piggy, anchor and spike strip in
// the camera's view at start, no two bodies overlapping at start, every ready rope touching two
// anchors at start, and every sprite, sound, animation and prefab the file names present. Also
// the build list's numbering and the near-copy check between levels. Faults read
// "file: /json/pointer: message".

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace levelcheck {

struct Finding {
    bool fault = true; // false: a warning
    std::string text;
};

// What the near-copy check compares: the terrain as filled cells of a grid over the view, and
// the objects by kind and place.
struct Footprint {
    std::string name;
    std::vector<bool> terrain;
    struct Thing {
        std::string kind;
        engine::Vec2 at;
    };
    std::vector<Thing> things;
};

struct LevelReport {
    std::vector<Finding> findings;
    Footprint footprint;
};

// Checks one level scene file (the level rules and its named resources).
LevelReport checkLevel(const std::filesystem::path& file, const std::filesystem::path& dataDir);

// Checks that build indices 1..79 are Level_1..Level_79; a listed level without its scene file
// is a warning.
std::vector<Finding> checkBuildList(const std::filesystem::path& dataDir);

// 0 (nothing alike) .. 1 (the same terrain and the same objects in the same places).
double likeness(const Footprint& a, const Footprint& b);

} // namespace levelcheck

#pragma once
// The rock outlines of a scene file as the game will read them: the scene is loaded into a
// world of its own (objects wake, nothing starts), and every rock (TestMesh with its edge
// outline), filled polygon (MeshPolygon) and outline line object (ClassRockLine, "<rock>_line")
// is collected with its checks.

#include <filesystem>
#include <string>
#include <vector>

#include "level/RockOutlineCheck.h"

namespace levelcheck {

struct FoundOutline {
    std::string path; // object path in the scene, "Level/rock"
    std::string kind; // "rock", "decorative rock", "polygon"
    std::string line; // the rock's line object and where it comes from
    RockOutlineReport report;
};

struct SceneRocks {
    std::filesystem::path file;
    bool loaded = false;
    std::vector<std::string> loadErrors;   // the scene's own faults, reported beside the rocks
    std::vector<std::string> prefabErrors; // faults of the prefabs it uses: errors
    std::vector<std::string> levelFaults;  // what a level lacks (a piggy, an acorn): errors
    std::vector<FoundOutline> outlines;
    std::vector<std::string> notes; // about lines without rocks, missing textures, ...
};

// Reads one scene file; resources (prefabs, sprites) are looked up under `dataDir/resources`.
// A level (`isLevel`) is also checked for what it must hold (level/LevelRequirements.h).
SceneRocks readSceneRocks(const std::filesystem::path& file, const std::filesystem::path& dataDir,
                          bool isLevel = false);

} // namespace levelcheck

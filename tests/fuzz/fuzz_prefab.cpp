// A prefab file: it stands in for the piggy of the first level, which then loads and runs a
// few frames, so every user of the prefab meets what the file gives.

#include <fstream>
#include <sstream>

#include "FuzzWorld.h"
#include "engine/scene/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string level = [] {
        std::ifstream in(std::filesystem::path(TRUFFLO_DATA_DIR) / "scenes" / "Level_1.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    const auto root = fuzz::scratch() / "resources";
    fuzz::writeFile("resources/Prefabs/Piggy.json", data, size);
    fuzz::GameWorld game(root);
    engine::SceneFile::loadSceneFromText(game.world(), level, "Level_1.json");
    game.frames(3);
    return 0;
}

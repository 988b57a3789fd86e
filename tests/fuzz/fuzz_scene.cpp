// A scene file: loaded into a game world, which then runs a few frames (the first physics
// steps are where a bad value would reach Box2D).

#include "FuzzWorld.h"
#include "engine/scene/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::GameWorld game;
    engine::SceneFile::loadSceneFromText(game.world(), fuzz::text(data, size), "fuzz.json");
    game.frames(3);
    return 0;
}

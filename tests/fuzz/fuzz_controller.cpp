// An animator controller file: read as the animator reads it, clips written inline included.

#include "FuzzWorld.h"
#include "engine/anim/AnimationFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    engine::readControllerFile(fuzz::writeFile("fuzz.controller.json", data, size));
    return 0;
}

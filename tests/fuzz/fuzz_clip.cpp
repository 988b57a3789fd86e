// An animation clip file: read as the animator reads it.

#include "FuzzWorld.h"
#include "engine/anim/AnimationFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    engine::readClipFile(fuzz::writeFile("fuzz.anim.json", data, size), "fuzz");
    return 0;
}

// A replay (pointer script): parsed, then fed into a world frame by frame.

#include <algorithm>

#include "FuzzWorld.h"
#include "engine/input/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string error;
    auto replay = engine::Replay::parse(fuzz::text(data, size), "fuzz.json", error);
    if (!replay)
        return 0;
    static engine::Registry registry;
    engine::World world(registry);
    const uint64_t last = std::min<uint64_t>(replay->lastFrame(), 200);
    for (uint64_t frame = 0; frame <= last; ++frame) {
        world.input().beginFrame();
        replay->apply(world, frame);
        world.frame(1.0f / 60.0f);
    }
    return 0;
}

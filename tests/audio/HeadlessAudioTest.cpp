// The game's systems in a headless world open no audio device (SDL's dummy driver would give
// one); a window-less run without pictures still keeps every source's clock through the silent
// backend.

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

TEST(HeadlessAudio, GameSystemsOpenNoDeviceHeadless) {
    engine::Registry registry;
    registerGameTypes(registry);
    for (bool pictures : {false, true}) {
        engine::World world(registry);
        GameSetup setup;
        setup.headless = true;
        setup.pictures = pictures;
        setup.width = 64;
        setup.height = 48;
        std::unique_ptr<engine::Platform> platform = installGameSystems(world, setup);
        auto* audio = world.system<engine::AudioSystem>();
        ASSERT_NE(audio, nullptr);
        EXPECT_FALSE(audio->hasDevice()) << "pictures " << pictures;
        EXPECT_EQ(audio->backend().describe(), "silent");
    }
}

} // namespace

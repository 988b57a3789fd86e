// The sandbox's animated star (data/resources/Anim/Sandbox): its clips load cleanly, key the
// child "star", chain bob -> spin -> bob through events and ring the object's audio source.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

TEST(SandboxStar, BobsSpinsAndRingsWithoutAComplaint) {
    Registry registry;
    registerCoreTypes(registry);
    registerAnimationTypes(registry);
    registerAudioTypes(registry);
    World world(registry);
    world.renderEnabled = false;
    world.resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world.resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    installAnimation(world);
    // Runs without an audio device; sources still keep their clocks, so isPlaying() works as
    // usual.
    installAudio(world, false);

    // Opened before the objects exist, so anything logged while loading or playing counts as a
    // failure further down.
    log::Capture capture;
    GameObject* holder = world.createObject("Star");
    GameObject* star = world.createObject("star", holder);
    auto* sprite = star->addComponent<SpriteRenderer>();
    auto* sound = static_cast<AudioSource*>(holder->addComponent("AudioSource"));
    sound->setClipPath("Sounds/Level/objects/takeAcorn7");
    sound->mixerGroup = "sound";
    auto* animator = static_cast<Animator*>(holder->addComponent("Animator"));
    animator->setController("Anim/Sandbox/star");

    // Begins with the state entered on loading, at time 0, so the loop needs to add only changes.
    std::vector<std::pair<std::string, double>> entered{{animator->currentState(), 0}};
    int ringing = 0;
    bool wasPlaying = false;
    float lowest = 0, highest = 0;
    Color firstColor = sprite->color;
    bool colourChanged = false;
    for (int frame = 1; frame <= 360; ++frame) {
        world.frame(1.0f / 60);
        if (animator->currentState() != entered.back().first)
            entered.emplace_back(animator->currentState(), world.time().time);
        // Counts rising edges: a source that goes on playing over many frames adds 1 only in the
        // first of them.
        ringing += sound->isPlaying() && !wasPlaying;
        wasPlaying = sound->isPlaying();
        lowest = std::min(lowest, star->transform().localRotation());
        highest = std::max(highest, star->transform().localRotation());
        colourChanged = colourChanged || !(sprite->color == firstColor);
    }
    // Reports each captured line as its own failure, so the text is visible in the test's result.
    for (const auto& line : capture.lines())
        ADD_FAILURE() << line;
    // Guards the indexing below. More than four are allowed: the 6 s run also reaches a third bob,
    // at about 5.6 s.
    ASSERT_GE(entered.size(), 4u);
    const char* names[] = {"bob", "spin", "bob", "spin"};
    // A bob lasts 2.0 s and a spin 0.8 s, so the changes fall at 2.0, 2.8 and 4.8.
    const double times[] = {0, 2.0, 2.8, 4.8};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(entered[i].first, names[i]);
        // Allows one and a half frames, because a change is only noticed once the frame it
        // happened in is over.
        EXPECT_NEAR(entered[i].second, times[i], 1.5 / 60) << i;
    }
    EXPECT_EQ(ringing, 2); // at the top of each bob
    EXPECT_LT(lowest, -10);
    EXPECT_GT(highest, 300); // the spin's full turn
    EXPECT_TRUE(colourChanged);
}

/*
 * Starts the story's music after a delay and turns a press into a delayed finish. The first held
 * pointer sets IsFinish, which keeps later frames from starting the routine again, and the routine
 * then counts physics steps before calling on the story panels.
 */
#include "menus/ClassStory.h"

#include "core/ClassMusic.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "menus/ClassBasePartStory.h"
#include "menus/ClassButStoryNext.h"

namespace {
constexpr float kMusicDelay = 0.5f; // seconds
constexpr int kFinishSteps = 10;    // physics steps between the tap and the finish
} // namespace

void ClassStory::start() {
    invoke("playMus", kMusicDelay);
}

void ClassStory::playMus() {
    if (!soundMus.empty())
        ClassMusic::PlayMusic(soundMus, 1, false);
}

void ClassStory::update() {
    if (IsFinish || !world().input().pointer().held)
        return;
    IsFinish = true;
    startRoutine(finish());
}

engine::Routine ClassStory::finish() {
    while (n < kFinishSteps) {
        ++n;
        co_await engine::nextFixedStep();
    }
    // Checked after the wait, so that a button press during those steps still cancels the finish.
    if (ClassButStoryNext::IsBtnPress)
        co_return;
    engine::log::info("ClassStory 1");
    engine::log::info("ClassStory 2");
    ClassBasePartStory::CreateFinish();
    engine::log::info("ClassStory 3");
}

// The flag is static and outlives the object; left set, it would make the next story ignore
// presses.
void ClassStory::onDestroy() {
    IsFinish = false;
}

void ClassStory::registerType(engine::Registry& registry) {
    // The name playMus must match the string that start passes to invoke.
    registry.add<ClassStory>("ClassStory")
        .field("soundMus", &ClassStory::soundMus)
        .method("playMus", &ClassStory::playMus);
}

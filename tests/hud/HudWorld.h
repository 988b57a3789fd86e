#pragma once
// A headless world for the HUD and its dialogs: the engine's and the game's registrations, the
// game's resources, a save file in a temporary folder, and the game statics put back to their
// program-start values around every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameTestWorld.h"

namespace hud_test {

// Records bus events of the given names in the order they arrive.
class BusRecorder {
public:
    explicit BusRecorder(const std::vector<std::string>& names);
    ~BusRecorder();
    std::vector<std::string> events;

private:
    struct Listener : engine::Object {
        std::string name;
        std::vector<std::string>* out = nullptr;
        void on(engine::Object*) { out->push_back(name); }
    };
    std::vector<std::unique_ptr<Listener>> listeners_;
};

class HudWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& makeWorld(bool audio = false, bool physics = false);
    // The game's own build list and level scenes (needs physics).
    void useGameScenes();
    void frames(int count);
    void physicsSteps(int count);
    // Frames until the predicate holds; the number of frames run, or -1 after `limit`.
    template <class F> int framesUntil(F done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done())
                return i;
        }
        return -1;
    }
    template <class T> T* find() const { return world->findObjectOfType<T>(); }
    uint64_t fixedSteps() const { return world->time().fixedStepCount; }
    engine::PreferenceStore& store() { return save_->store(); }

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    std::unique_ptr<TestSaveFolder> save_;
};

} // namespace hud_test

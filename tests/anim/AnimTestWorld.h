#pragma once
// A world with the animation and tween systems, the test clips under tests/data/anim and a
// behaviour that records the methods clips and tweens call by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace anim_test {

class Recorder : public engine::Behaviour {
public:
    struct Call {
        std::string method;
        engine::Value arg;
        uint64_t frame = 0;
    };
    std::vector<Call> calls;
    std::string jumpTarget = "second";

    void record(const std::string& method, const engine::Value& arg) {
        calls.push_back({method, arg, world().time().frameCount});
    }
    std::vector<engine::Value> args(const std::string& method) const {
        std::vector<engine::Value> out;
        for (const auto& c : calls)
            if (c.method == method)
                out.push_back(c.arg);
        return out;
    }
    int count(const std::string& method) const {
        int n = 0;
        for (const auto& c : calls)
            n += c.method == method;
        return n;
    }
};

void registerRecorder(engine::Registry& registry);

class AnimWorld : public ::testing::Test {
protected:
    engine::Registry registry;
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        engine::registerCoreTypes(registry);
        engine::registerAnimationTypes(registry);
        engine::registerTweenTypes(registry);
        registerRecorder(registry);
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(TRUFFLO_TEST_DATA);
        world->renderEnabled = false;
        engine::installTweens(*world);
        engine::installAnimation(*world);
    }

    // Frames of dt seconds until `seconds` have passed (the last frame may be shorter).
    void run(float seconds, float dt) {
        for (double left = seconds; left > 1e-6; left -= dt)
            world->frame(static_cast<float>(std::min<double>(dt, left)));
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            world->frame(dt);
    }
};

} // namespace anim_test

#pragma once
// A small world for the piggy's animation and costume pieces: the engine's and the game's
// registrations, silent audio, a preference store in a temporary folder, and helpers that
// build a piggy (root with its animator, an "egg" holder and costume pieces under it).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameTestWorld.h"

class ClassPartEgg;
class ClassPiggyAnimation;

namespace piggy_test {

class PiggyWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& makeWorld();
    // A piggy behaviour of type T on a kinematic body, with the piggy animator unless
    // withAnimator is false.
    template <class T = ClassPiggyAnimation> T& piggy(bool withAnimator = true) {
        engine::GameObject& o = piggyObject(withAnimator);
        T* p = o.addComponent<T>();
        p->anim = o.getComponent<engine::Animator>();
        return *p;
    }
    engine::GameObject& piggyObject(bool withAnimator);
    // A costume piece of type T under the piggy's "egg" holder, with the clip's controller, on
    // the child the prefab gives that piece ("glaza", "nos", ...).
    template <class T> T& part(engine::GameObject& piggy, const std::string& clip) {
        return *partObject(piggy, clip).addComponent<T>();
    }
    engine::GameObject& partObject(engine::GameObject& piggy, const std::string& clip);

    void frames(int count);
    void physicsSteps(int count);
    // The frame number at the end of the sprite path a piece shows ("..._13" -> 13).
    static int shownFrame(const engine::GameObject& piece);

    void wear(const std::string& costume);

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    std::unique_ptr<TestSaveFolder> save_;
};

} // namespace piggy_test

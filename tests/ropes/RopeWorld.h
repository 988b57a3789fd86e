#pragma once
// The smallest worlds for bodies, selection, anchors and ropes: the engine's and the game's
// registrations, physics, silent audio, the game's prefabs and sprites, a main camera, a
// scripted pointer in world units, and the statics these classes share put back around every
// test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "support/BusCount.h"

class ClassControlRopes;
class ClassSound;
class ClassRope;
class ClassRopeObject;

namespace ropes_test {

using ::BusCount;

class RopeWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh world with a main camera of half-height 5 at the origin (1280 x 720).
    engine::World& makeWorld();

    // An anchor from a prefab ("Prefabs/Anchors/Peg"), placed at `at`; its body type and
    // gravity changed when given.
    ClassRopeObject& anchor(const std::string& prefab, engine::Vec2 at);
    ClassRopeObject& anchor(engine::Vec2 at, engine::RigidbodyType2D type, float gravityScale = 0);
    // The rope controller and the pointer controller of a level.
    ClassControlRopes& controller();
    // A stand-in for the level controller's frame step: posts "EVENT_MOUSE_DOWN" on a press.
    void addPressPoster();

    // The scripted pointer, in world units; each call runs one frame with the change.
    void press(engine::Vec2 at);
    void moveTo(engine::Vec2 at);
    void release(engine::Vec2 at);
    // A held pointer moved to `at`, then frames until a physics step has seen it.
    void dragTo(engine::Vec2 at);
    void frames(int count);
    void physicsSteps(int count);

    // Every rope alive now.
    std::vector<ClassRope*> ropes() const;
    // Clip paths of the sound effects started so far (recorded after every frame).
    std::vector<std::string> sounds;
    int soundCount(const std::string& path) const;

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    void frame();
    void recordSounds();
    std::vector<engine::Ref<ClassSound>> seenSounds_;
};

} // namespace ropes_test

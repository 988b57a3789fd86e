#pragma once
// Small worlds for breakable objects and the forces that act on level bodies: a floor, blocks
// made in code or from the prefabs, a spy body that records the blows it takes, taps.

#include <vector>

#include "ObjectWorld.h"
#include "core/bodies/ClassStaticObjects.h"
#include "engine/core/Math.h"

class ClassDestroyObjects;
namespace engine {
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace objects_test {

// A level body that remembers every blow it is given (and takes it as any body does).
class BlowSpy : public ClassStaticObjects {
public:
    struct Blow {
        engine::Vec2 pos;
        float kForce;
        ClassStaticObjects* source;
    };
    std::vector<Blow> blows;
    int fires = 0;

    void onBlow(engine::Vec2 pos, float kForce, ClassStaticObjects* source) override {
        blows.push_back({pos, kForce, source});
        ClassStaticObjects::onBlow(pos, kForce, source);
    }
    void onFire(ClassFire* fire) override {
        ++fires;
        ClassStaticObjects::onFire(fire);
    }
};

class BreakableWorld : public ObjectWorld {
protected:
    void SetUp() override;

    // A static box.
    engine::GameObject& floor(engine::Vec2 at, engine::Vec2 size);
    // A 0.5-unit breakable box without gravity; it breaks at once (timeWaitDestroy 0).
    ClassDestroyObjects& block(engine::Vec2 at, float impactToCrack, float impactToDestroy);
    // A body with a spy, without gravity; dynamic unless `isStatic`.
    BlowSpy& spy(engine::Vec2 at, float mass = 1, bool isStatic = false);
    engine::GameObject& prefab(const char* path, engine::Vec2 at);
    // The object's rigid body (usable before the level body's start has found it).
    static engine::Rigidbody2D& bodyOf(ClassStaticObjects& o);
    // Presses and releases the pointer at a world point, as a player's tap.
    void tap(engine::Vec2 at);
    // Lets the breakables' 20 steps of grace pass.
    void settle() { physicsSteps(21); }
    // Frames until `done` holds, at most `limit`; the number of frames taken, -1 if never.
    template <class F> int framesUntil(F done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return i;
            frames(1);
        }
        return done() ? limit : -1;
    }
};

} // namespace objects_test

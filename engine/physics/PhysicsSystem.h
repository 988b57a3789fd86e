#pragma once
// The world's 2D physics: owns the Box2D world, steps it once per fixed step, keeps bodies and
// transforms in step, answers point tests and line casts, reports contacts and picks the
// collider under the pointer.
//
// Pending work (new bodies, colliders and joints, changed shapes) is applied lazily: before
// each step, before each query, and when a component needs its Box2D object. Removal is
// immediate. No game code ever runs inside a Box2D call: contacts are gathered during the step
// and delivered after it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;

namespace engine {

class World;
class GameObject;
class Rigidbody2D;
class Collider2D;
class Joint2D;
class PointEffector2D;
class ContactReporter;
class PointerPicking;
class StaticOnlyFilter;

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(World& world, PhysicsSettings settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    World& world() const { return world_; }
    const PhysicsSettings& settings() const { return settings_; }
    Vec2 gravity() const { return settings_.gravity; }
    void setGravity(Vec2 gravity);
    void setIterations(int velocityIterations, int positionIterations);
    uint64_t stepCount() const { return stepCount_; }

    // --- queries (triggers included unless the settings say otherwise) ---
    // Every collider containing the point, in creation order.
    std::vector<Collider2D*> overlapPointAll(Vec2 point);
    // The topmost of them by pickOrder, or null. Debris (collidesWithStaticOnly) is never on
    // top: presses pass through it.
    Collider2D* overlapPoint(Vec2 point);
    // Every collider the segment crosses, nearest first, each once, with where the segment
    // enters it. A collider holding the start is reported at distance 0 (unless the settings
    // turn that off). Equal distances keep creation order.
    std::vector<RaycastHit2D> linecastAll(Vec2 from, Vec2 to);
    std::optional<RaycastHit2D> linecast(Vec2 from, Vec2 to);
    bool isTouching(const Collider2D& a, const Collider2D& b) const;

    // Orders overlapping colliders for pointer picking: bigger is on top. Called with the
    // collider's object and, for a collider on a child of its body, with the body's object too
    // (the larger key counts). Unset: later-created colliders are on top.
    std::function<int64_t(const GameObject&)> pickOrder;
    // The object that received the current press (null when none is held).
    GameObject* pressedObject() const;

    // Applies pending bodies, shapes and joints, and transforms moved by code, now.
    void syncTransforms();
    // The Box2D world (tools and benchmarks). Do not create or destroy through it.
    b2World& box2d() { return *b2world_; }
    size_t bodyCount() const { return bodies_.size(); }

    // System hooks.
    // With no body, collider or joint left, the next scene gets a new Box2D world: a scene
    // then runs the same however many scenes ran before it (a rebuilt level stands bit for
    // bit where it stood), as Box2D's order of contacts follows the history of its world.
    void beforeSceneLoad(World&) override;
    void beginFrame(World&) override;
    void fixedStep(World&) override;
    void pointerEvents(World&) override;
    void lateUpdate(World&) override;

private:
    class DestructionListener;
    void makeBox2dWorld();

    // Registration, from the components' awake and onDestroy.
    uint32_t nextSerial() { return ++serialCounter_; }
    void add(Rigidbody2D& body);
    void add(Collider2D& collider);
    void add(Joint2D& joint);
    void add(PointEffector2D& effector);
    void remove(Rigidbody2D& body);
    void remove(Collider2D& collider);
    void remove(Joint2D& joint);
    void remove(PointEffector2D& effector);

    // Pending work.
    void markDirty() { dirty_ = true; }
    void flush();
    void createBody(Rigidbody2D& body);
    void destroyBody(Rigidbody2D& body);
    void attach(Collider2D& collider);
    void detach(Collider2D& collider, bool reportExits);
    void wakeBodiesInside(const Collider2D& trigger);
    static Rigidbody2D* nearestBody(const Collider2D& collider);
    static int depthOf(const Rigidbody2D& body);

    // The step.
    void teleport(Rigidbody2D& body, uint32_t stamp);
    void checkColliderPose(Collider2D& collider);
    void applyMoves();
    void finishMoves();
    void writeBack();
    void showInterpolated(float alpha);
    void restoreTruePoses();
    template <class Wanted, class Fn> void parentsFirst(Wanted wanted, Fn fn);
    int64_t pickKey(const Collider2D& collider) const;

    World& world_;
    PhysicsSettings settings_;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<DestructionListener> destructionListener_;
    std::unique_ptr<ContactReporter> contacts_;
    std::unique_ptr<StaticOnlyFilter> contactFilter_;
    std::unique_ptr<PointerPicking> picking_;
    b2Body* ground_ = nullptr; // joints to the world attach here

    std::vector<Rigidbody2D*> bodies_; // in serial order
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<PointEffector2D*> effectors_;
    std::vector<Rigidbody2D*> nestedBodies_; // scratch: bodies under other bodies
    uint32_t serialCounter_ = 0;
    uint64_t stepCount_ = 0;
    bool dirty_ = false;
    bool flushing_ = false;

    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class PointEffector2D;
    friend class PhysicsBehaviour;
    friend class ContactReporter;
    friend class PointerPicking;
};

} // namespace engine

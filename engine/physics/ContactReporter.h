#pragma once
// Contact bookkeeping for the physics system. Box2D's begin and end events are gathered
// during the step; after it they are settled into touching collider pairs and delivered as
// enter, stay and exit callbacks, in the order of the pairs' creation serials. Pairs that stop
// and start again within one step (a shape rebuilt, a body type switched) carry on as stays.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collision2D.h"

class b2Contact;
class b2ContactListener;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Behaviour;
class GameObject;

class ContactReporter {
public:
    ContactReporter();
    ~ContactReporter();
    ContactReporter(const ContactReporter&) = delete;
    ContactReporter& operator=(const ContactReporter&) = delete;

    b2ContactListener* listener() const;

    // Around each step: settles what the step gathered and calls the behaviours.
    void beforeStep();
    void afterStep();
    // The colliders left the simulation: their pairs end now, with exit callbacks.
    void dropColliders(std::span<Collider2D* const> colliders);

    bool isTouching(const Collider2D& a, const Collider2D& b) const;
    // Calls fn with every collider in a touching trigger pair with `collider`, in pair order.
    void forEachTriggerPartner(const Collider2D& collider,
                               const std::function<void(Collider2D&)>& fn) const;
    size_t pairCount() const { return pairs_.size(); }

private:
    class Listener;
    struct Snapshot {
        Vec2 relativeVelocity;                                          // of b relative to a
        std::array<ContactPoint2D, Collision2D::kMaxContacts> points{}; // normals towards a
        int count = 0;
    };
    struct Raw {
        Collider2D* a; // lower serial
        Collider2D* b;
        b2Contact* contact;
        bool begin;
        bool trigger;
        Snapshot snapshot; // begin only
    };
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        Rigidbody2D* bodyA = nullptr;
        Rigidbody2D* bodyB = nullptr;
        uint64_t id = 0;
        bool trigger = false;
        int touching = 0;
        std::vector<b2Contact*> contacts;
        Snapshot enter;
        bool enterDelivered = false;
        bool isNew = false;
        bool inBatch = false;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        uint64_t key;
        uint64_t pairId;
        bool settled; // the pair is gone already (entered and left within one step)
        bool trigger;
        Collider2D* a;
        Collider2D* b;
        Rigidbody2D* bodyA;
        Rigidbody2D* bodyB;
        Snapshot snapshot;
    };

    void gather(b2Contact* contact, bool begin);
    void settle(std::vector<Raw>& raw, std::vector<Event>& out);
    void collectStays(std::vector<Event>& out);
    Event eventOf(Kind kind, uint64_t key, const Pair& pair, bool settled) const;
    void deliver(std::vector<Event>& events);
    void deliverSide(const Event& e, bool sideA);
    bool eventStillValid(const Event& e) const;
    static Snapshot snapshotOf(const Pair& pair);
    static void snapshotContact(b2Contact* contact, const Collider2D* a, Snapshot& out);
    static bool wantsStay(const Pair& pair);
    // Whether the collider's objects have behaviours to tell (checked once a step).
    bool hasReceivers(Collider2D& collider) const;

    std::unique_ptr<Listener> listener_;
    std::map<uint64_t, Pair> pairs_;
    std::vector<Raw> raw_;        // gathered since the last settle
    std::vector<Raw> rawScratch_; // swapped with raw_ while settling
    std::vector<Event> events_;   // the step's events while they are delivered
    std::vector<uint64_t> touched_;
    uint64_t nextPairId_ = 0;
    uint64_t generation_ = 1; // step counter for per-step caches
    bool delivering_ = false;
};

} // namespace engine

/*
 * Turns Box2D's begin and end notices into enter, stay and exit callbacks for pairs of colliders.
 * During a step, gather only queues raw notices; afterStep then settles them into pairs_, adds the
 * stays, sorts the events and calls the behaviours. A pair counts its touching fixture contacts,
 * so colliders made of several fixtures still give one enter and one exit. Callbacks may remove
 * colliders, so events carry their own data and are checked against pairs_ again before each
 * delivery. beforeStep has to run ahead of each step to renew the cached receiver checks.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// The smaller serial goes in the high half, so both argument orders give one key: serials 7 and 3
// give (3 << 32) | 7 either way. Keys are unique only while serials fit in 32 bits.
uint64_t keyOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = a.physicsSerial(), y = b.physicsSerial();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

// Box2D can report a static body as awake, so its type is tested too; otherwise a sleeping body on
// static ground would go on getting stays.
bool awake(const b2Body* b) {
    return b->GetType() != b2_staticBody && b->IsAwake();
}

bool contains(std::span<Collider2D* const> list, const Collider2D* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Changes when a component is added to or removed from the object.
uintptr_t componentsSignature(const GameObject& o) {
    // The type is mixed in with the address so that a new component of another type at a reused
    // address still changes the result. The multiplication makes the order count.
    uintptr_t s = o.components().size() + 1;
    for (auto& c : o.components())
        s = s * 1000003u ^
            (reinterpret_cast<uintptr_t>(c.get()) + reinterpret_cast<uintptr_t>(&typeid(*c)));
    return s;
}

// Whether a behaviour of the object (other than the physics components) may want contacts.
bool listens(const GameObject& o) {
    // Looks only at the kind of component, not at which callbacks it overrides, so true means that
    // it may listen.
    for (auto& c : o.components())
        if (dynamic_cast<Behaviour*>(c.get()) && !dynamic_cast<PhysicsBehaviour*>(c.get()))
            return true;
    return false;
}

// A null object is accepted: deliverSide passes null when the body sits on the collider's own
// object.
template <class F> void forEachReceiver(GameObject* o, F&& fn) {
    if (!o || !o->activeInHierarchy() || o->isDestroyPending())
        return;
    // The behaviours are the object's as the report starts (through its cached lookup): components
    // added by a callback wait for the next report.
    o->forEachComponent<Behaviour>([&](Behaviour* b) {
        // Tested just before each call, so a behaviour disabled by an earlier callback is skipped.
        if (b->isActiveAndEnabled())
            fn(*b);
    });
}

} // namespace

// Box2D keeps a plain pointer to its listener, and the listener refers back to its reporter, so
// the reporter must stay in place while the world uses it.
class ContactReporter::Listener : public b2ContactListener {
public:
    explicit Listener(ContactReporter& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override { owner_.gather(contact, true); }
    void EndContact(b2Contact* contact) override { owner_.gather(contact, false); }

private:
    ContactReporter& owner_;
};

ContactReporter::ContactReporter() : listener_(std::make_unique<Listener>(*this)) {}
// Defined after Listener because a unique_ptr can only destroy a complete type.
ContactReporter::~ContactReporter() = default;

b2ContactListener* ContactReporter::listener() const {
    return listener_.get();
}

// ---------------------------------------------------------------- gathering (inside Box2D)

void ContactReporter::gather(b2Contact* contact, bool begin) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b)
        return;
    // Same order as keyOf, so a pair's a and b stay the same whichever way Box2D lists the
    // fixtures. From here on, a need not belong to fixture A.
    if (b->physicsSerial() < a->physicsSerial())
        std::swap(a, b);
    Raw raw{a,
            b,
            contact,
            begin,
            contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(),
            {}};
    // At first contact the bodies still have the velocities they met with.
    if (begin && !raw.trigger && (hasReceivers(*a) || hasReceivers(*b)))
        snapshotContact(contact, a, raw.snapshot);
    // Only queued, because Box2D's world is locked during these calls and user code could try to
    // change it.
    raw_.push_back(raw);
}

void ContactReporter::snapshotContact(b2Contact* contact, const Collider2D* a, Snapshot& out) {
    // Sensor contacts have no manifold points, and without points there is no place to measure a
    // velocity.
    int n = contact->GetManifold()->pointCount;
    if (n <= 0)
        return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's fixture order may be the reverse of the pair's, so bodies and normal are both turned
    // to the pair's view.
    bool aFirst = colliderOf(contact->GetFixtureA()) == a;
    b2Body* bodyA = (aFirst ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* bodyB = (aFirst ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    Vec2 towardsA = aFirst ? -fromB2(wm.normal) : fromB2(wm.normal); // Box2D's runs A to B
    // With several contacts in one snapshot, the velocity comes from the first that has points;
    // later ones only add points until kMaxContacts is reached.
    bool first = out.count == 0;
    b2Vec2 mean(0, 0);
    for (int i = 0; i < n; ++i) {
        mean += wm.points[i];
        if (out.count < Collision2D::kMaxContacts)
            out.points[size_t(out.count++)] = {fromB2(wm.points[i]), towardsA, wm.separations[i]};
    }
    if (first) {
        mean *= 1.0f / static_cast<float>(n);
        // Measured at the average contact point, so the spin of the bodies counts as well as their
        // linear motion.
        out.relativeVelocity = fromB2(bodyB->GetLinearVelocityFromWorldPoint(mean) -
                                      bodyA->GetLinearVelocityFromWorldPoint(mean));
    }
}

// The stored contact pointers can be followed here because settle removes each one when its end
// notice arrives.
ContactReporter::Snapshot ContactReporter::snapshotOf(const Pair& pair) {
    Snapshot s;
    for (b2Contact* c : pair.contacts)
        if (c->IsTouching())
            snapshotContact(c, pair.a, s);
    return s;
}

// ---------------------------------------------------------------- settling

ContactReporter::Event ContactReporter::eventOf(Kind kind, uint64_t key, const Pair& p,
                                                bool settled) const {
    // The pair is copied by value, since its entry may be erased before the event is delivered.
    Event e{kind, key, p.id, settled, p.trigger, p.a, p.b, p.bodyA, p.bodyB, {}};
    if (kind == Kind::Enter) {
        // Taken when contact began, before the solver changed the velocities.
        e.snapshot = p.enter;
    } else if (kind == Kind::Exit) {
        // The contact is over, so there is no point to measure at: the bodies' centre velocities
        // are used, with zero for a static side.
        auto v = [](const Rigidbody2D* rb) {
            return rb && rb->body_ ? fromB2(rb->body_->GetLinearVelocity()) : Vec2{};
        };
        e.snapshot.relativeVelocity = v(p.bodyB) - v(p.bodyA);
    }
    return e;
}

// Applies the notices in order, then compares each changed pair with its earlier state. If one
// fixture contact ends and another begins in the same step, touching goes 1, 0, 1 and no event
// results.
void ContactReporter::settle(std::vector<Raw>& raw, std::vector<Event>& out) {
    touched_.clear();
    for (const Raw& r : raw) {
        uint64_t key = keyOf(*r.a, *r.b);
        Pair* p = nullptr;
        if (r.begin) {
            auto [it, inserted] = pairs_.try_emplace(key);
            p = &it->second;
            // If the old contact was itself new in this batch, nobody has heard of it, so it is
            // replaced without an exit.
            if (!inserted && p->touching == 0 && p->trigger != r.trigger) {
                // Left as one kind and came back as the other: a different contact.
                if (!p->isNew)
                    out.push_back(eventOf(Kind::Exit, key, *p, true));
                inserted = true;
            }
            if (inserted) {
                *p = Pair{};
                p->a = r.a;
                p->b = r.b;
                // A fresh id makes events of an earlier contact with the same key fail
                // eventStillValid.
                p->id = ++nextPairId_;
                p->trigger = r.trigger;
                p->isNew = true;
                p->enter = r.snapshot;
            }
            // Remembered in the pair so that the exit can still name the bodies after a collider
            // has been detached.
            p->bodyA = r.a->attachedBody_;
            p->bodyB = r.b->attachedBody_;
            ++p->touching;
            p->contacts.push_back(r.contact);
        } else {
            auto it = pairs_.find(key);
            // The pair may already have been removed by dropColliders, which sent its exit.
            if (it == pairs_.end())
                continue;
            p = &it->second;
            if (auto c = std::find(p->contacts.begin(), p->contacts.end(), r.contact);
                c != p->contacts.end())
                p->contacts.erase(c);
            p->touching = std::max(0, p->touching - 1);
        }
        if (!p->inBatch) {
            p->inBatch = true;
            touched_.push_back(key);
        }
    }
    for (uint64_t key : touched_) {
        // The reset above also clears inBatch, so a key can be listed twice. The second visit
        // finds the pair erased or no longer new, and adds nothing.
        auto it = pairs_.find(key);
        if (it == pairs_.end())
            continue;
        Pair& p = it->second;
        p.inBatch = false;
        if (p.touching == 0) {
            // Both events are marked settled because the pair is erased right here and could not
            // be looked up at delivery.
            if (p.isNew) // met and parted within one step
                out.push_back(eventOf(Kind::Enter, key, p, true));
            out.push_back(eventOf(Kind::Exit, key, p, true));
            pairs_.erase(it);
        } else if (p.isNew) {
            out.push_back(eventOf(Kind::Enter, key, p, false));
            p.isNew = false;
        }
    }
}

bool ContactReporter::wantsStay(const Pair& p) {
    // Stays are not reported while every body in the pair sleeps.
    for (b2Contact* c : p.contacts)
        if (awake(c->GetFixtureA()->GetBody()) || awake(c->GetFixtureB()->GetBody()))
            return true;
    return false;
}

// Two caches keep this cheap: the generation limits the check to once per step for each collider,
// and the signature repeats the casts only when the components have changed. A behaviour added
// after the check is noticed in the next step.
bool ContactReporter::hasReceivers(Collider2D& c) const {
    if (c.receiversCheckedAt_ == generation_)
        return c.hasReceivers_;
    c.receiversCheckedAt_ = generation_;
    const GameObject& own = c.gameObject();
    const Rigidbody2D* body = c.attachedBody_;
    // Left null when the body is on the collider's own object, so that object is not counted
    // twice.
    const GameObject* bodyObject =
        body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
    uintptr_t sig = componentsSignature(own);
    if (bodyObject)
        sig = sig * 31u + componentsSignature(*bodyObject);
    if (sig != c.receiverSignature_) {
        c.receiverSignature_ = sig;
        c.hasReceivers_ = listens(own) || (bodyObject && listens(*bodyObject));
    }
    return c.hasReceivers_;
}

void ContactReporter::collectStays(std::vector<Event>& out) {
    for (auto& [key, p] : pairs_) {
        // The flag is set by deliver, so a pair's first stay comes one step after its enter.
        if (!p.enterDelivered)
            continue; // entered in this step: the enter is pending
        if ((!hasReceivers(*p.a) && !hasReceivers(*p.b)) || !wantsStay(p))
            continue;
        Event e = eventOf(Kind::Stay, key, p, false);
        // Trigger callbacks receive only the other collider, so no contact points are collected
        // for them.
        if (!p.trigger)
            e.snapshot = snapshotOf(p);
        out.push_back(e);
    }
}

void ContactReporter::beforeStep() {
    ++generation_;
}

void ContactReporter::afterStep() {
    rawScratch_.clear();
    // Leaves raw_ empty before any callback runs, so notices caused by callbacks wait for the next
    // settle.
    std::swap(raw_, rawScratch_);
    events_.clear();
    settle(rawScratch_, events_);
    collectStays(events_);
    // Sorting by key makes the order independent of how pairs_ is arranged; being stable, it keeps
    // an enter ahead of the exit of the same pair.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& x, const Event& y) { return x.key < y.key; });
    deliver(events_);
}

// Ends all pairs of these colliders at once, outside the usual step. A pair whose enter was never
// delivered disappears without an exit.
void ContactReporter::dropColliders(std::span<Collider2D* const> colliders) {
    if (colliders.empty())
        return;
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (contains(colliders, it->second.a) || contains(colliders, it->second.b)) {
            if (it->second.enterDelivered)
                exits.push_back(eventOf(Kind::Exit, it->first, it->second, true));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Their ends gathered since the last step (or just now, by Box2D) are settled here.
    raw_.erase(std::remove_if(raw_.begin(), raw_.end(),
                              [&](const Raw& r) {
                                  return contains(colliders, r.a) || contains(colliders, r.b);
                              }),
               raw_.end());
    // Comes last: callbacks may re-enter this class, and by now pairs_ and raw_ no longer mention
    // the colliders.
    deliver(exits);
}

// ---------------------------------------------------------------- delivery

bool ContactReporter::eventStillValid(const Event& e) const {
    // These events no longer need a live pair. An unsettled enter or a stay is dropped once its
    // pair is gone or has been replaced under a new id.
    if (e.kind == Kind::Exit || e.settled)
        return true;
    auto it = pairs_.find(e.key);
    return it != pairs_.end() && it->second.id == e.pairId;
}

void ContactReporter::deliver(std::vector<Event>& events) {
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        if (!eventStillValid(e))
            continue;
        // Set before the callbacks run, so that if one of them removes a collider, dropColliders
        // knows an exit is owed.
        if (e.kind == Kind::Enter && !e.settled)
            pairs_.find(e.key)->second.enterDelivered = true;
        deliverSide(e, true);
        if (eventStillValid(e)) // the first side's callback may have ended the pair
            deliverSide(e, false);
    }
}

void ContactReporter::deliverSide(const Event& e, bool sideA) {
    Collider2D* self = sideA ? e.a : e.b;
    Collider2D* other = sideA ? e.b : e.a;
    Rigidbody2D* selfBody = sideA ? e.bodyA : e.bodyB;
    GameObject* own = &self->gameObject();
    GameObject* bodyObject =
        selfBody && &selfBody->gameObject() != own ? &selfBody->gameObject() : nullptr;
    if (e.trigger) {
        auto call = [&](Behaviour& b) {
            switch (e.kind) {
            case Kind::Enter:
                b.onTriggerEnter(*other);
                break;
            case Kind::Stay:
                b.onTriggerStay(*other);
                break;
            case Kind::Exit:
                b.onTriggerExit(*other);
                break;
            }
        };
        // The collider's own object hears first, then the body's object if it is a different one.
        forEachReceiver(own, call);
        forEachReceiver(bodyObject, call);
        return;
    }
    Collision2D c;
    c.collider = self;
    c.rigidbody = selfBody;
    c.other = other;
    c.otherBody = sideA ? e.bodyB : e.bodyA;
    c.otherObject = &other->gameObject();
    // Snapshots are stored from side a's view, so side b gets velocity and normals reversed: (3,
    // 0) for a becomes (-3, 0) for b. Points and separation are the same for both.
    float sign = sideA ? 1.0f : -1.0f;
    c.relativeVelocity = e.snapshot.relativeVelocity * sign;
    c.contactCount = e.snapshot.count;
    for (int i = 0; i < e.snapshot.count; ++i) {
        const ContactPoint2D& p = e.snapshot.points[size_t(i)];
        c.contacts[size_t(i)] = {p.point, p.normal * sign, p.separation};
    }
    auto call = [&](Behaviour& b) {
        switch (e.kind) {
        case Kind::Enter:
            b.onCollisionEnter(c);
            break;
        case Kind::Stay:
            b.onCollisionStay(c);
            break;
        case Kind::Exit:
            b.onCollisionExit(c);
            break;
        }
    };
    forEachReceiver(own, call);
    forEachReceiver(bodyObject, call);
}

// ---------------------------------------------------------------- lookups

bool ContactReporter::isTouching(const Collider2D& a, const Collider2D& b) const {
    // Reads the settled pairs, so a contact begun during a step shows up only once afterStep has
    // settled it.
    auto it = pairs_.find(keyOf(a, b));
    return it != pairs_.end() && it->second.touching > 0;
}

void ContactReporter::forEachTriggerPartner(const Collider2D& collider,
                                            const std::function<void(Collider2D&)>& fn) const {
    // Visits every pair, and calls fn in the middle of the walk, so fn must not remove colliders:
    // erasing the current pair would break the loop.
    for (auto& [key, p] : pairs_) {
        if (!p.trigger || p.touching == 0)
            continue;
        if (p.a == &collider)
            fn(*p.b);
        else if (p.b == &collider)
            fn(*p.a);
    }
}

} // namespace engine

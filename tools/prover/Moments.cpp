/*
 * Finds the moments at which a player might want to act, by comparing the level from one frame to
 * the next. Snapshot::take copies what the rules need, each rule compares the snapshot before with
 * the one now, and MomentWatcher keeps the last snapshot and reports the first rule that fires.
 * Call restart before the first observe and then observe once a frame, since gaps and crossings
 * are measured from call to call.
 */
#include "tools/prover/Moments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/BubbleMoves.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassDestroyObjects.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassRopeObject.h"
#include "tools/prover/BubbleMoments.h"
#include "tools/prover/LooseSpikes.h"
#include "tools/prover/PlatformMoments.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

constexpr int kMinGap = 10;          // frames between two moments at least
constexpr float kSwingSpeed = 0.4f;  // a far point counts when the body moved at least this fast
constexpr float kRestSpeed = 0.05f;  // slower than this is at rest ...
constexpr float kMovingSpeed = 0.5f; // ... after moving faster than this
constexpr float kReachInside = 0.3f; // an anchor is "in reach" this far inside the reach edge

// Gives null for a body that was not in the other snapshot; the rules skip such a body, as there
// is nothing to compare it with.
const Snapshot::Body* find(const Snapshot& s, const void* id) {
    for (const auto& b : s.bodies)
        if (b.id == id)
            return &b;
    return nullptr;
}

// A swing's far point: the horizontal speed changes sign.
class FarPoint : public MomentRule {
public:
    const char* name() const override { return "far point"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override {
        for (const auto& b : now.bodies)
            if (const auto* p = find(before, b.id))
                if (p->velocity.x * b.velocity.x < 0 &&
                    std::max(p->velocity.magnitude(), b.velocity.magnitude()) > kSwingSpeed)
                    return true;
        return false;
    }
};

// A movable body passes under (or over) an anchor.
class PassesAnchor : public MomentRule {
public:
    const char* name() const override { return "passes an anchor"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override {
        for (const auto& b : now.bodies) {
            const auto* p = find(before, b.id);
            if (!p)
                continue;
            for (const auto& a : now.anchors) {
                if (a.id == b.id || a.movable)
                    continue;
                // Only x is compared, so height and distance do not matter. With an anchor at x =
                // 2, a body going from 1.9 to 2.05 gives -0.1 * 0.05, which is negative, and the
                // rule fires.
                if ((p->position.x - a.position.x) * (b.position.x - a.position.x) < 0)
                    return true;
            }
        }
        return false;
    }
};

// A body that was moving comes to rest.
class ComesToRest : public MomentRule {
public:
    const char* name() const override { return "comes to rest"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override {
        for (const auto& b : now.bodies)
            if (const auto* p = find(before, b.id))
                if (b.velocity.magnitude() < kRestSpeed && p->velocity.magnitude() >= kRestSpeed &&
                    now.peakSpeed > kMovingSpeed)
                    return true;
        return false;
    }
};

// The breakables that were sliding or falling have all stopped (an ice block has found its place).
class BlockComesToRest : public MomentRule {
public:
    const char* name() const override { return "a block comes to rest"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override {
        // blockSpeed is that of the fastest block, so it falls below the limit only when the last
        // one has slowed down.
        return now.blockSpeed < kRestSpeed && before.blockSpeed >= kRestSpeed &&
               now.blockPeak > kMovingSpeed;
    }
};

// A breakable is gone (shattered, burnt down, blown up): what it held or hid is free.
class BlockBreaks : public MomentRule {
public:
    const char* name() const override { return "a block is gone"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override {
        // Only the totals are compared, so a breakable that is switched off counts as gone too.
        return now.blocks < before.blocks;
    }
};

// An anchor comes into reach of a movable anchor.
class EntersReach : public MomentRule {
public:
    const char* name() const override { return "comes into reach"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override {
        // The margin makes the rule fire a little late, when the anchor is well within reach. If
        // the radius were 3, r would be 2.7, and a distance going from 2.8 to 2.6 would fire.
        const float r = ClassDyrka::RadiusDyrka - kReachInside;
        for (const auto& b : now.bodies) {
            if (!b.anchor)
                continue;
            const auto* p = find(before, b.id);
            if (!p)
                continue;
            for (const auto& a : now.anchors) {
                if (a.id == b.id)
                    continue;
                // Both distances use the anchor's present place, so only the body's own movement
                // can bring it into reach.
                const bool wasIn = engine::Vec2::distance(p->position, a.position) < r;
                const bool isIn = engine::Vec2::distance(b.position, a.position) < r;
                if (isIn && !wasIn)
                    return true;
            }
        }
        return false;
    }
};

} // namespace

// Reads the objects from their classes' static lists. The addresses kept as ids serve to match a
// body between two snapshots; the rules here only compare them.
Snapshot Snapshot::take(ProverWorld&) {
    Snapshot s;
    for (ClassRopeObject* a : ClassRopeObject::ArrRopeObjects.items()) {
        if (a->isNoForRope || !a->gameObject().activeInHierarchy())
            continue;
        const auto* body = a->gameObject().getComponent<engine::Rigidbody2D>();
        const bool movable = body && body->bodyType() == engine::RigidbodyType2D::Dynamic;
        // A movable anchor goes into both lists under the same id, which lets the rules avoid
        // comparing it with itself.
        s.anchors.push_back({a, a->getPosForDyrka(), movable});
        if (movable)
            s.bodies.push_back({a, a->getPosForDyrka(), body->velocity(), true});
    }
    for (ClassAcorn* acorn : ClassAcorn::ArrAcorns.items()) {
        if (!acorn->isPhysic || acorn->isFlying || !acorn->gameObject().activeInHierarchy())
            continue;
        if (const auto* body = acorn->gameObject().getComponent<engine::Rigidbody2D>())
            s.bodies.push_back({acorn,
                                {acorn->transform().position().x, acorn->transform().position().y},
                                body->velocity(),
                                false});
    }
    s.bubbles = bubbleTapMoves();
    s.platforms = runningPlatforms();
    for (ClassDynamicObjects* o : ClassDynamicObjects::ArrDynamicObjClass.items()) {
        if (!o->gameObject().activeInHierarchy())
            continue;
        const auto* body = o->gameObject().getComponent<engine::Rigidbody2D>();
        if (auto* d = dynamic_cast<ClassDestroyObjects*>(o)) {
            // Loose spikes add to the speed only, not to the count, so losing one does not fire "a
            // block is gone".
            ++s.blocks;
            s.fireLeft += d->timeInFire2;
        } else if (!isLooseSpikes(o->gameObject())) {
            continue; // loose spikes are watched like the breakables: their fall is a moment
        }
        if (body)
            s.blockSpeed = std::max(s.blockSpeed, body->velocity().magnitude());
    }
    return s;
}

// The order is a priority: when several rules fire on one frame, the first in this list names the
// moment.
MomentWatcher::MomentWatcher() {
    rules_.push_back(std::make_unique<FarPoint>());
    rules_.push_back(std::make_unique<PassesAnchor>());
    rules_.push_back(std::make_unique<ComesToRest>());
    rules_.push_back(std::make_unique<EntersReach>());
    rules_.push_back(std::make_unique<PassesBubble>());
    rules_.push_back(std::make_unique<BlockBreaks>());
    rules_.push_back(std::make_unique<PlatformComesUnder>());
    rules_.push_back(std::make_unique<PlatformTurns>());
    rules_.push_back(std::make_unique<BlockComesToRest>());
}

void MomentWatcher::restart(ProverWorld& world) {
    last_ = Snapshot::take(world);
    // Makes the next observe report "now" whatever the rules say, so the caller gets a moment at
    // once.
    first_ = true;
    sinceLast_ = 0;
}

const char* MomentWatcher::observe(ProverWorld& world) {
    Snapshot now = Snapshot::take(world);
    const char* fired = nullptr;
    if (first_) {
        fired = "now";
        first_ = false;
    } else {
        // A fresh snapshot knows only its own frame, so the peaks are carried over from the last
        // one before the rules read them.
        now.peakSpeed = last_.peakSpeed;
        for (const auto& b : now.bodies)
            now.peakSpeed = std::max(now.peakSpeed, b.velocity.magnitude());
        now.blockPeak = std::max(last_.blockPeak, now.blockSpeed);
        for (auto& r : rules_)
            if (!fired && sinceLast_ >= kMinGap && r->fires(last_, now))
                fired = r->name();
        if (fired) {
            // Start the peaks again, so that the next coming to rest needs a new movement faster
            // than kMovingSpeed.
            now.peakSpeed = 0;
            now.blockPeak = 0;
        }
    }
    ++sinceLast_;
    if (fired)
        sinceLast_ = 0;
    last_ = std::move(now);
    return fired;
}

} // namespace prover

/*
 * Collects the self-moving platforms for a snapshot and decides from two snapshots whether one of
 * them has just made a moment. Each entry carries the platform's address as its id, and both rules
 * use it to pair a platform now with itself before. A platform with no earlier entry is skipped,
 * since there is nothing to compare it with.
 */
#include "tools/prover/PlatformMoments.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/gadgets/ClassAutoMovePlatform.h"

namespace prover {

namespace {

constexpr float kTurnSpeed = 0.2f;  // a turn counts when the platform ran at least this fast
constexpr float kStopSpeed = 0.05f; // and then stopped (at its rail's end) or ran back

const Snapshot::Platform* find(const Snapshot& s, const void* id) {
    for (const auto& p : s.platforms)
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace

std::vector<Snapshot::Platform> runningPlatforms() {
    std::vector<Snapshot::Platform> out;
    for (ClassDynamicObjects* o : ClassDynamicObjects::ArrDynamicObjClass.items()) {
        auto* p = dynamic_cast<ClassAutoMovePlatform*>(o);
        if (!p || !p->gameObject().activeInHierarchy())
            continue;
        const auto* body = p->gameObject().getComponent<engine::Rigidbody2D>();
        const auto* box = p->gameObject().getComponent<engine::BoxCollider2D>();
        if (!body || !box)
            continue;
        // The scale may be negative on a mirrored platform, so its sign is dropped: a box 2 wide
        // at scale -1.5 gives 1.5.
        const float halfWidth = 0.5f * box->size().x * std::fabs(p->transform().lossyScale().x);
        out.push_back({p, body->position(), body->velocity(), halfWidth, p->isVerticalCours});
    }
    return out;
}

bool PlatformComesUnder::fires(const Snapshot& before, const Snapshot& now) const {
    for (const auto& p : now.platforms) {
        const Snapshot::Platform* q = find(before, p.id);
        if (!q)
            continue;
        // Both platform positions are held against the target's present place, so only the
        // platform's travel counts. With a half width of 1, going from x 0 to 0.2 fires for a
        // bubble at 1.1 (1.1 away before, 0.9 now).
        auto comesUnder = [&](engine::Vec2 at) {
            return at.y > p.position.y && std::fabs(at.x - p.position.x) < p.halfWidth &&
                   std::fabs(at.x - q->position.x) >= q->halfWidth;
        };
        for (const auto& b : now.bodies)
            if (b.anchor && comesUnder(b.position))
                return true;
        for (engine::Vec2 bubble : now.bubbles)
            if (comesUnder(bubble))
                return true;
    }
    return false;
}

bool PlatformTurns::fires(const Snapshot& before, const Snapshot& now) const {
    for (const auto& p : now.platforms) {
        const Snapshot::Platform* q = find(before, p.id);
        if (!q)
            continue;
        const float was = p.vertical ? q->velocity.y : q->velocity.x;
        const float is = p.vertical ? p.velocity.y : p.velocity.x;
        // Asking for speed before keeps a platform that sets off from rest from counting: 0 to 0.5
        // is no turn, 0.5 to 0 or to -0.5 is.
        if (std::fabs(was) > kTurnSpeed && (was * is < 0 || std::fabs(is) < kStopSpeed))
            return true;
    }
    return false;
}

} // namespace prover

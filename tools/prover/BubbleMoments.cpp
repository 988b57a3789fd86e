/*
 * Compares a movable anchor's x in two snapshots with the x of each bubble in the later one, and
 * fires when the two differences have opposite signs.
 */
#include "tools/prover/BubbleMoments.h"

namespace prover {

bool PassesBubble::fires(const Snapshot& before, const Snapshot& now) const {
    for (const auto& b : now.bodies) {
        if (!b.anchor)
            continue;
        const Snapshot::Body* p = nullptr;
        for (const auto& q : before.bodies)
            if (q.id == b.id)
                p = &q;
        if (!p)
            continue;
        for (const auto& bubble : now.bubbles)
            if ((p->position.x - bubble.x) * (b.position.x - bubble.x) < 0)
                return true;
    }
    return false;
}

} // namespace prover

/*
 * Turns each active, unburst bubble with an enabled trigger into a move that presses on it and
 * lets go at the same point. propose() builds the moves; the caller drives a chosen one with steps
 * 0, 1, 2 and so on until drive() returns false, then asks tookEffect() about that same bubble.
 * PassesBubble stands apart from the taps and only compares positions in two snapshots.
 */
#include "tools/prover/BubbleTapMoves.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "objects/ClassPuzyr.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

using Type = engine::ReplayEvent::Type;

constexpr int kHoldFrames = 2; // a tap: down, up two frames later

class TapBubble : public Move {
public:
    TapBubble(ClassPuzyr& bubble) : bubble_(&bubble) {
        label_ = "tap " + bubble.gameObject().name();
    }
    std::string label() const override { return label_; }

    bool drive(ProverWorld& world, int step) override {
        if (step > kHoldFrames)
            return false;
        // The point is read at the press, not when the move was proposed, since the bubble may
        // have moved or gone in between. Step 2 reuses the stored point.
        if (step == 0) {
            ClassPuzyr* bubble = bubble_.get();
            if (!bubble || !bubble->mouseReactTrigger.get())
                return false;
            at_ = bubble->mouseReactTrigger->worldCenter();
            world.pointer(Type::Down, at_);
        } else if (step == kHoldFrames) {
            world.pointer(Type::Up, at_);
        }
        return true;
    }

    // A bubble that no longer exists counts as burst.
    bool tookEffect(ProverWorld&) override {
        const ClassPuzyr* bubble = bubble_.get();
        return !bubble || bubble->hasBurst();
    }

private:
    engine::Ref<ClassPuzyr> bubble_;
    std::string label_;
    engine::Vec2 at_;
};

} // namespace

void TapBubbleKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    for (ClassDynamicObjects* o : ClassDynamicObjects::ArrDynamicObjClass.items()) {
        auto* bubble = dynamic_cast<ClassPuzyr*>(o);
        if (!bubble || bubble->hasBurst() || !bubble->gameObject().activeInHierarchy())
            continue;
        const engine::CircleCollider2D* area = bubble->mouseReactTrigger.get();
        if (!area || !area->enabled())
            continue;
        out.push_back(std::make_unique<TapBubble>(*bubble));
    }
}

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
        // With a bubble at x 2, a body going from 1.5 to 2.25 gives -0.5 * 0.25, below zero, so it
        // crossed.
        for (const auto& bubble : now.bubbles)
            if ((p->position.x - bubble.x) * (b.position.x - bubble.x) < 0)
                return true;
    }
    return false;
}

} // namespace prover

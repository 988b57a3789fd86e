/*
 * Proposes the tying and cutting of ropes and plays each as a pointer gesture. The propose methods
 * read the game's own lists of anchors and ropes as they stand and append a move for each pair or
 * rope that passes their filters. A move's drive is called with `step` counting up from 0 and puts
 * in one event a step: a press, a run of moves, then a release. tookEffect looks at the ropes
 * afterwards, which tells a gesture that worked from one the game ignored.
 */
#include "tools/prover/RopeMoves.h"

#include <algorithm>

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/ClassLevelController.h"
#include "objects/ClassPiggy.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"
#include "tools/prover/GadgetMoves.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

using Type = engine::ReplayEvent::Type;

constexpr int kDragFrames = 12;       // a drag lasts 0.2 s, as quick as a player's
constexpr float kReachMargin = 0.15f; // a target this close to the reach edge is not proposed
constexpr int kSwipeFrames = 8;
constexpr float kSwipeHalf = 0.7f; // a cut swipe runs this far either side of the rope

// Goes by the body's type at this moment; an anchor without a body counts as fixed.
bool movable(const ClassRopeObject& a) {
    const auto* b = a.gameObject().getComponent<engine::Rigidbody2D>();
    return b && b->bodyType() == engine::RigidbodyType2D::Dynamic;
}

bool usable(const ClassRopeObject& a) {
    return !a.isNoForRope && a.gameObject().activeInHierarchy() && a.isLive;
}

// A live rope between the two, finished or still pulling: a second one adds nothing.
bool tied(const ClassRopeObject& a, const ClassRopeObject& b) {
    // A rope with no second end yet ties nothing. The ends are compared both ways round, since
    // either anchor may be the rope's first.
    for (ClassRope* rope : ClassRope::ArrRopes.items()) {
        if (!rope->isLive || !rope->secondObject)
            continue;
        const ClassRopeObject* f = rope->firstObject.get();
        const ClassRopeObject* s = rope->secondObject.get();
        if ((f == &a && s == &b) || (f == &b && s == &a))
            return true;
    }
    return false;
}

class TieRope : public Move {
public:
    TieRope(ClassRopeObject& from, ClassRopeObject& to) : from_(&from), to_(&to) {
        label_ = "rope " + from.gameObject().name() + " -> " + to.gameObject().name();
    }
    std::string label() const override { return label_; }

    bool drive(ProverWorld& world, int step) override {
        ClassRopeObject* from = from_.get();
        ClassRopeObject* to = to_.get();
        // Steps 0 to 13 are the press, twelve moves and the release; step 14 ends the move.
        if (!from || !to || step > kDragFrames + 1)
            return false;
        // Read anew at each step, so the drag follows anchors that move while it runs. At step 6
        // the pointer is halfway between where the two are in that frame.
        const engine::Vec2 a = from->getPosForRope();
        const engine::Vec2 b = to->getPosForRope();
        if (step == 0) {
            world.pointer(Type::Down, a);
        } else if (step <= kDragFrames) {
            const float t = static_cast<float>(step) / kDragFrames;
            world.pointer(Type::Move, a + (b - a) * t);
        } else {
            world.pointer(Type::Up, b);
        }
        return true;
    }

    bool tookEffect(ProverWorld&) override {
        for (ClassRope* rope : ClassRope::ArrRopes.items()) {
            if (!rope->isLive || !rope->secondObject)
                continue;
            const ClassRopeObject* f = rope->firstObject.get();
            const ClassRopeObject* s = rope->secondObject.get();
            if ((f == from_.get() && s == to_.get()) || (f == to_.get() && s == from_.get()))
                return true;
        }
        return false;
    }

private:
    engine::Ref<ClassRopeObject> from_, to_;
    std::string label_;
};

} // namespace

bool pressTakenByGadget(engine::Vec2 p) {
    for (ClassMouseSelectedObjects* o :
         ClassMouseSelectedObjects::ArrMouseSelectedObjects.items()) {
        if (!o->gameObject().activeInHierarchy() || o->isNoForeSelect)
            continue;
        // An object that reacts only in its areas is judged by them alone: a point on its collider
        // but outside them does not take the press. With the flag set and no areas listed, the
        // colliders decide.
        if (o->isMouseReactOnlyArea && !o->arrAreasMouseReact.empty()) {
            if (o->isInReactArea(p))
                return true;
            continue;
        }
        for (const engine::Collider2D* c : o->gameObject().getComponents<engine::Collider2D>())
            if (c->isActiveAndEnabled() && c->overlapPoint(p))
                return true;
    }
    return false;
}

namespace {

class CutRope : public Move {
public:
    CutRope(ClassRope& rope, std::string label) : rope_(&rope), label_(std::move(label)) {}
    std::string label() const override { return label_; }

    bool drive(ProverWorld& world, int step) override {
        ClassRope* rope = rope_.get();
        if (step > kSwipeFrames + 1)
            return false;
        // The swipe is laid out once, from where the rope is at the press. Later steps keep to
        // that line and do not need the rope, which may be cut halfway while the release must
        // still come.
        if (step == 0) {
            if (!rope)
                return false;
            const engine::Vec2 s = rope->getStartPoint();
            const engine::Vec2 e = rope->getEndPoint();
            const engine::Vec2 mid = (s + e) * 0.5f;
            // The rope's direction turned by a right angle. For a rope from (0, 0) to (2, 0) that
            // is (0, 1), so the swipe runs from (1, 0.7) to (1, -0.7). A rope of no length has no
            // direction to turn and gets a level swipe.
            engine::Vec2 n{-(e - s).y, (e - s).x};
            n = n.magnitude() > 0 ? n.normalized() : engine::Vec2{1, 0};
            start_ = mid + n * kSwipeHalf;
            end_ = mid - n * kSwipeHalf;
            // A press on a gadget (a winch's crank beside its rope) would take it, not cut:
            // a player swipes from the other side.
            if (pressTakenByGadget(start_) && !pressTakenByGadget(end_))
                std::swap(start_, end_);
            world.pointer(Type::Down, start_);
        } else if (step <= kSwipeFrames) {
            const float t = static_cast<float>(step) / kSwipeFrames;
            world.pointer(Type::Move, start_ + (end_ - start_) * t);
        } else {
            world.pointer(Type::Up, end_);
        }
        return true;
    }

    // A rope that no longer exists counts as cut, as does one that is no longer live.
    bool tookEffect(ProverWorld&) override {
        const ClassRope* rope = rope_.get();
        return !rope || !rope->isLive;
    }

private:
    engine::Ref<ClassRope> rope_;
    std::string label_;
    engine::Vec2 start_, end_;
};

} // namespace

void TieRopeKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    std::vector<ClassRopeObject*> anchors;
    for (ClassRopeObject* a : ClassRopeObject::ArrRopeObjects.items())
        if (usable(*a))
            anchors.push_back(a);
    // The piggy first, then the other movable anchors, then the fixed ones: a drag starts on
    // the thing a player would pick up.
    auto rank = [](const ClassRopeObject* a) {
        return dynamic_cast<const ClassPiggy*>(a) ? 0 : movable(*a) ? 1 : 2;
    };
    // Stable, so anchors of equal rank keep their order in the game's list and the same state
    // gives the same moves in the same places.
    std::stable_sort(anchors.begin(), anchors.end(),
                     [&](auto* x, auto* y) { return rank(x) < rank(y); });
    // A pair is taken once, since a drag the other way would tie the same two; the sort has
    // already put the better starting end first.
    for (size_t i = 0; i < anchors.size(); ++i)
        for (size_t j = i + 1; j < anchors.size(); ++j) {
            ClassRopeObject& from = *anchors[i];
            ClassRopeObject& to = *anchors[j];
            if (!movable(from) && !movable(to))
                continue; // a rope between two fixed anchors moves nothing
            if (from.isJoinedWith(&to) || to.isJoinedWith(&from) || tied(from, to))
                continue;
            if (from.isNoJointRopeWithIsNo && to.isNoJointRopeWithIsNo)
                continue;
            // Were the radius 3, the limit would be 2.85, and a pair 2.9 apart would be left out.
            const float d = engine::Vec2::distance(from.getPosForDyrka(), to.getPosForDyrka());
            if (d >= ClassDyrka::RadiusDyrka - kReachMargin)
                continue;
            out.push_back(std::make_unique<TieRope>(from, to));
        }
}

void CutRopeKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    if (ClassLevelController::NumLevel <= ClassControlRopes::kLastLevelWithoutCutting)
        return;
    for (ClassRope* rope : ClassRope::ArrRopes.items()) {
        if (!rope->isLive || !rope->secondObject || !rope->firstObject)
            continue;
        out.push_back(
            std::make_unique<CutRope>(*rope, "cut " + rope->firstObject->gameObject().name() +
                                                 " - " + rope->secondObject->gameObject().name()));
    }
}

// A new kind added at the end leaves the places of the other kinds' moves as they were; put
// earlier, it would shift those after it.
std::vector<std::unique_ptr<MoveKind>> makeMoveKinds() {
    std::vector<std::unique_ptr<MoveKind>> kinds;
    kinds.push_back(std::make_unique<TieRopeKind>());
    kinds.push_back(std::make_unique<CutRopeKind>());
    kinds.push_back(std::make_unique<TapBubbleKind>());
    kinds.push_back(std::make_unique<GadgetKind>());
    return kinds;
}

} // namespace prover

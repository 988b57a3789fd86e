#include "tools/prover/GadgetMoves.h"

#include <cmath>
#include <cstdio>

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "objects/BubbleMoves.h"
#include "objects/gadgets/GadgetMoves.h"
#include "ropes/ClassRotateRope.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

using Type = engine::ReplayEvent::Type;

constexpr int kTapFrames = 3;       // down, held two frames, up: a quick tap
constexpr int kDragFrames = 12;     // a slide or a drag lasts 0.2 s
constexpr int kKnobHoldFrames = 40; // then a fan knob is held two thirds of a second
constexpr int kCircleFrames = 40;   // a full turn of a valve takes two thirds of a second
constexpr float kMoved = 0.01f;     // a part moved farther than this (units or degrees)

// Every part's pose in the gadget's whole prefab instance (from its topmost object), in tree
// order: what a move may change. The part that is pressed need not be the part that moves (a
// jump platform's base is pressed, its platform, a sibling, jumps). A winch's crank ends a whole
// turn where it began, so its turning so far counts too.
std::vector<float> poseOf(const engine::GameObject* o) {
    std::vector<float> pose;
    if (!o)
        return pose;
    if (const auto* winch = o->getComponent<ClassRotateRope>())
        pose.push_back(winch->distanceGo);
    while (o->parent())
        o = o->parent();
    std::vector<const engine::Transform*> todo{&o->transform()};
    while (!todo.empty()) {
        const engine::Transform* t = todo.back();
        todo.pop_back();
        const engine::Vec3 p = t->position();
        pose.insert(pose.end(), {p.x, p.y, t->rotation()});
        for (int i = 0; i < t->childCount(); ++i)
            todo.push_back(t->child(i));
    }
    return pose;
}

class TapBubble : public Move {
public:
    TapBubble(engine::Vec2 at, size_t bubblesBefore) : at_(at), before_(bubblesBefore) {
        char text[64];
        std::snprintf(text, sizeof text, "tap bubble at (%.1f, %.1f)", at.x, at.y);
        label_ = text;
    }
    std::string label() const override { return label_; }

    bool drive(ProverWorld& world, int step) override {
        if (step > kTapFrames)
            return false;
        if (step == 0)
            world.pointer(Type::Down, at_);
        else if (step == kTapFrames)
            world.pointer(Type::Up, at_);
        return true;
    }

    // A bubble burst: fewer bubbles can be tapped than before.
    bool tookEffect(ProverWorld&) override { return bubbleTapMoves().size() < before_; }

private:
    engine::Vec2 at_;
    size_t before_;
    std::string label_;
};

class UseGadget : public Move {
public:
    explicit UseGadget(GadgetMove move) : move_(std::move(move)) {
        static const char* kVerb[] = {"slide", "drag", "tap", "circle"};
        char text[96];
        std::snprintf(text, sizeof text, "%s %s to (%.1f, %.1f)",
                      kVerb[static_cast<int>(move_.kind)], move_.object.c_str(), move_.to.x,
                      move_.to.y);
        label_ = move_.kind == GadgetMove::Kind::Tap || move_.kind == GadgetMove::Kind::Circle
                     ? std::string(kVerb[static_cast<int>(move_.kind)]) + " " + move_.object
                     : std::string(text);
        if (move_.kind == GadgetMove::Kind::Circle && move_.turns != 1) {
            std::snprintf(text, sizeof text, " %g turn%s %s", std::fabs(move_.turns),
                          std::fabs(move_.turns) == 1 ? "" : "s",
                          move_.turns > 0 ? "anticlockwise" : "clockwise");
            label_ += text;
        }
        // The gadget by its name, the nearest of that name to where the press goes (several
        // gadgets of a kind share their prefab's names).
        float best = 1e9f;
        for (ClassMouseSelectedObjects* o :
             ClassMouseSelectedObjects::ArrMouseSelectedObjects.items()) {
            if (o->gameObject().name() != move_.object)
                continue;
            const engine::Vec3 p = o->transform().position();
            const float d = engine::Vec2::distance({p.x, p.y}, move_.at);
            if (d < best) {
                best = d;
                gadget_ = &o->gameObject();
            }
        }
        before_ = poseOf(gadget_.get());
    }
    std::string label() const override { return label_; }

    bool drive(ProverWorld& world, int step) override {
        switch (move_.kind) {
        case GadgetMove::Kind::Tap:
            if (step > kTapFrames)
                return false;
            if (step == 0)
                world.pointer(Type::Down, move_.at);
            else if (step == kTapFrames)
                world.pointer(Type::Up, move_.at);
            return true;
        case GadgetMove::Kind::SlideKnob:
        case GadgetMove::Kind::DragPlatform: {
            // A fan blows only while its knob is held: the finger stays at the end a while.
            const int hold = move_.kind == GadgetMove::Kind::SlideKnob ? kKnobHoldFrames : 0;
            if (step > kDragFrames + hold + 1)
                return false;
            if (step == 0)
                world.pointer(Type::Down, move_.at);
            else if (step <= kDragFrames)
                world.pointer(Type::Move, move_.at + (move_.to - move_.at) *
                                                         (static_cast<float>(step) / kDragFrames));
            else if (step <= kDragFrames + hold)
                world.pointer(Type::Move, move_.to);
            else
                world.pointer(Type::Up, move_.to);
            return true;
        }
        case GadgetMove::Kind::Circle: {
            // Press on the gadget, go out to the circle, then round it (a turn a circle's time).
            const int frames =
                static_cast<int>(std::lround(std::fabs(move_.turns) * kCircleFrames));
            if (step > frames + 2)
                return false;
            if (step == 0) {
                world.pointer(Type::Down, move_.at);
                return true;
            }
            const float a = (move_.turns < 0 ? -6.2831853f : 6.2831853f) *
                            static_cast<float>(std::min(step - 1, frames)) / kCircleFrames;
            const engine::Vec2 p = move_.at + engine::Vec2{std::cos(a), std::sin(a)} * move_.radius;
            world.pointer(step <= frames + 1 ? Type::Move : Type::Up, p);
            return true;
        }
        }
        return false;
    }

    // Some part of the gadget moved or turned (or the gadget is gone).
    bool tookEffect(ProverWorld&) override {
        const std::vector<float> after = poseOf(gadget_.get());
        if (after.size() != before_.size())
            return true;
        for (size_t i = 0; i < after.size(); ++i)
            if (std::fabs(after[i] - before_[i]) > kMoved)
                return true;
        return false;
    }

private:
    GadgetMove move_;
    engine::Ref<engine::GameObject> gadget_;
    std::string label_;
    std::vector<float> before_;
};

} // namespace

void GadgetKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    for (GadgetMove& m : gadgetMoves())
        out.push_back(std::make_unique<UseGadget>(std::move(m)));
}

void TapBubbleKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    const std::vector<engine::Vec2> taps = bubbleTapMoves();
    for (engine::Vec2 at : taps)
        out.push_back(std::make_unique<TapBubble>(at, taps.size()));
}

} // namespace prover

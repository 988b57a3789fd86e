#include "tools/prover/GadgetMoves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "objects/BubbleMoves.h"
#include "objects/gadgets/GadgetMoves.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

using Type = engine::ReplayEvent::Type;

constexpr int kTapFrames = 3; // down, held two frames, up: a quick tap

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

constexpr int kSlideFrames = 15; // a quarter second from press to the far end
// A fan blows only while its knob is held: a slide keeps the finger at the far end this long.
constexpr int kHoldFrames = 40;
constexpr int kCircleFrames = 40; // one full turn in two thirds of a second

// One gadget move driven as a finger would: a tap, a slide from `at` to `to`, or a full circle
// of `radius` round `at` (`turn` +1 anticlockwise, -1 clockwise), then the finger lifts.
class OperateGadget : public Move {
public:
    OperateGadget(GadgetMove move, int turn) : move_(std::move(move)), turn_(turn) {
        char text[96];
        switch (move_.kind) {
        case GadgetMove::Kind::Tap:
            std::snprintf(text, sizeof text, "tap %s", move_.object.c_str());
            break;
        case GadgetMove::Kind::Circle:
            std::snprintf(text, sizeof text, "turn %s %s", move_.object.c_str(),
                          turn_ > 0 ? "anticlockwise" : "clockwise");
            break;
        default:
            std::snprintf(text, sizeof text, "slide %s to (%.1f, %.1f)", move_.object.c_str(),
                          move_.to.x, move_.to.y);
        }
        label_ = text;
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
        case GadgetMove::Kind::Circle: {
            if (step > kCircleFrames + 1)
                return false;
            const float a = 6.2831853f * static_cast<float>(std::min(step, kCircleFrames)) /
                            static_cast<float>(kCircleFrames) * static_cast<float>(turn_);
            const engine::Vec2 p{move_.at.x + move_.radius * std::cos(a),
                                 move_.at.y + move_.radius * std::sin(a)};
            world.pointer(step == 0 ? Type::Down : (step > kCircleFrames ? Type::Up : Type::Move),
                          p);
            return true;
        }
        default: {
            if (step > kSlideFrames + kHoldFrames + 1)
                return false;
            const float t =
                static_cast<float>(std::min(step, kSlideFrames)) / static_cast<float>(kSlideFrames);
            const engine::Vec2 p{move_.at.x + (move_.to.x - move_.at.x) * t,
                                 move_.at.y + (move_.to.y - move_.at.y) * t};
            world.pointer(step == 0 ? Type::Down
                                    : (step > kSlideFrames + kHoldFrames ? Type::Up : Type::Move),
                          p);
            return true;
        }
        }
    }

    // The gadgets keep no count of their presses; a press on one always counts as tried.
    bool tookEffect(ProverWorld&) override { return true; }

private:
    GadgetMove move_;
    int turn_;
    std::string label_;
};

} // namespace

void OperateGadgetKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    for (const GadgetMove& move : gadgetMoves()) {
        out.push_back(std::make_unique<OperateGadget>(move, 1));
        if (move.kind == GadgetMove::Kind::Circle)
            out.push_back(std::make_unique<OperateGadget>(move, -1));
    }
}

void TapBubbleKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    const std::vector<engine::Vec2> taps = bubbleTapMoves();
    for (engine::Vec2 at : taps)
        out.push_back(std::make_unique<TapBubble>(at, taps.size()));
}

} // namespace prover

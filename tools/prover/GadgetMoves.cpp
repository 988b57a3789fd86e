#include "tools/prover/GadgetMoves.h"

#include <cstdio>

#include "objects/BubbleMoves.h"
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

} // namespace

void TapBubbleKind::propose(ProverWorld&, std::vector<std::unique_ptr<Move>>& out) {
    const std::vector<engine::Vec2> taps = bubbleTapMoves();
    for (engine::Vec2 at : taps)
        out.push_back(std::make_unique<TapBubble>(at, taps.size()));
}

} // namespace prover

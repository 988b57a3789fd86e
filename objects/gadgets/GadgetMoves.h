#pragma once
// The moves a player (or the level prover) can make on the gadgets now, in start order: slide a
// fan's knob past its travel either way, drag a drag platform to either end of its rail, tap a
// jump platform that is at rest or a bolt, circle a valve or a winch that takes presses (a valve
// once either way; a winch one or three turns either way: out pays its rope out, in winds it).

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct GadgetMove {
    enum class Kind { SlideKnob, DragPlatform, Tap, Circle };
    Kind kind = Kind::Tap;
    std::string object; // the gadget's object name
    engine::Vec2 at;    // where the press goes, in world units
    engine::Vec2 to;    // slide and drag: where the pointer is taken
    float radius = 0;   // circle: the pointer's distance from `at`, which is the centre
    float turns = 1;    // circle: whole turns, anticlockwise when positive
};

std::vector<GadgetMove> gadgetMoves();

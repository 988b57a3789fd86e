#pragma once
// The taps a player (or the level prover) can make on bubbles now: the centre of every active
// bubble that has not burst and still takes presses, in start order.

#include <vector>

#include "engine/core/Math.h"

std::vector<engine::Vec2> bubbleTapMoves();

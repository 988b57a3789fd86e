#pragma once
// Point-by-point editing of a rock outline. An outline is closed as the level files hold it (the
// last point repeats the first); the edits keep it so: moving the first corner moves the closing
// point with it, deleting it re-closes on the next. Corners are numbered without the closing
// point. An outline under three corners, or whose edges cross, is reported by check().

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "level/RockOutlineCheck.h"

namespace editor::outline {

using Points = std::vector<engine::Vec2>;

bool isClosed(const Points& p);
// The corners without the closing point.
int cornerCount(const Points& p);
// Closes an open list of corners (appends the first); an already closed one stays.
Points closed(Points corners);

// Moves corner `i`.
void moveCorner(Points& p, int i, engine::Vec2 to);
// Inserts a corner after corner `i` (on the edge from i to i + 1).
void insertAfter(Points& p, int i, engine::Vec2 at);
// Deletes corner `i`; false (nothing changed) when three corners or fewer are left.
bool deleteCorner(Points& p, int i);

// The corner within `radius` of `at` (the nearest), if any.
std::optional<int> cornerNear(const Points& p, engine::Vec2 at, float radius);
// The edge (by its first corner) within `radius` of `at`, if any.
std::optional<int> edgeNear(const Points& p, engine::Vec2 at, float radius);

// The game's own authoring checks of a rock outline (crossing edges, area, closing).
RockOutlineReport check(const Points& p);

} // namespace editor::outline

/*
 * Edits and searches an outline held as a plain point list, with no stored flag: whether it is
 * closed is worked out from the points. Edits that may break the closing therefore ask first,
 * change the list and then repair its last point. A closed square has five points, four corners
 * and four edges.
 */
#include "editor/Outline.h"

#include <cmath>

namespace editor::outline {

namespace {

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float distanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
    // Beyond either end of the segment the end itself is the nearest point.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

// The wrap lets edgeNear ask for corner n and get corner 0. The list must not be empty, or the
// modulo divides by zero.
engine::Vec2 corner(const Points& p, int i) {
    return p[static_cast<size_t>(i % cornerCount(p))];
}

} // namespace

bool isClosed(const Points& p) {
    return p.size() >= 2 && p.front().x == p.back().x && p.front().y == p.back().y;
}

int cornerCount(const Points& p) {
    return static_cast<int>(p.size()) - (isClosed(p) ? 1 : 0);
}

Points closed(Points corners) {
    if (!corners.empty() && !isClosed(corners))
        corners.push_back(corners.front());
    return corners;
}

void moveCorner(Points& p, int i, engine::Vec2 to) {
    if (i < 0 || i >= cornerCount(p))
        return;
    const bool wasClosed = isClosed(p);
    p[static_cast<size_t>(i)] = to;
    if (wasClosed && i == 0)
        p.back() = to;
}

void insertAfter(Points& p, int i, engine::Vec2 at) {
    if (i < 0 || i >= cornerCount(p))
        return;
    // After the last corner of a closed square, i = 3, the point goes in at index 4, before the
    // closing point.
    p.insert(p.begin() + i + 1, at);
}

bool deleteCorner(Points& p, int i) {
    const int n = cornerCount(p);
    if (i < 0 || i >= n || n <= 3)
        return false;
    const bool wasClosed = isClosed(p);
    p.erase(p.begin() + i);
    // The old closing point still equals the deleted corner, so it takes the new first one.
    if (wasClosed && i == 0)
        p.back() = p.front();
    return true;
}

std::optional<int> cornerNear(const Points& p, engine::Vec2 at, float radius) {
    std::optional<int> best;
    // Starting at radius makes it the limit; with <= a later corner wins a tie.
    float bestD = radius;
    for (int i = 0; i < cornerCount(p); ++i)
        if (const float d = distance(p[static_cast<size_t>(i)], at); d <= bestD) {
            bestD = d;
            best = i;
        }
    return best;
}

std::optional<int> edgeNear(const Points& p, engine::Vec2 at, float radius) {
    std::optional<int> best;
    float bestD = radius;
    const int n = cornerCount(p);
    // An open outline has no edge from its last corner back to the first.
    const int edges = isClosed(p) ? n : n - 1;
    for (int i = 0; i < edges; ++i)
        if (const float d = distanceToSegment(at, corner(p, i), corner(p, i + 1)); d <= bestD) {
            bestD = d;
            best = i;
        }
    return best;
}

RockOutlineReport check(const Points& p) {
    return RockOutlineCheck::Check(p);
}

} // namespace editor::outline

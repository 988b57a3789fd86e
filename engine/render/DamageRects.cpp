/*
 * Reduces a list of changed boxes to a few rectangles to redraw. Boxes are collected by add() and
 * joined by merge(); growToHold() can make rectangles overlap again, so merge() has to follow it.
 */
#include "engine/render/DamageRects.h"

#include <algorithm>
#include <limits>

namespace engine {

bool rectsOverlap(const SDL_Rect& a, const SDL_Rect& b) {
    // The comparisons are strict: boxes that only share an edge, such as x 0 to 10 and x 10 to 20,
    // do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect rectUnion(const SDL_Rect& a, const SDL_Rect& b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, bottom - t};
}

namespace {
long long areaOf(const SDL_Rect& r) {
    // Widened before multiplying, so a large box does not overflow int.
    return (long long)r.w * r.h;
}
} // namespace

void DamageRects::add(const SDL_Rect& box) {
    if (box.w > 0 && box.h > 0)
        rects_.push_back(box);
}

void DamageRects::merge(size_t maxRects) {
    // Overlapping rectangles first: a joint box can overlap a third, so repeat until none do.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j)
                if (rectsOverlap(rects_[i], rects_[j])) {
                    rects_[i] = rectUnion(rects_[i], rects_[j]);
                    rects_.erase(rects_.begin() + long(j));
                    joined = true;
                    // The loop's ++j then restarts at i + 1.
                    j = i; // look at the grown one against all again
                }
    }
    // At least one rectangle must be allowed, since the loop below needs a pair to join.
    maxRects = std::max<size_t>(maxRects, 1);
    while (rects_.size() > maxRects) {
        size_t bi = 0, bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                // Two 10 x 10 boxes at x = 0 and x = 20 have a 30 x 10 joint box, so joining them
                // wastes 300 - 200 = 100 pixels.
                long long waste =
                    areaOf(rectUnion(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
                if (waste < best)
                    best = waste, bi = i, bj = j;
            }
        rects_[bi] = rectUnion(rects_[bi], rects_[bj]);
        rects_.erase(rects_.begin() + long(bj));
        merge(maxRects); // the joint box may overlap others now
    }
}

bool DamageRects::growToHold(const SDL_Rect& box) {
    bool grew = false;
    for (SDL_Rect& r : rects_)
        if (rectsOverlap(r, box)) {
            SDL_Rect u = rectUnion(r, box);
            // Reports growth only when the rectangle changed; one that already holds the box does
            // not count.
            if (u.x != r.x || u.y != r.y || u.w != r.w || u.h != r.h) {
                r = u;
                grew = true;
            }
        }
    return grew;
}

long long DamageRects::area() const {
    long long a = 0;
    for (const SDL_Rect& r : rects_)
        a += areaOf(r);
    return a;
}

} // namespace engine

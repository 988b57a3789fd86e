#pragma once
// The parts of the frame to draw again: a few disjoint rectangles made from the boxes of what
// changed since the last frame.

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

class DamageRects {
public:
    void clear() { rects_.clear(); }
    bool empty() const { return rects_.empty(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    // Adds a box (an empty one is ignored).
    void add(const SDL_Rect& box);
    // Joins overlapping rectangles until none overlap; then, while more than `maxRects` are
    // left, joins the two whose joint box wastes the fewest pixels.
    void merge(size_t maxRects);
    // Makes the rectangle `box` overlaps hold all of it; true when one grew. Call merge() after.
    bool growToHold(const SDL_Rect& box);
    // Pixels covered (the rectangles are disjoint after merge()).
    long long area() const;

private:
    std::vector<SDL_Rect> rects_;
};

bool rectsOverlap(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect rectUnion(const SDL_Rect& a, const SDL_Rect& b);

} // namespace engine

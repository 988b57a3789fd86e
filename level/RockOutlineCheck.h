#pragma once
// Authoring checks of a rock outline, the ordered corners designers draw for a rock: enough
// corners, closed when the outline is meant to be (the game draws the line and collides along
// the points exactly as given, so an open outline leaves a gap), no crossing edges, an area to
// fill. Used by the level checker tool.

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct RockOutlineReport {
    int points = 0;       // as given
    int corners = 0;      // distinct corners, without repeats and the closing point
    bool closed = false;  // the last point repeats the first
    float closingGap = 0; // distance from the last point to the first
    float area = 0;       // enclosed area (absolute)
    bool counterClockwise = false;
    int triangles = 0; // what the fill is made of
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    bool ok() const { return errors.empty(); }
};

class RockOutlineCheck {
public:
    struct Options {
        bool mustBeClosed = true;     // edge outlines of rocks; polygons close by themselves
        float closeTolerance = 1e-4f; // last point this near the first counts as closing it
        float nearlyClosed = 0.25f;   // a larger gap below this is a slip, not an open outline
        float minArea = 1e-3f;
    };

    static RockOutlineReport Check(const std::vector<engine::Vec2>& points, const Options& options);
    static RockOutlineReport Check(const std::vector<engine::Vec2>& points) {
        return Check(points, Options{});
    }
};

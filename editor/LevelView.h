#pragma once
// The edit view: the level drawn as shapes (rocks filled by their outline, bodies as circles and
// boxes of their colliders' sizes), the camera's view frame, and picking objects under the
// pointer. World units map to screen pixels through a ViewMap (y up in the world, down on screen).

#include <imgui.h>
#include <string>

#include "editor/LevelDocument.h"

namespace editor {

struct ViewMap {
    ImVec2 centre{640, 360}; // screen pixel of world (0, 0)
    float scale = 60;        // pixels per unit
    ImVec2 toScreen(engine::Vec2 p) const {
        return {centre.x + p.x * scale, centre.y - p.y * scale};
    }
    engine::Vec2 toWorld(ImVec2 s) const {
        return {(s.x - centre.x) / scale, (centre.y - s.y) / scale};
    }
    // Fits the level's view (the camera's 16:9 frame and a margin) into a screen rectangle.
    static ViewMap fit(ImVec2 min, ImVec2 max);
};

enum class ObjectKind {
    Base,
    Rock,
    Piggy,
    Peg,
    Swing,
    Ball,
    Kinematic,
    Acorn,
    PhysicAcorn,
    Spikes,
    Bubble,
    Block,
    Other
};
ObjectKind kindOf(const LevelDocument& doc, int i);

// The level's view at start: x within +-7.6, y within +-4.275 (a 16:9 screen).
inline constexpr float kViewHalfWidth = 7.6f, kViewHalfHeight = 4.275f;
// A rope reaches this far from its anchor.
inline constexpr float kRopeReach = 3.6f;

struct DrawFlags {
    bool selected = false;
    bool faulty = false;     // named by a checker fault, or its outline is bad
    bool editPoints = false; // show the outline's corners as handles
};

void drawFrame(ImDrawList* dl, const ViewMap& m);
void drawObject(ImDrawList* dl, const ViewMap& m, const LevelDocument& doc, int i, DrawFlags f);

// The object under `at` (the last drawn, on top, first); -1 for none. The level base is never
// picked.
int pickObject(const LevelDocument& doc, engine::Vec2 at);

} // namespace editor

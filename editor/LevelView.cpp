/*
 * Turns level entries into shapes on an ImGui draw list and finds the entry under a point. Both
 * jobs start from kindOf, which sorts an entry by its outline and prefab path; the kind then
 * decides size, colour and hit test. Outlines and boxes are placed in world units first and mapped
 * to pixels last, while picking stays in world units. No state is kept between calls. A new kind
 * needs a rule in kindOf, a size and a colour, or it falls to the defaults.
 */
#include "editor/LevelView.h"

#include <algorithm>
#include <cmath>

#include "editor/Outline.h"
#include "engine/geometry/Triangulate.h"

namespace editor {

namespace {

constexpr float kPi = 3.14159265f;

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test comes first, since the subtraction would wrap round for an s shorter than
    // tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// World units at scale 1. Block and Other are drawn as boxes, so they meet the default 0.3 in
// pickObject alone.
float radiusOf(ObjectKind k) {
    switch (k) {
    case ObjectKind::Piggy:
        return 0.66f;
    case ObjectKind::Peg:
        return 0.26f;
    case ObjectKind::Swing:
    case ObjectKind::Ball:
        return 0.22f;
    case ObjectKind::Kinematic:
        return 0.28f;
    case ObjectKind::Acorn:
        return 0.26f;
    case ObjectKind::PhysicAcorn:
        return 0.2f;
    case ObjectKind::Bubble:
        return 0.56f;
    default:
        return 0.3f;
    }
}

// An alpha below 255, as for Bubble and Block, lets what was drawn beneath show through.
ImU32 colourOf(ObjectKind k) {
    switch (k) {
    case ObjectKind::Piggy:
        return IM_COL32(240, 150, 170, 255);
    case ObjectKind::Peg:
        return IM_COL32(150, 150, 160, 255);
    case ObjectKind::Swing:
        return IM_COL32(120, 170, 220, 255);
    case ObjectKind::Ball:
        return IM_COL32(200, 200, 90, 255);
    case ObjectKind::Kinematic:
        return IM_COL32(170, 120, 220, 255);
    case ObjectKind::Acorn:
    case ObjectKind::PhysicAcorn:
        return IM_COL32(170, 110, 50, 255);
    case ObjectKind::Spikes:
        return IM_COL32(200, 60, 60, 255);
    case ObjectKind::Bubble:
        return IM_COL32(140, 210, 240, 160);
    case ObjectKind::Block:
        return IM_COL32(150, 200, 210, 200);
    default:
        return IM_COL32(200, 200, 200, 200);
    }
}

// The world points of a local outline under the object's transform.
std::vector<engine::Vec2> worldOutline(const LevelDocument& doc, int i) {
    const engine::Vec2 p = doc.position(i), s = doc.scale(i);
    const float a = doc.rotation(i) * kPi / 180.0f, c = std::cos(a), sn = std::sin(a);
    std::vector<engine::Vec2> out;
    // Scale, then turn, then move: the point (1, 0) at scale 2, rotation 90 and position (3, 1)
    // becomes (2, 0), then (0, 2), then (3, 3).
    for (engine::Vec2 q : doc.outline(i)) {
        const float x = q.x * s.x, y = q.y * s.y;
        out.push_back({p.x + c * x - sn * y, p.y + sn * x + c * y});
    }
    return out;
}

// A box's corners in world units.
std::array<engine::Vec2, 4> box(const LevelDocument& doc, int i, float w, float h) {
    const engine::Vec2 p = doc.position(i), s = doc.scale(i);
    const float a = doc.rotation(i) * kPi / 180.0f, c = std::cos(a), sn = std::sin(a);
    std::array<engine::Vec2, 4> out;
    // Corners run from lower left round to upper left; drawObject hangs its label on the last one.
    const float xs[4] = {-w / 2, w / 2, w / 2, -w / 2}, ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
    for (int k = 0; k < 4; ++k) {
        const float x = xs[k] * s.x, y = ys[k] * s.y;
        out[static_cast<size_t>(k)] = {p.x + c * x - sn * y, p.y + sn * x + c * y};
    }
    return out;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd count means inside.
bool inside(const std::vector<engine::Vec2>& poly, engine::Vec2 at) {
    bool in = false;
    // j trails i and starts at the last point, so the edge from last to first is tested too. For
    // an empty list the index wraps, but the loop does not run.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const engine::Vec2 a = poly[i], b = poly[j];
        // The first test passes only edges whose ends lie on different sides of the point's
        // height, so the divisor is not zero. The zero-length closing edge of a closed outline
        // fails it and adds no crossing.
        if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

} // namespace

ViewMap ViewMap::fit(ImVec2 min, ImVec2 max) {
    ViewMap m;
    const float w = max.x - min.x, h = max.y - min.y;
    // The 1.0f leaves half a unit free on each side, and the smaller ratio makes both directions
    // fit: 1280 by 720 gives min(1280 / 16.2, 720 / 9.55), about 75.4. The floor of 1 keeps a
    // collapsed rectangle from giving a zero scale, by which toWorld would divide.
    m.scale =
        std::max(1.0f, std::min(w / (2 * kViewHalfWidth + 1.0f), h / (2 * kViewHalfHeight + 1.0f)));
    m.centre = {min.x + w / 2, min.y + h / 2};
    return m;
}

// The order decides: an outline makes an entry a rock whatever its prefab, even one under
// Prefabs/Level/. With neither outline nor prefab it ends as Other.
ObjectKind kindOf(const LevelDocument& doc, int i) {
    const std::string p = doc.prefab(i);
    if (doc.hasOutline(i) || endsWith(p, "/terrain") || endsWith(p, "/rock"))
        return ObjectKind::Rock;
    // Searching backwards from 0 can match at the start alone, which makes this a prefix test.
    if (p.rfind("Prefabs/Level/", 0) == 0)
        return ObjectKind::Base;
    if (p == "Prefabs/Piggy")
        return ObjectKind::Piggy;
    if (endsWith(p, "Anchors/Peg"))
        return ObjectKind::Peg;
    if (endsWith(p, "Anchors/Swing"))
        return ObjectKind::Swing;
    if (endsWith(p, "Anchors/Ball"))
        return ObjectKind::Ball;
    if (endsWith(p, "Anchors/Kinematic"))
        return ObjectKind::Kinematic;
    if (endsWith(p, "Objects/Acorn"))
        return ObjectKind::Acorn;
    if (endsWith(p, "Objects/AcornPhysic"))
        return ObjectKind::PhysicAcorn;
    if (endsWith(p, "Objects/Spikes"))
        return ObjectKind::Spikes;
    if (endsWith(p, "Objects/Bubble"))
        return ObjectKind::Bubble;
    if (endsWith(p, "Block.json") || endsWith(p, "Block"))
        return ObjectKind::Block;
    return ObjectKind::Other;
}

void drawFrame(ImDrawList* dl, const ViewMap& m) {
    // toScreen flips y, so the world's upper left corner, (-7.6, 4.275), is the rectangle's
    // minimum on screen.
    dl->AddRectFilled(m.toScreen({-kViewHalfWidth, kViewHalfHeight}),
                      m.toScreen({kViewHalfWidth, -kViewHalfHeight}), IM_COL32(150, 200, 235, 255));
    dl->AddRect(m.toScreen({-kViewHalfWidth, kViewHalfHeight}),
                m.toScreen({kViewHalfWidth, -kViewHalfHeight}), IM_COL32(30, 30, 60, 255), 0, 0, 2);
    // The whole units inside 7.6, and below those inside 4.275. Both ranges must follow if the
    // view size changes.
    for (int x = -7; x <= 7; ++x)
        dl->AddLine(m.toScreen({float(x), -kViewHalfHeight}),
                    m.toScreen({float(x), kViewHalfHeight}),
                    IM_COL32(255, 255, 255, x == 0 ? 70 : 30));
    for (int y = -4; y <= 4; ++y)
        dl->AddLine(m.toScreen({-kViewHalfWidth, float(y)}), m.toScreen({kViewHalfWidth, float(y)}),
                    IM_COL32(255, 255, 255, y == 0 ? 70 : 30));
}

void drawObject(ImDrawList* dl, const ViewMap& m, const LevelDocument& doc, int i, DrawFlags f) {
    const ObjectKind k = kindOf(doc, i);
    if (k == ObjectKind::Base)
        return;
    // Red for a fault wins over yellow for a selection when both are set.
    const ImU32 mark = f.faulty ? IM_COL32(255, 40, 40, 255) : IM_COL32(255, 230, 0, 255);
    const bool marked = f.selected || f.faulty;
    const engine::Vec2 p = doc.position(i);
    const ImVec2 sp = m.toScreen(p);
    if (k == ObjectKind::Rock) {
        const std::vector<engine::Vec2> pts = worldOutline(doc, i);
        if (pts.size() < 2)
            return;
        for (const auto& t : engine::triangulate(pts))
            dl->AddTriangleFilled(m.toScreen(pts[size_t(t[0])]), m.toScreen(pts[size_t(t[1])]),
                                  m.toScreen(pts[size_t(t[2])]), IM_COL32(140, 105, 70, 255));
        std::vector<ImVec2> line;
        for (engine::Vec2 q : pts)
            line.push_back(m.toScreen(q));
        // Flags of 0 leave the line open: the last edge shows because a closed outline repeats its
        // first point.
        dl->AddPolyline(line.data(), static_cast<int>(line.size()),
                        marked ? mark : IM_COL32(90, 170, 60, 255), 0, marked ? 4.0f : 3.0f);
        // Handles stay 10 pixels wide at any zoom. cornerCount leaves out the closing point, whose
        // white handle would otherwise cover the orange one of corner 0.
        if (f.editPoints)
            for (int c = 0; c < outline::cornerCount(pts); ++c) {
                const ImVec2 q = line[size_t(c)];
                dl->AddRectFilled({q.x - 5, q.y - 5}, {q.x + 5, q.y + 5},
                                  c == 0 ? IM_COL32(255, 120, 0, 255)
                                         : IM_COL32(255, 255, 255, 255));
                dl->AddRect({q.x - 5, q.y - 5}, {q.x + 5, q.y + 5}, IM_COL32(0, 0, 0, 255));
            }
        return;
    }
    // A circle cannot show uneven scale, so the larger side counts, and the absolute value keeps a
    // mirrored object's radius positive: (-2, 1) gives 2.
    const float scale = std::max(std::fabs(doc.scale(i).x), std::fabs(doc.scale(i).y));
    if (k == ObjectKind::Spikes || k == ObjectKind::Block || k == ObjectKind::Other) {
        const float w = k == ObjectKind::Spikes ? 1.97f : k == ObjectKind::Block ? 0.9f : 0.5f;
        const float h = k == ObjectKind::Spikes ? 0.3f : k == ObjectKind::Block ? 0.9f : 0.5f;
        const auto b = box(doc, i, w, h);
        ImVec2 q[4];
        for (size_t c = 0; c < 4; ++c)
            q[c] = m.toScreen(b[c]);
        dl->AddConvexPolyFilled(q, 4, colourOf(k));
        dl->AddPolyline(q, 4, marked ? mark : IM_COL32(40, 40, 40, 255), ImDrawFlags_Closed,
                        marked ? 3.0f : 1.0f);
        if (k == ObjectKind::Other)
            dl->AddText({q[3].x, q[3].y - 16}, IM_COL32(20, 20, 20, 255), doc.name(i).c_str());
        return;
    }
    // World radius to pixels: a Piggy at scale 1 and 60 pixels per unit gets 0.66 * 60 = 39.6.
    const float r = radiusOf(k) * scale * m.scale;
    if (k == ObjectKind::Swing) // the rod hangs from a hinge 0.6 above
        dl->AddLine(m.toScreen({p.x, p.y + 0.6f}), sp, IM_COL32(60, 60, 60, 255), 3);
    dl->AddCircleFilled(sp, r, colourOf(k), 24);
    dl->AddCircle(sp, r, marked ? mark : IM_COL32(40, 40, 40, 255), 24, marked ? 3.0f : 1.0f);
    if (k == ObjectKind::Piggy) {
        dl->AddCircleFilled({sp.x - r * 0.3f, sp.y - r * 0.2f}, r * 0.1f, IM_COL32(0, 0, 0, 255));
        dl->AddCircleFilled({sp.x + r * 0.3f, sp.y - r * 0.2f}, r * 0.1f, IM_COL32(0, 0, 0, 255));
    }
    const bool anchor = k == ObjectKind::Peg || k == ObjectKind::Swing || k == ObjectKind::Ball ||
                        k == ObjectKind::Kinematic;
    // Leaves out the entry's own scale: at 60 pixels per unit the ring is 3.6 * 60 = 216 pixels,
    // however large the anchor is drawn.
    if (anchor && f.selected) // how far a rope from it reaches
        dl->AddCircle(sp, kRopeReach * m.scale, IM_COL32(255, 255, 255, 120), 64, 1.5f);
}

// Both passes count down, so later entries are tried first, and the first one within reach wins
// even if another is nearer.
int pickObject(const LevelDocument& doc, engine::Vec2 at) {
    // Bodies before rocks: a body on a rock is what the pointer means.
    for (int i = doc.count() - 1; i >= 0; --i) {
        const ObjectKind k = kindOf(doc, i);
        if (k == ObjectKind::Base || k == ObjectKind::Rock)
            continue;
        const engine::Vec2 p = doc.position(i);
        // The floor of 0.3 keeps small bodies easy to hit: a PhysicAcorn of radius 0.2 answers
        // within 0.3. Spikes get 1.0, just over half their drawn width of 1.97.
        const float reach = k == ObjectKind::Spikes ? 1.0f : std::max(0.3f, radiusOf(k));
        if (std::hypot(at.x - p.x, at.y - p.y) <= reach)
            return i;
    }
    for (int i = doc.count() - 1; i >= 0; --i)
        if (kindOf(doc, i) == ObjectKind::Rock) {
            const auto pts = worldOutline(doc, i);
            if (pts.size() >= 3 && inside(pts, at))
                return i;
        }
    return -1;
}

} // namespace editor

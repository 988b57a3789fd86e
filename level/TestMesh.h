#pragma once
// A solid rock drawn by designers as an outline of points (the rock's own edge collider): when
// it starts it becomes a filled, textured mesh triangulated from the outline, a thin outline
// line over its edge (the object "<rock name>_line") and the outline itself as the collision
// shape. As a background piece its fill and line go into the background photo; afterwards only
// the collider remains.
//
// Rocks placed in a scene all start in its first frame; one physics step later the static
// isStart is set and a rock that starts from then on builds nothing. Destroying a rock clears
// it, so the next scene's rocks build again.

#include <string>
#include <vector>

#include "core/ClassBackgroundType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class EdgeCollider2D;
class GameObject;
class LineRenderer;
class MeshRenderer;
} // namespace engine

class TestMesh : public ClassBackgroundType {
public:
    // The fill's texture repeats every 1 / kUvPerUnit world units.
    static constexpr float kUvPerUnit = 0.3f;
    static constexpr engine::Color kLineColor{0.2f, 0.4f, 0.4f, 0.9f};
    inline static const std::string kFillLayer = "rock";
    inline static const std::string kLineLayer = "lineRock";

    static bool isStart;

    // The mesh renderer holding the fill (added when missing).
    engine::Ref<engine::MeshRenderer> filter;
    // The outline collider whose points define the rock.
    engine::Ref<engine::EdgeCollider2D> eC;
    // The outline points in the collider's local space, as last read.
    std::vector<engine::Vec2> vertices2D;
    // The fill's texture (a sprite path).
    std::string mat;
    engine::Ref<engine::GameObject> myLine;
    engine::Ref<engine::LineRenderer> lr;
    float width_Line = 0.08f;
    // Added to every point of the line (not of the fill).
    engine::Vec3 lineDelta{};
    bool isContinous = false;
    // A purely decorative rock: no collider and no body once built.
    bool isRemoveColider = false;
    // The line's points in world space.
    std::vector<engine::Vec3> verticesLines1;

    void start() override;
    // Rebuilds the fill and the line from the collider's current points.
    void ject();
    void drawLine(const std::vector<engine::Vec3>& arrPoints1);
    // After the photo: the fill and the body go; the object and its collider stay.
    void actionAfterCreateBackground() override;
    void destroy() override;

    static void registerType(engine::Registry& registry);

private:
    void findOrMakeLine();
    engine::Routine setIsStartAfterStep();
};

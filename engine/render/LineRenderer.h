#pragma once
// Draws a polyline: points in world space (or the object's local space), a width that runs
// from the start width to the end width along the line, colours likewise, rounded corners.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Registry;

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int numCornerVertices = 2;
    int numCapVertices = 0;

    int positionCount() const { return static_cast<int>(points.size()); }
    void setPositionCount(int count) { points.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    void setPositions(std::vector<Vec3> positions) { points = std::move(positions); }
    void setPosition(int index, Vec3 p) { points.at(static_cast<size_t>(index)) = p; }
    Vec3 position(int index) const { return points.at(static_cast<size_t>(index)); }
    void setWidth(float start, float end) { startWidth = start, endWidth = end; }
    void setColors(Color start, Color end) { startColor = start, endColor = end; }

    // The points in world space.
    std::vector<Vec2> worldPoints() const;

    void draw(DrawContext& context) override;

    static void registerType(Registry& registry);
};

} // namespace engine

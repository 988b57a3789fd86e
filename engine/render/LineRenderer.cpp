/*
 * Feeds a component's points, widths and colours to buildLineMesh and draws the resulting
 * triangles in world space without a texture. The mesh is rebuilt on each draw, so changes to the
 * fields or the transform show without further calls.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawContext.h"
#include "engine/render/LineMesh.h"

namespace engine {

std::vector<Vec2> LineRenderer::worldPoints() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    // Depth is dropped: the mesh is flat and only x and y are used.
    for (const Vec3& p : points)
        out.push_back(useWorldSpace ? p.xy() : transform().transformPoint(p.xy()));
    return out;
}

void LineRenderer::draw(DrawContext& ctx) {
    // Both ends must be invisible to skip the line; with one visible end there is still a fade to
    // draw.
    if (points.size() < 2 || (startColor.a <= 0 && endColor.a <= 0))
        return;
    LineStyle style;
    style.startWidth = startWidth;
    style.endWidth = endWidth;
    style.startColor = startColor;
    style.endColor = endColor;
    style.loop = loop;
    style.cornerVertices = numCornerVertices;
    style.capVertices = numCapVertices;
    // At 100 pixels per unit this is 0.01 units, so the soft edge keeps its width on screen at any
    // zoom.
    style.feather = 1.0f / ctx.view().pixelsPerUnit(); // one pixel of soft edge
    std::vector<WorldVertex> vertices;
    std::vector<int> indices;
    buildLineMesh(worldPoints(), style, vertices, indices);
    ctx.drawTriangles({}, vertices, indices);
}

void LineRenderer::registerType(Registry& registry) {
    registry.add<LineRenderer>("LineRenderer")
        .base<Renderer>()
        .field("points", &LineRenderer::points)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("numCornerVertices", &LineRenderer::numCornerVertices)
        .field("numCapVertices", &LineRenderer::numCapVertices);
}

} // namespace engine

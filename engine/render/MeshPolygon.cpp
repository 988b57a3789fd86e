/*
 * Turns an outline into a mesh and hands it, with its texture, colour and sorting, to a
 * MeshRenderer on the same object. The renderer holds copies, so later edits here show only after
 * another rebuild.
 */
#include "engine/render/MeshPolygon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/geometry/Triangulate.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshPolygon::rebuild() {
    MeshRenderer* mesh = gameObject().getComponent<MeshRenderer>();
    if (!mesh)
        mesh = gameObject().addComponent<MeshRenderer>();
    std::vector<Vec2> uv;
    uv.reserve(points.size());
    // With a scale of 0.3 the corner (2, 1) maps to (0.6, 0.3).
    for (Vec2 p : points)
        uv.push_back({p.x * uvScale.x, p.y * uvScale.y});
    std::vector<int> triangles;
    for (const auto& t : triangulate(points))
        triangles.insert(triangles.end(), t.begin(), t.end());
    // The points are copied because the next rebuild needs them; the other two arrays are
    // temporary and can be moved.
    mesh->setMesh(points, std::move(uv), std::move(triangles));
    mesh->texture = texture;
    mesh->color = color;
    mesh->sortingLayer = sortingLayer;
    mesh->sortingOrder = sortingOrder;
}

void MeshPolygon::registerType(Registry& registry) {
    registry.add<MeshPolygon>("MeshPolygon")
        .field("points", &MeshPolygon::points)
        .field("texture", &MeshPolygon::texture)
        .field("uvScale", &MeshPolygon::uvScale)
        .field("color", &MeshPolygon::color)
        .field("sortingLayer", &MeshPolygon::sortingLayer)
        .field("sortingOrder", &MeshPolygon::sortingOrder)
        .method("rebuild", &MeshPolygon::rebuild);
}

} // namespace engine

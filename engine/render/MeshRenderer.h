#pragma once
// Draws triangles built at run time: vertices in the object's local space, texture
// coordinates (given, or the positions times uvScale, in local or world space) and a texture
// that repeats across the mesh.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Registry;

class MeshRenderer : public Renderer {
public:
    std::vector<Vec2> vertices; // local space
    std::vector<Vec2> uv;       // one per vertex; empty: generated from positions
    std::vector<int> triangles; // index triples
    std::string texture;        // sprite path; empty: flat colour
    Color color = Color::white();
    Vec2 uvScale{1, 1};        // generated coordinates: position * uvScale
    bool worldSpaceUv = false; // generate from world positions (texture fixed in the world)

    void setMesh(std::vector<Vec2> v, std::vector<Vec2> texCoords, std::vector<int> tris);
    void clear();

    // The texture coordinates used for drawing (given or generated).
    std::vector<Vec2> effectiveUv() const;

    void draw(DrawContext& context) override;

    static void registerType(Registry& registry);
};

} // namespace engine

/*
 * Draws an indexed triangle mesh, either flat or with a repeating sprite texture. Vertices are
 * moved to world space first; without a sprite they go straight to the context. Otherwise draw
 * settles the texture coordinates, estimates the resolution at which the sprite appears on screen,
 * asks the texture cache for it at that scale and lets tileTriangles produce the pieces to draw.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawContext.h"
#include "engine/render/MeshTiling.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void MeshRenderer::setMesh(std::vector<Vec2> v, std::vector<Vec2> texCoords,
                           std::vector<int> tris) {
    vertices = std::move(v);
    uv = std::move(texCoords);
    triangles = std::move(tris);
}

void MeshRenderer::clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
}

std::vector<Vec2> MeshRenderer::effectiveUv() const {
    // Given coordinates count only if there is one per vertex; otherwise they are derived from
    // position. With worldSpaceUv the pattern stays fixed in the world while the object moves over
    // it.
    if (uv.size() == vertices.size())
        return uv;
    std::vector<Vec2> out;
    out.reserve(vertices.size());
    for (Vec2 p : vertices) {
        Vec2 q = worldSpaceUv ? transform().transformPoint(p) : p;
        out.push_back({q.x * uvScale.x, q.y * uvScale.y});
    }
    return out;
}

void MeshRenderer::draw(DrawContext& ctx) {
    if (vertices.size() < 3 || triangles.size() < 3 || color.a <= 0)
        return;
    std::vector<Vec2> world;
    world.reserve(vertices.size());
    for (Vec2 p : vertices)
        world.push_back(transform().transformPoint(p));

    std::vector<WorldVertex> out;
    std::vector<int> idx;
    // An unset name and one the library doesn't find both lead to the flat drawing below.
    const SpriteAsset* asset = texture.empty() ? nullptr : ctx.sprites().find(texture);
    if (!asset) {
        for (Vec2 p : world)
            out.push_back({p, color, {}});
        for (int i : triangles)
            if (i >= 0 && static_cast<size_t>(i) < world.size())
                idx.push_back(i);
        idx.resize(idx.size() / 3 * 3);
        ctx.drawTriangles({}, out, idx);
        return;
    }

    std::vector<Vec2> coords = effectiveUv();
    // Texture resolution: screen pixels per texture repeat, from the largest triangle.
    float best = 0, worldPerUv = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= static_cast<int>(world.size()))
            continue;
        // Both cross products are twice the area, so the factor cancels in the ratio. Corners (0,
        // 0), (2, 0), (0, 2) at uvScale 0.3 give 4 and 0.36, and the root of their ratio is 3.33
        // world units per repeat.
        float areaWorld = std::abs((world[b] - world[a]).cross(world[c] - world[a]));
        float areaUv = std::abs((coords[b] - coords[a]).cross(coords[c] - coords[a]));
        // Triangles with almost no texture area are passed over, as they would make the ratio
        // explode.
        if (areaWorld > best && areaUv > 1e-12f) {
            best = areaWorld;
            worldPerUv = std::sqrt(areaWorld / areaUv);
        }
    }
    float pxPerRepeat = worldPerUv * ctx.view().pixelsPerUnit();
    // Continuing with 3.33 units at 100 pixels per unit, a repeat covers 333 pixels; a sprite
    // whose shorter side is 256 gets a scale of about 1.3.
    float scale = pxPerRepeat / std::max(1, std::min(asset->pixelWidth, asset->pixelHeight));
    // If no triangle was usable the scale is 0, and the lower limit keeps the request positive.
    Texture tex = ctx.textures().sprite(*asset, std::max(scale, 1e-3f));

    std::vector<TiledVertex> pieces;
    tileTriangles(world, coords, triangles, pieces, idx);
    out.reserve(pieces.size());
    for (const TiledVertex& v : pieces) // texture rows run top to bottom
        out.push_back({v.position, color, {v.uv.x, 1.0f - v.uv.y}});
    ctx.drawTriangles(tex, out, idx);
}

void MeshRenderer::registerType(Registry& registry) {
    registry.add<MeshRenderer>("MeshRenderer")
        .base<Renderer>()
        .field("vertices", &MeshRenderer::vertices)
        .field("uv", &MeshRenderer::uv)
        .field("triangles", &MeshRenderer::triangles)
        .field("texture", &MeshRenderer::texture)
        .field("color", &MeshRenderer::color)
        .field("uvScale", &MeshRenderer::uvScale)
        .field("worldSpaceUv", &MeshRenderer::worldSpaceUv);
}

} // namespace engine

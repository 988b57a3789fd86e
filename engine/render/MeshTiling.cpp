#include "engine/render/MeshTiling.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

using Poly = std::vector<TiledVertex>;

bool before(const TiledVertex& a, const TiledVertex& b) {
    return std::tie(a.uv.x, a.uv.y, a.position.x, a.position.y) <
           std::tie(b.uv.x, b.uv.y, b.position.x, b.position.y);
}

// Where edge a-b crosses the clip line (signed distances da, db). Computed from the same end
// whichever way the edge is walked, so neighbouring triangles and pieces that share an edge get
// the very same point and the rasteriser leaves no hairline gap between them.
TiledVertex crossing(const TiledVertex& a, const TiledVertex& b, float da, float db) {
    if (before(b, a))
        return crossing(b, a, db, da);
    float t = da / (da - db);
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of a convex polygon where sign * (coordinate - limit) >= 0.
Poly clip(const Poly& in, int axis, float limit, float sign) {
    Poly out;
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const TiledVertex& a = in[i];
        const TiledVertex& b = in[(i + 1) % n];
        float da = sign * ((axis == 0 ? a.uv.x : a.uv.y) - limit);
        float db = sign * ((axis == 0 ? b.uv.x : b.uv.y) - limit);
        if (da >= 0)
            out.push_back(a);
        if ((da >= 0) != (db >= 0))
            out.push_back(crossing(a, b, da, db));
    }
    return out;
}

void emit(const Poly& poly, Vec2 shift, std::vector<TiledVertex>& out, std::vector<int>& idx) {
    if (poly.size() < 3)
        return;
    int base = static_cast<int>(out.size());
    for (const TiledVertex& v : poly) {
        Vec2 uv = v.uv - shift;
        out.push_back({v.position, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
    }
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
        idx.insert(idx.end(), {base, base + k, base + k + 1});
}

} // namespace

void tileTriangles(const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
                   const std::vector<int>& tris, std::vector<TiledVertex>& out,
                   std::vector<int>& idx, int maxTiles) {
    size_t count = std::min(positions.size(), uvs.size());
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        Poly tri;
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            int i = tris[t + static_cast<size_t>(k)];
            if (i < 0 || static_cast<size_t>(i) >= count) {
                valid = false;
                break;
            }
            tri.push_back({positions[static_cast<size_t>(i)], uvs[static_cast<size_t>(i)]});
        }
        if (!valid)
            continue;
        float u0 = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
        float u1 = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
        float v0 = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
        float v1 = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
        int ku0 = static_cast<int>(std::floor(u0)), ku1 = static_cast<int>(std::ceil(u1));
        int kv0 = static_cast<int>(std::floor(v0)), kv1 = static_cast<int>(std::ceil(v1));
        ku1 = std::max(ku1, ku0 + 1);
        kv1 = std::max(kv1, kv0 + 1);
        if (ku1 - ku0 > maxTiles || kv1 - kv0 > maxTiles) {
            emit(tri, {float(ku0), float(kv0)}, out, idx);
            continue;
        }
        for (int ku = ku0; ku < ku1; ++ku) {
            Poly column = clip(clip(tri, 0, float(ku), 1), 0, float(ku + 1), -1);
            if (column.size() < 3)
                continue;
            for (int kv = kv0; kv < kv1; ++kv) {
                Poly piece = clip(clip(column, 1, float(kv), 1), 1, float(kv + 1), -1);
                emit(piece, {float(ku), float(kv)}, out, idx);
            }
        }
    }
}

} // namespace engine

#include "engine/render/MeshTiling.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

// A corner of a piece, and the segment the edge to the next corner lies on: an edge of the
// triangle, or a tile line's chord across it. Cut points are computed on that segment, never on
// an edge already shortened by another cut, so every piece meeting at a point gets the very same
// point (two results a rounding apart are a pixel apart where the software rasteriser
// truncates, leaving a hairline of background between the pieces).
struct Corner {
    TiledVertex at;
    TiledVertex from, to;
};
using Poly = std::vector<Corner>;

bool before(const TiledVertex& a, const TiledVertex& b) {
    return std::tie(a.uv.x, a.uv.y, a.position.x, a.position.y) <
           std::tie(b.uv.x, b.uv.y, b.position.x, b.position.y);
}

float coordinate(const TiledVertex& v, int axis) {
    return axis == 0 ? v.uv.x : v.uv.y;
}

// Where segment a-b crosses the clip line. Computed from the same end whichever way the segment
// is walked, so neighbouring triangles that share an edge get the same point.
TiledVertex crossing(const TiledVertex& a, const TiledVertex& b, int axis, float limit) {
    if (before(b, a))
        return crossing(b, a, axis, limit);
    float da = coordinate(a, axis) - limit, db = coordinate(b, axis) - limit;
    float t = da == db ? 0.5f : std::clamp(da / (da - db), 0.0f, 1.0f);
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of a convex polygon where sign * (coordinate - limit) >= 0.
Poly clip(const Poly& in, int axis, float limit, float sign) {
    Poly out;
    size_t n = in.size();
    int leaving = -1, entering = -1;
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % n];
        float da = sign * (coordinate(a.at, axis) - limit);
        float db = sign * (coordinate(b.at, axis) - limit);
        if (da >= 0)
            out.push_back(a);
        if ((da >= 0) == (db >= 0))
            continue;
        TiledVertex p = crossing(a.from, a.to, axis, limit);
        if (da >= 0) { // the edge from here runs along the clip line, to the entering point
            leaving = static_cast<int>(out.size());
            out.push_back({p, p, p});
        } else {
            entering = static_cast<int>(out.size());
            out.push_back({p, a.from, a.to});
        }
    }
    if (leaving >= 0 && entering >= 0)
        out[static_cast<size_t>(leaving)].to = out[static_cast<size_t>(entering)].at;
    return out;
}

void emit(const Poly& poly, Vec2 shift, std::vector<TiledVertex>& out, std::vector<int>& idx) {
    if (poly.size() < 3)
        return;
    int base = static_cast<int>(out.size());
    for (const Corner& c : poly) {
        Vec2 uv = c.at.uv - shift;
        out.push_back(
            {c.at.position, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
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
            tri.push_back(
                {{positions[static_cast<size_t>(i)], uvs[static_cast<size_t>(i)]}, {}, {}});
        }
        if (!valid)
            continue;
        for (size_t k = 0; k < 3; ++k) {
            tri[k].from = tri[k].at;
            tri[k].to = tri[(k + 1) % 3].at;
        }
        float u0 = std::min({tri[0].at.uv.x, tri[1].at.uv.x, tri[2].at.uv.x});
        float u1 = std::max({tri[0].at.uv.x, tri[1].at.uv.x, tri[2].at.uv.x});
        float v0 = std::min({tri[0].at.uv.y, tri[1].at.uv.y, tri[2].at.uv.y});
        float v1 = std::max({tri[0].at.uv.y, tri[1].at.uv.y, tri[2].at.uv.y});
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

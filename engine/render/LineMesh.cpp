#include "engine/render/LineMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color mix(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A quarter turn counter-clockwise, so the normal points to the left of travel: (1, 0) gives (0,
// 1).
Vec2 perp(Vec2 d) {
    return {-d.y, d.x};
}

// A fan of triangles around `center` from direction `from` to `to` (unit vectors), sweeping the
// shorter way, at distance `radius`.
// A soft edge: from the edge a..b outwards by `width` to transparent.
void fringe(Vec2 a, Vec2 b, Vec2 outA, Vec2 outB, Color ca, Color cb, float width,
            std::vector<WorldVertex>& v, std::vector<int>& idx) {
    if (width <= 0)
        return;
    int base = static_cast<int>(v.size());
    Color ta = ca, tb = cb;
    // Only alpha drops to zero; the outer vertices keep their colour, so the ramp fades without
    // darkening.
    ta.a = tb.a = 0;
    v.push_back({a, ca, {}});
    v.push_back({b, cb, {}});
    v.push_back({b + outB * width, tb, {}});
    v.push_back({a + outA * width, ta, {}});
    for (int k : {0, 1, 2, 0, 2, 3})
        idx.push_back(base + k);
}

void fan(Vec2 center, Vec2 from, Vec2 to, float radius, Color color, int extra, bool longWay,
         float feather, std::vector<WorldVertex>& v, std::vector<int>& idx) {
    float a0 = std::atan2(from.y, from.x);
    float a1 = std::atan2(to.y, to.x);
    float sweep = a1 - a0;
    while (sweep > kPi)
        sweep -= 2 * kPi;
    while (sweep < -kPi)
        sweep += 2 * kPi;
    if (longWay) // caps: a half turn counter-clockwise from `from`
        sweep = kPi;
    int steps = std::max(1, extra + 1);
    int c = static_cast<int>(v.size());
    v.push_back({center, color, {}});
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + sweep * float(i) / float(steps);
        // The ends exactly as the segments beside have them, not as cos and sin round them.
        Vec2 d = i == 0 ? from : i == steps ? to : Vec2{std::cos(a), std::sin(a)};
        v.push_back({center + d * radius, color, {}});
    }
    for (int i = 0; i < steps; ++i) {
        idx.push_back(c);
        idx.push_back(c + 1 + i);
        idx.push_back(c + 2 + i);
    }
    for (int i = 0; i < steps; ++i) {
        Vec2 a = v[size_t(c + 1 + i)].position, b = v[size_t(c + 2 + i)].position;
        fringe(a, b, (a - center) / radius, (b - center) / radius, color, color, feather, v, idx);
    }
}

} // namespace

void buildLineMesh(const std::vector<Vec2>& input, const LineStyle& style,
                   std::vector<WorldVertex>& v, std::vector<int>& idx) {
    std::vector<Vec2> p;
    for (Vec2 q : input)
        if (p.empty() || (q - p.back()).sqrMagnitude() > 1e-12f)
            p.push_back(q);
    bool loop = style.loop && p.size() >= 3;
    if (loop && (p.front() - p.back()).sqrMagnitude() <= 1e-12f)
        p.pop_back();
    if (p.size() < 2)
        return;
    if (loop)
        p.push_back(p.front());

    // Position along the line (0..1) of every point, by length.
    std::vector<float> t(p.size(), 0);
    float total = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        total += Vec2::distance(p[i - 1], p[i]);
        t[i] = total;
    }
    for (float& x : t)
        x = total > 0 ? x / total : 0;
    auto halfWidth = [&](size_t i) { return 0.5f * lerp(style.startWidth, style.endWidth, t[i]); };
    auto colorAt = [&](size_t i) { return mix(style.startColor, style.endColor, t[i]); };

    size_t segments = p.size() - 1;
    std::vector<Vec2> normal(segments);
    for (size_t s = 0; s < segments; ++s) {
        Vec2 d = (p[s + 1] - p[s]).normalized();
        normal[s] = perp(d);
        float ha = halfWidth(s), hb = halfWidth(s + 1);
        Color ca = colorAt(s), cb = colorAt(s + 1);
        int base = static_cast<int>(v.size());
        v.push_back({p[s] + normal[s] * ha, ca, {}});
        v.push_back({p[s] - normal[s] * ha, ca, {}});
        v.push_back({p[s + 1] - normal[s] * hb, cb, {}});
        v.push_back({p[s + 1] + normal[s] * hb, cb, {}});
        // The points themselves too: a corner's fan starts there, and an edge passing through
        // a corner without it would be snapped apart from the fan (a dot of background).
        v.push_back({p[s], ca, {}});
        v.push_back({p[s + 1], cb, {}});
        for (int k : {0, 4, 5, 0, 5, 3, 4, 1, 2, 4, 2, 5})
            idx.push_back(base + k);
        Vec2 n = normal[s];
        fringe(p[s] + n * ha, p[s + 1] + n * hb, n, n, ca, cb, style.feather, v, idx);
        fringe(p[s] - n * ha, p[s + 1] - n * hb, n * -1.0f, n * -1.0f, ca, cb, style.feather, v,
               idx);
    }

    // Corners: fill the wedge on the outer side of each turn.
    auto corner = [&](size_t at, size_t in, size_t out) {
        Vec2 d0 = perp(normal[in]) * -1.0f, d1 = perp(normal[out]) * -1.0f; // directions
        float turn = d0.cross(d1);
        if (std::abs(turn) < 1e-6f && d0.dot(d1) > 0)
            return;                           // straight on
        float side = turn > 0 ? -1.0f : 1.0f; // a left turn opens on the right
        float h = halfWidth(at);
        if (h <= 0)
            return;
        fan(p[at], normal[in] * side, normal[out] * side, h, colorAt(at), style.cornerVertices,
            false, style.feather, v, idx);
    };
    for (size_t i = 1; i < segments; ++i)
        corner(i, i - 1, i);
    if (loop && segments >= 2) {
        // The closing corner sits on the first point; its width is the start width.
        Vec2 d0 = perp(normal[segments - 1]) * -1.0f, d1 = perp(normal[0]) * -1.0f;
        float turn = d0.cross(d1);
        float side = turn > 0 ? -1.0f : 1.0f;
        float h = halfWidth(0);
        if (h > 0 && !(std::abs(turn) < 1e-6f && d0.dot(d1) > 0))
            fan(p[0], normal[segments - 1] * side, normal[0] * side, h, colorAt(0),
                style.cornerVertices, false, style.feather, v, idx);
    }

    if (!loop && style.capVertices > 0) {
        float h0 = halfWidth(0), h1 = halfWidth(p.size() - 1);
        if (h0 > 0) // from the left edge round the back to the right edge
            fan(p.front(), normal.front(), normal.front() * -1.0f, h0, colorAt(0),
                style.capVertices, true, style.feather, v, idx);
        if (h1 > 0)
            fan(p.back(), normal.back() * -1.0f, normal.back(), h1, colorAt(p.size() - 1),
                style.capVertices, true, style.feather, v, idx);
    }
}

} // namespace engine

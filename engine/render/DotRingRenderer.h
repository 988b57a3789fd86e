#pragma once
// A ring of round dots drawn as small upright copies of the dot pictures, each at its place on
// a circle turned with the object's transform. A dot is round, so a turned ring is the same
// ring with its dots at turned places: no turned picture is made, only a few small copies.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class Registry;

class DotRingRenderer : public Renderer {
public:
    // The dots' pictures (resource paths), taken in turn round the ring: dot i shows
    // sprites[i % size].
    std::vector<std::string> sprites;
    // Each picture's drawn diameter in local units, taken in turn like the sprites; a missing
    // or zero entry draws the picture at its own size.
    std::vector<float> sizes;
    int count = 72;       // dots round the ring
    float radius = 3.5f;  // of the dots' centres, in local units
    float startAngle = 0; // of dot 0, degrees from local +x; the others follow anticlockwise
    Color color = Color::white(); // tint and alpha of every dot

    // Dot i's centre in world units.
    Vec2 dotCentre(int i) const;
    // The world box around every dot the ring draws; empty (min = max = position) without dots.
    Bounds2 bounds() const;

    void draw(DrawContext& context) override;

    static void registerType(Registry& registry);

private:
    // How many dots make one round of the pictures and sizes taken in turn.
    size_t kindCount() const;
    Vec2 localCentre(int i) const;
    // Dot i's drawn size in world units (zero when its picture is missing).
    Vec2 dotSize(int i) const;
};

} // namespace engine

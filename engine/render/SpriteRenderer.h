#pragma once
// Draws a sprite (SVG or PNG resource, or a picture registered at run time) at its object's
// pose, tinted, on a sorting layer. 100 sprite pixels make one world unit.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Registry;
struct SpriteAsset;

// An axis-aligned box in world units.
struct Bounds2 {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class SpriteRenderer : public Renderer {
public:
    // The sprite by resource path ("Sprites/piggy/body"); empty draws nothing.
    void setSprite(std::string path) { spritePath_ = std::move(path); }
    const std::string& sprite() const { return spritePath_; }

    Color color = Color::white(); // tint and alpha
    bool flipX = false;
    bool flipY = false;
    Vec2 pivot{0.5f, 0.5f}; // in the sprite, 0..1 from its bottom-left corner
    Vec2 size{0, 0};        // drawn size in local units; (0, 0): the sprite's own size

    // The sprite's own size in world units (before the transform's scale); zero when missing.
    Vec2 spriteSize() const;
    // The drawn rectangle in local units (pivot at the origin).
    Vec2 localMin() const;
    Vec2 localMax() const;
    // The world box around the drawn sprite; empty (min = max = position) without a sprite.
    Bounds2 bounds() const;

    void draw(DrawContext& context) override;

    static void registerType(Registry& registry);

private:
    const SpriteAsset* asset() const;
    Vec2 drawnSize() const;

    std::string spritePath_;
};

} // namespace engine

#pragma once
// Draws a sprite (SVG or PNG resource) at its object's pose, tinted, on a sorting layer.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    bool isEnabled() const override { return enabled; }

    // The sprite by resource path ("Sprites/piggy/body"); empty draws nothing.
    void setSprite(std::string path) { spritePath_ = std::move(path); }
    const std::string& sprite() const { return spritePath_; }

    bool enabled = true;
    Color color = Color::white(); // tint and alpha
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

private:
    std::string spritePath_;
};

} // namespace engine

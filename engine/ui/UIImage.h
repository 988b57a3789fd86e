#pragma once
// A UI picture: a sprite (or a flat colour without one) stretched over the element's
// rectangle, optionally keeping the sprite's aspect, and cut by a fill amount.

#include <string>

#include "engine/ui/UIGraphic.h"

namespace engine {

class Registry;

enum class FillMethod { None, Horizontal, Vertical };

class UIImage : public UIGraphic {
public:
    void setSprite(std::string path) { sprite_ = std::move(path); }
    const std::string& sprite() const { return sprite_; }

    bool preserveAspect = false;
    // Fills the whole rectangle keeping the picture's proportions, cropping what overflows
    // (full-screen backgrounds on any window shape).
    bool cover = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1; // 0..1
    int fillOrigin = 0;   // 0: from the left / bottom, 1: from the right / top

    // Colour multiplier set by a button on the same object (press and disabled tints).
    Color stateTint = Color::white();

    // The drawn part of the rectangle in local canvas units and the texture part it shows
    // (uv y down, as in the picture).
    struct Drawn {
        float xMin, yMin, xMax, yMax;
        Vec2 uv0, uv1;
        bool empty() const { return xMax <= xMin || yMax <= yMin; }
    };
    Drawn drawnArea() const;

    void paint(UiPaint& paint) override;

    static void registerType(Registry& registry);

private:
    std::string sprite_;
};

} // namespace engine

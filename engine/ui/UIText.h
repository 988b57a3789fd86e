#pragma once
// A UI text: a system font at a size in canvas units, colour, alignment in the element's
// rectangle, wrapping at its width, and an optional outline and drop shadow.

#include <string>

#include "engine/ui/UIGraphic.h"

namespace engine {

class Registry;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class UIText : public UIGraphic {
public:
    UIText() { raycastTarget = false; }

    void setText(std::string t) { text_ = std::move(t); }
    const std::string& text() const { return text_; }

    std::string font = "DejaVuSans-Bold";
    int fontSize = 36; // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 2; // canvas units
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{3, -3}; // canvas units

    void paint(UiPaint& paint) override;

    static void registerType(Registry& registry);

private:
    std::string text_;
};

} // namespace engine

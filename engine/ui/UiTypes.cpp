/*
 * Binds the scene-file names of the UI components and their fields to C++ classes and members, all
 * through the one registry passed in. Canvas, CanvasGroup and UIGraphic are described here
 * directly, while the rect, image, text and button supply their own descriptions through a static
 * registerType.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace engine {

void registerUiTypes(Registry& registry) {
    // The strings are separate from the member identifiers, so a member can be renamed in C++
    // without touching scene files as long as its string stays.
    registry.add<Canvas>("Canvas")
        .field("enabled", &Canvas::enabled)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("screenMatchMode", &Canvas::screenMatchMode,
               {"MatchWidthOrHeight", "Expand", "Shrink", "ConstantPixelSize"})
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("constantScaleFactor", &Canvas::constantScaleFactor);
    UIRect::registerType(registry);
    registry.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    registry.add<UIGraphic>("UIGraphic")
        .field("enabled", &UIGraphic::enabled)
        .field("color", &UIGraphic::color)
        .field("alpha", &UIGraphic::alpha)
        .field("raycastTarget", &UIGraphic::raycastTarget)
        .method("setAlpha", &UIGraphic::setAlpha);
    UIImage::registerType(registry);
    UIText::registerType(registry);
    UIButton::registerType(registry);
}

} // namespace engine

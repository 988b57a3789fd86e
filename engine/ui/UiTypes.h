#pragma once
// Scene-file registration of the UI components.

namespace engine {

class Registry;

// "Canvas", "UIRect", "UIImage", "UIText", "UIButton", "CanvasGroup" (and the abstract base
// "UIGraphic" with enabled, color, alpha, raycastTarget).
void registerUiTypes(Registry& registry);

} // namespace engine

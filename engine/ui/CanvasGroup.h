#pragma once
// Alpha, interactability and raycast blocking for an element and everything under it; nested
// groups multiply their alphas unless one ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine

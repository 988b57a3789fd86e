#pragma once
// A selector background picture: the scene carries the "_low" version from a "Fons/" folder,
// and capable devices swap in the full one beside it, the same name without "_low".

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class UIImage;
} // namespace engine

class ClassBaseSelectorFon : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> componentImage;

    // "Sprites/Selector/Fons/hills_low" -> "Sprites/Selector/Fons/hills".
    static std::string fullPicturePath(const std::string& lowPath);

    void awake() override;

    static void registerType(engine::Registry& registry);
};

#pragma once
// The press tint of a level icon's two faces: grey while pressed, white again on release.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPointerHandler.h"

namespace engine {
class GameObject;
class Registry;
} // namespace engine

class ClassButClickIconSelector : public engine::Behaviour, public engine::UIPointerHandler {
public:
    engine::Ref<engine::GameObject> butOpen, butPassed;

    void onUIPointerDown() override;
    void onUIPointerUp() override;

    static void registerType(engine::Registry& registry);

private:
    void tint(float grey);
};

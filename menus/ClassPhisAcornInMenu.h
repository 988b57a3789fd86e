#pragma once
// One falling acorn of the main menu's game: gone without counting once it is a quarter screen
// below the bottom; tapped, it stops, bursts and shrinks away, and then counts as caught.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Registry;
} // namespace engine

class ClassAcornsGenerateMenu;

class ClassPhisAcornInMenu : public engine::Behaviour {
public:
    inline static const std::string SOUND_TAKE = "Sounds/Level/objects/takeAcorn7";
    static constexpr float kShrinkStep = 0.05f; // scale lost each physics step once caught

    // World point of the screen's right edge, a quarter screen height below the bottom.
    engine::Vec3 worldScreenSize{};
    engine::Ref<ClassAcornsGenerateMenu> parentObj;
    std::string blow; // scene value: prefab of the burst (answers createParts and startBoom)
    engine::Ref<engine::GameObject> objBoom;
    bool isStartDestroy = false;

    void start() override;
    void update() override;
    bool onPointerDown() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Routine shrink();
};

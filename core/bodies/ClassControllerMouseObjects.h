#pragma once
// The level's pointer controller: a press that no selectable object claimed becomes
// "EVENT_MOUSE_DOWN_ON_EMPTY_PLACE", which unselects every selected object. Selectable objects
// claim a press in their press step, which the engine runs before the level controller's frame
// step posts "EVENT_MOUSE_DOWN".

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassMouseSelectedObjects;

class ClassControllerMouseObjects : public engine::Behaviour {
public:
    inline static const std::string EVENT_MOUSE_DOWN_ON_EMPTY_PLACE =
        "EVENT_MOUSE_DOWN_ON_EMPTY_PLACE";

    // The controller of the running level; none outside a level.
    static engine::Ref<ClassControllerMouseObjects> ControllerMouseObjects;

    // A selectable object claimed the current press.
    bool isMouseReactObjectSelected = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Handler of "EVENT_MOUSE_DOWN".
    void mouseDownOnDisplay(engine::Object* sender);
    void selectMouseReactObject(ClassMouseSelectedObjects* mouseReactObject);

    static void registerType(engine::Registry& registry);
};

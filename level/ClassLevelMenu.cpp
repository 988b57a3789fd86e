#include "level/ClassLevelMenu.h"

#include "core/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<ClassLevelMenu> ClassLevelMenu::m_Instance;

ClassLevelMenu& ClassLevelMenu::Instance() {
    if (!m_Instance) {
        engine::World& world = gameWorld();
        engine::GameObject* object = nullptr;
        if (world.resources().resolve("levelMenu", {".json"}))
            object = world.instantiate("levelMenu");
        if (!object)
            object = world.createObject("levelMenu");
        if (!object->getComponent<ClassLevelMenu>())
            object->addComponent<ClassLevelMenu>();
        m_Instance = object->getComponent<ClassLevelMenu>();
    }
    return *m_Instance;
}

void ClassLevelMenu::ShowNumLevel(int numLevel) {
    Instance().levelText = "L-" + std::to_string(numLevel);
}

void ClassLevelMenu::awake() {
    ClassMyObject::awake();
    m_Instance = this;
}

void ClassLevelMenu::destroy() {
    if (m_Instance.get() == this)
        m_Instance.reset();
    ClassMyObject::destroy();
}

void ClassLevelMenu::showSliderCompleteLevel() {
    startRoutine(waitShowSliderCompleteLevel());
}

engine::Routine ClassLevelMenu::waitShowSliderCompleteLevel() {
    co_await engine::nextFixedStep();
    world().instantiate("sliderCompleteLevel");
}

void ClassLevelMenu::registerType(engine::Registry& registry) {
    registry.add<ClassLevelMenu>("ClassLevelMenu")
        .base<ClassMyObject>()
        .method("showSliderCompleteLevel", &ClassLevelMenu::showSliderCompleteLevel);
}

#include "services/ClassAdMobeMenu.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/AdConsole.h"

engine::Ref<ClassAdMobeMenu> ClassAdMobeMenu::m_Instance;

ClassAdMobeMenu& ClassAdMobeMenu::Instance() {
    if (!m_Instance) {
        engine::World& world = gameWorld();
        engine::GameObject* object = nullptr;
        if (world.resources().resolve("adMobeMenu", {".json"}))
            object = world.instantiate("adMobeMenu");
        if (!object)
            object = world.createObject("adMobeMenu");
        auto* ads = object->getComponent<ClassAdMobeMenu>();
        if (!ads)
            ads = object->addComponent<ClassAdMobeMenu>();
        m_Instance = ads;
    }
    return *m_Instance;
}

void ClassAdMobeMenu::awake() {
    if (consol)
        consol->gameObject().setActive(ClassFlags::IsShowDebug);
    showTextConsol("Start послезагрузочного adMobe");
    world().dontDestroyOnLoad(&gameObject());
    m_Instance = this;
}

void ClassAdMobeMenu::showTextConsol(const std::string& text) {
    AdConsole::Write(consol.get(), countTextStr, text);
}

void ClassAdMobeMenu::showAds() {
    if (!isFirstLoadWas || ClassFlags::IsKids)
        return;
    showTextConsol("реклама в меню отключена");
}

void ClassAdMobeMenu::registerType(engine::Registry& registry) {
    registry.add<ClassAdMobeMenu>("ClassAdMobeMenu")
        .field("consol", &ClassAdMobeMenu::consol)
        .field("isFirstLoadWas", &ClassAdMobeMenu::isFirstLoadWas);
}

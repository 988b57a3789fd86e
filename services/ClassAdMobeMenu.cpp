/*
 * Gives the main menu a shared object whose output is lines on a debug text. awake() starts the
 * console and claims m_Instance, and showAds() goes no further than writing one line.
 */
#include "services/ClassAdMobeMenu.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "core/InstanceFromResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/AdConsole.h"

engine::Ref<ClassAdMobeMenu> ClassAdMobeMenu::m_Instance;

ClassAdMobeMenu& ClassAdMobeMenu::Instance() {
    return instanceFromResource(m_Instance, "adMobeMenu");
}

void ClassAdMobeMenu::awake() {
    AdConsole::Start(*this, consol.get(), countTextStr, "Start послезагрузочного adMobe");
    m_Instance = this;
}

void ClassAdMobeMenu::showTextConsol(const std::string& text) {
    AdConsole::write(consol.get(), countTextStr, text);
}

void ClassAdMobeMenu::showAds() {
    // isFirstLoadWas starts false and no method here changes it, so showAds() stays silent until
    // the field is set from outside.
    if (!isFirstLoadWas || ClassFlags::IsKids)
        return;
    showTextConsol("реклама в меню отключена");
}

void ClassAdMobeMenu::registerType(engine::Registry& registry) {
    registry.add<ClassAdMobeMenu>("ClassAdMobeMenu")
        .field("consol", &ClassAdMobeMenu::consol)
        .field("isFirstLoadWas", &ClassAdMobeMenu::isFirstLoadWas);
}

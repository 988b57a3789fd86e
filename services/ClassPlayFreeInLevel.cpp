#include "services/ClassPlayFreeInLevel.h"

#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

engine::Ref<ClassPlayFreeInLevel> ClassPlayFreeInLevel::PlayFreeInLevel;
bool ClassPlayFreeInLevel::IsAutoPromoWasInThisSession = false;
bool ClassPlayFreeInLevel::IsPromoActive = false;

void ClassPlayFreeInLevel::start() {
    ClassBaseAnimation::start();
    PlayFreeInLevel = this;
    gameObject().setActive(false);
}

void ClassPlayFreeInLevel::onDestroy() {
    if (PlayFreeInLevel.get() == this)
        PlayFreeInLevel.reset();
}

void ClassPlayFreeInLevel::startAnimFree(bool isAutoShow) {
    engine::log::info("ClassPlayFreeInLevel startAnimFree isAutoShow=" +
                      std::to_string(isAutoShow ? 1 : 0));
    IsPromoActive = true;
    if (isAutoShow) {
        IsAutoPromoWasInThisSession = true;
        Prefs::setInt(AUTO_SHOW_PROMO_IN_LEVEL, 1);
    }
}

void ClassPlayFreeInLevel::registerType(engine::Registry& registry) {
    registry.add<ClassPlayFreeInLevel>("ClassPlayFreeInLevel").base<ClassBaseAnimation>();
}

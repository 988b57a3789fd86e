#include "services/ClassAdMobeInterlevelAds.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<ClassAdMobeInterlevelAds> ClassAdMobeInterlevelAds::m_Instance;

ClassAdMobeInterlevelAds& ClassAdMobeInterlevelAds::Instance() {
    if (!m_Instance) {
        engine::World& world = gameWorld();
        engine::GameObject* object = nullptr;
        if (world.resources().resolve("adMobeInterlevel", {".json"}))
            object = world.instantiate("adMobeInterlevel");
        if (!object)
            object = world.createObject("adMobeInterlevel");
        auto* ads = object->getComponent<ClassAdMobeInterlevelAds>();
        if (!ads)
            ads = object->addComponent<ClassAdMobeInterlevelAds>();
        m_Instance = ads;
    }
    return *m_Instance;
}

void ClassAdMobeInterlevelAds::awake() {
    world().dontDestroyOnLoad(&gameObject());
    m_Instance = this;
}

void ClassAdMobeInterlevelAds::init() {
    if (!ClassFlags::IsShowAdsInInterLevels || ClassFlags::IsKids)
        return;
    isFirstLoadWas = true;
}

void ClassAdMobeInterlevelAds::registerType(engine::Registry& registry) {
    registry.add<ClassAdMobeInterlevelAds>("ClassAdMobeInterlevelAds")
        .field("isFirstLoadWas", &ClassAdMobeInterlevelAds::isFirstLoadWas);
}

/*
 * Keeps the between-levels bookkeeping on one shared instance and reports it as lines on a debug
 * text. Instance() obtains the object through instanceFromResource, awake() starts the console and
 * claims m_Instance, and the reporting methods all write through showTextConsol(), which passes
 * countTextStr to AdConsole along with the text. init() does nothing unless IsShowAdsInInterLevels
 * is on and IsKids is off.
 */
#include "services/ClassAdMobeInterlevelAds.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "core/InstanceFromResource.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/AdConsole.h"

engine::Ref<ClassAdMobeInterlevelAds> ClassAdMobeInterlevelAds::m_Instance;

ClassAdMobeInterlevelAds& ClassAdMobeInterlevelAds::Instance() {
    return instanceFromResource(m_Instance, "adMobeInterlevel");
}

void ClassAdMobeInterlevelAds::awake() {
    AdConsole::Start(*this, consol.get(), countTextStr, "Start межуровневого adMobe");
    m_Instance = this;
}

void ClassAdMobeInterlevelAds::showTextConsol(const std::string& text) {
    AdConsole::write(consol.get(), countTextStr, text);
}

void ClassAdMobeInterlevelAds::init() {
    if (!ClassFlags::IsShowAdsInInterLevels || ClassFlags::IsKids)
        return;
    // isFirstLoadWas is tested here before it is set below, so a second init() adds no second
    // timer. If IsShowDebug is off on the first full run, turning it on later starts no timer
    // either.
    if (!isFirstLoadWas && ClassFlags::IsShowDebug)
        invokeRepeating("testTimeAds", 30, 30);
    isFirstLoadWas = true;
}

void ClassAdMobeInterlevelAds::testTimeAds() {
    // The cast drops the fraction: a difference of 30.9 is printed as 30.
    int passed = static_cast<int>(world().time().unscaledTime - lastTimeAdsShowed);
    showTextConsol("Прошло " + std::to_string(passed) + " сек. c последнего показа");
}

void ClassAdMobeInterlevelAds::addCountInterLevelHappened() {
    ++countInterLevelHappened;
    showTextConsol("количество появлений межуровневого экрана=" +
                   std::to_string(countInterLevelHappened));
}

void ClassAdMobeInterlevelAds::showAds(int numLevel) {
    if (ClassFlags::IsShowAdsInInterLevels && !ClassFlags::IsKids)
        showTextConsol("реклама между уровнями отключена (уровень " + std::to_string(numLevel) +
                       ")");
}

void ClassAdMobeInterlevelAds::registerType(engine::Registry& registry) {
    registry.add<ClassAdMobeInterlevelAds>("ClassAdMobeInterlevelAds")
        .field("consol", &ClassAdMobeInterlevelAds::consol)
        .field("isFirstLoadWas", &ClassAdMobeInterlevelAds::isFirstLoadWas)
        .method("testTimeAds", &ClassAdMobeInterlevelAds::testTimeAds);
}

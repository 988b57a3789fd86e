#pragma once
// Between-levels advertising bookkeeping: counts the level-complete screens and writes to a
// debug console. It requests no advertisement itself.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class Registry;
}

class ClassAdMobeInterlevelAds : public engine::Behaviour {
public:
    // Level-complete dialogs that came to rest since the program started.
    int countInterLevelHappened = 0;
    // An advertisement was shown after the current level; cleared at each level start.
    bool isWasAdsAfterLevel = false;
    engine::Ref<engine::UIText> consol;
    // init has run.
    bool isFirstLoadWas = false;

    // Made on first use (from the resource "adMobeInterlevel" when there is one); lives until
    // the program ends.
    static ClassAdMobeInterlevelAds& Instance();

    void awake() override;
    void init();
    void addCountInterLevelHappened();
    void showAds(int numLevel);
    // Appends a line to the console; the console is emptied when it would pass 21 lines.
    void showTextConsol(const std::string& text);
    // The repeating debug line on the time since the last advertisement.
    void testTimeAds();

    int countTextLines() const { return countTextStr; }

    static void registerType(engine::Registry& registry);

private:
    static engine::Ref<ClassAdMobeInterlevelAds> m_Instance;
    float lastTimeAdsShowed = 0;
    int countTextStr = 0;
};

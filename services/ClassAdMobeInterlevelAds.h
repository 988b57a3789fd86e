#pragma once
// Between-levels advertising bookkeeping. Minimal for now: the instance on a persistent object,
// init and the two flags the level controller uses. The debug console and the counters come
// with advertising.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassAdMobeInterlevelAds : public engine::Behaviour {
public:
    // An advertisement was shown after the current level; cleared at each level start.
    bool isWasAdsAfterLevel = false;
    // init has run.
    bool isFirstLoadWas = false;

    // Made on first use (from the resource "adMobeInterlevel" when there is one); lives until
    // the program ends.
    static ClassAdMobeInterlevelAds& Instance();

    void awake() override;
    void init();

    static void registerType(engine::Registry& registry);

private:
    static engine::Ref<ClassAdMobeInterlevelAds> m_Instance;
};

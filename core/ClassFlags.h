#pragma once
// The build flags: the edition, the advertising switches, the number of levels and the version
// text. Static members only; the kids edition is chosen at build time (CMake TRUFFLO_KIDS).
// Declared as a behaviour so a scene may carry it, but only its statics are ever used.

#include <string>

#include "engine/core/Behaviour.h"

class ClassFlags : public engine::Behaviour {
public:
    static bool IsKids;
    static bool IsShowAdsInMainMenu;
    static bool IsShowAdsInInterLevels;
    static bool IsWaitLoadAdsInLoading; // nothing reads it
    static bool IsEasyLevels;
    static bool IsNextLevelWithNoSelector;
    static bool IsShowDebug;
    static bool IsOpenAllLevels;
    static bool IsShowNextInPause;
    static int LevelStartShowAds;     // nothing reads it
    static int StepShowAdsInterLevel; // nothing reads it
    static int CountLevels;
    static std::string Build;
    static std::string Version;

    // Called first thing at start-up: the kids edition has its own build and version texts.
    static void INIT_KIDS();
};

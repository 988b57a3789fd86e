#pragma once
// The game's build flags as they are when the program starts; tests that change them call this
// in their set-up and tear-down.

#include "core/ClassFlags.h"

inline void resetClassFlags() {
#ifdef TRUFFLO_KIDS
    ClassFlags::IsKids = TRUFFLO_KIDS != 0;
#else
    ClassFlags::IsKids = false;
#endif
    ClassFlags::IsShowAdsInMainMenu = true;
    ClassFlags::IsShowAdsInInterLevels = true;
    ClassFlags::IsWaitLoadAdsInLoading = true;
    ClassFlags::IsEasyLevels = false;
    ClassFlags::IsNextLevelWithNoSelector = false;
    ClassFlags::IsShowDebug = false;
    ClassFlags::IsOpenAllLevels = false;
    ClassFlags::IsShowNextInPause = false;
    ClassFlags::LevelStartShowAds = 4;
    ClassFlags::StepShowAdsInterLevel = 3;
    ClassFlags::CountLevels = 79;
    ClassFlags::Build = "45";
    ClassFlags::Version = "1.79.45";
}

#include "core/ClassFlags.h"

// Defined in this order: Version is built from CountLevels and Build. IsKids is defined with
// the edition's other values (core/edition/EditionValues.cpp).
bool ClassFlags::IsShowAdsInMainMenu = true;
bool ClassFlags::IsShowAdsInInterLevels = true;
bool ClassFlags::IsWaitLoadAdsInLoading = true;
bool ClassFlags::IsEasyLevels = false;
bool ClassFlags::IsNextLevelWithNoSelector = false;
bool ClassFlags::IsShowDebug = false;
bool ClassFlags::IsOpenAllLevels = false;
bool ClassFlags::IsShowNextInPause = false;
int ClassFlags::LevelStartShowAds = 4;
int ClassFlags::StepShowAdsInterLevel = 3;
int ClassFlags::CountLevels = 79;
std::string ClassFlags::Build = "45";
std::string ClassFlags::Version =
    "1." + std::to_string(ClassFlags::CountLevels) + "." + ClassFlags::Build;

void ClassFlags::INIT_KIDS() {
    if (!IsKids)
        return;
    Build = "b1-kids";
    Version = "v1.0.1-kids";
}

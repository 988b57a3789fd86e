#include "services/ClassVexoAds.h"

#include "level/ClassCoins.h"
#include "level/ClassLevelController.h"
#include "services/ClassAchievements.h"

void ClassVexoAds::ShowVideoAd(bool) {
    ClassCoins::Instance().addCoins(1000);
    IsWasVexoAd = true;
    if (ClassLevelController::LevelController)
        ClassLevelController::LevelController->levelWinFromSkip();
    ClassAchievements::MakeAchiByName(ClassAchievements::SKIP_LEVEL);
}

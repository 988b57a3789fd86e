/*
 * Grants the coins, the level win and the achievement in one call; without a running level only
 * the win is left out.
 */
#include "services/ClassVexoAds.h"

#include "core/ClassCoins.h"
#include "core/LevelState.h"
#include "services/ClassAchievements.h"

void ClassVexoAds::ShowVideoAd(bool) {
    ClassCoins::Instance().addCoins(1000);
    // Set before the win, so code run by levelWinFromSkip already sees it.
    IsWasVexoAd = true;
    if (LevelState* level = LevelState::running())
        level->levelWinFromSkip();
    ClassAchievements::MakeAchiByName(ClassAchievements::SKIP_LEVEL);
}

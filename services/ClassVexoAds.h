#pragma once
// The rewarded skip: 1000 coins, the level won by skipping and the skip achievement, granted
// at once (no advertisement is requested for it).

class ClassVexoAds {
public:
    // A rewarded skip was granted during the current level; cleared at each level start.
    inline static bool IsWasVexoAd = false;

    static void ShowVideoAd(bool isSkip);
};

#pragma once
// The rewarded skip. For now only its per-level flag, which the level controller clears at
// each level start; the reward comes with advertising.

class ClassVexoAds {
public:
    // A rewarded skip was granted during the current level.
    inline static bool IsWasVexoAd = false;
};

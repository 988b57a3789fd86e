#pragma once
// The level-complete dialog: the pause dialog's buttons plus the celebration and the fanfare
// when it comes to rest; from level 3 on it waits 60 frames before sliding in. Asks for the
// between-levels ad once, whichever way the player leaves.

#include "core/ClassSound.h"
#include "engine/core/Ref.h"
#include "level/ClassEggcellent.h"
#include "level/ClassSliderPause.h"

class ClassSliderCompleteLevel : public ClassSliderPause {
public:
    // Level-complete dialogs that have come to rest since the game started.
    inline static int CountInterlevelHeppened = 0;

    engine::Ref<ClassEggcellent> eggxellent;
    ClassSound::Clip soundFanfar;
    bool isShowedAds = false;

    void start() override;
    void stopedInCenter() override;
    void clickReset() override;
    void clickWardrobe() override;
    void showInterLevelAds();
    void clickNextFromComplete();

    static void registerType(engine::Registry& registry);

private:
    void setSoundFanfar(std::string path);
    std::string soundFanfarPath() const { return soundFanfarPath_; }
    std::string soundFanfarPath_;
};

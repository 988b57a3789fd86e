#pragma once
// The in-level promotion panel. Opening it hides the level's buttons listed in `arrGameObj`,
// freezes time and pauses the level's input while its animation runs; closing it brings
// everything back. It may open by itself once per run (the level controller decides when).

#include <string>
#include <vector>

#include "core/ClassBaseAnimation.h"
#include "engine/core/Ref.h"

class ClassPlayFreeInLevel : public ClassBaseAnimation {
public:
    // int flag: the panel has opened by itself at least once.
    inline static const std::string AUTO_SHOW_PROMO_IN_LEVEL = "AUTO_SHOW_PROMO_IN_LEVEL";
    // The panel of the current level; none when there is none.
    static engine::Ref<ClassPlayFreeInLevel> PlayFreeInLevel;
    // The panel has opened by itself since the program started.
    static bool IsAutoPromoWasInThisSession;
    static bool IsPromoActive;

    std::vector<engine::Ref<engine::GameObject>> arrGameObj;

    void start() override;
    void onDestroy() override;
    void startAnimFree(bool isAutoShow);
    // Called by the opening animation at its end.
    void stopAfterStart();
    // The panel's close button.
    void closeAnimFree();
    // Called by the closing animation at its end.
    void stopAfterClose();
    // The panel's promotion button.
    void ckickPromo();

    static void registerType(engine::Registry& registry);

private:
    void play(const char* state);
};

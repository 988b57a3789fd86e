#pragma once
// The in-level promotion panel. Minimal for now: its statics, its saved key and the
// bookkeeping of an automatic opening. The panel's animation, the hidden buttons and the level
// freeze come with the promotion panels.

#include <string>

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

    void start() override;
    void onDestroy() override;
    void startAnimFree(bool isAutoShow);

    static void registerType(engine::Registry& registry);
};

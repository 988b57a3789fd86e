#pragma once
// The pause dialog: stops the game at once, hides the HUD buttons, shows the coins while it
// rests and leads back to play, to a restart, the selector, the wardrobe or the next level.

#include "core/ui/ClassBaseMenuSlider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

class ClassSliderPause : public ClassBaseMenuSlider {
public:
    engine::Ref<engine::UIText> debugConsol;
    // The fifth letter is the Cyrillic capital Es, as the dialogs' resources name it.
    engine::Ref<engine::GameObject> coinsСounter;
    engine::Ref<engine::UIButton> butNext; // optional

    void start() override;
    void stopedInCenter() override;
    void clickClose() override;
    void stopedInHome() override;
    void destroy() override;

    virtual void clickSelector();
    virtual void clickReset();
    virtual void clickWardrobe();
    void clickNextFromPause();

    static void registerType(engine::Registry& registry);

protected:
    void showCoins(bool show);
    void appendDebug(const std::string& text);
};

#pragma once
// The level HUD: the level number and four buttons (pause, the maker's other games, the
// rewarded video, skip). A singleton, in the scene or made from the resource "levelMenu"; it
// opens the pause dialog and, one physics step after the level is passed, the complete dialog.

#include <string>

#include "core/ClassMyObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

class ClassLevelMenu : public ClassMyObject {
public:
    static engine::Ref<ClassLevelMenu> m_Instance;

    engine::Ref<engine::UIButton> butPause;
    engine::Ref<engine::UIButton> butAds;
    engine::Ref<engine::UIButton> butMoregames;
    engine::Ref<engine::UIButton> butSkip;
    engine::Ref<engine::UIText> textLevel;
    engine::Ref<engine::UIText> textLevelBlack;

    // What the level number texts show: "L-" and the number.
    std::string levelText;

    static ClassLevelMenu& Instance();
    static void ShowNumLevel(int numLevel);
    static void ShowSliderPause();
    static void HideShowAllButtons(bool valueIsShow);
    // Shows or hides one button, fading its picture; nothing when it already is so.
    static void HideShowButton(engine::UIButton* but, bool valueIsShow);

    void awake() override;
    void start() override;
    void destroy() override;
    engine::Routine waitABit();
    void onClickPause();
    void onClickWardrobe();
    void clickMoregames();
    void promoClose(engine::Object* sender);
    void showSliderCompleteLevel();
    // Waits one physics step, then makes a copy of the resource "sliderCompleteLevel".
    engine::Routine waitShowSliderCompleteLevel();

    static void registerType(engine::Registry& registry);

private:
    void setButtonActive(engine::UIButton* but, bool active);
};

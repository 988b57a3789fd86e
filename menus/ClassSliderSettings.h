#pragma once
// The settings dialog: the version and build lines and a developer panel that four hidden taps
// (in any order) reveal and four more hide again.

#include <array>
#include <string>

#include "core/ui/ClassBaseMenuSlider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

class ClassSliderSettings : public ClassBaseMenuSlider {
public:
    inline static const std::string SHOW_DEBUG = "SHOW_DEBUG"; // int flag
    inline static const std::string LANGUAGE =
        "LANGUAGE"; // string: "en", "ru"; absent: the system's

    engine::Ref<engine::UIText> textVersion;
    engine::Ref<engine::UIText> textBuild;
    engine::Ref<engine::UIButton> butClear;
    engine::Ref<engine::UIButton> butOpenAll;
    engine::Ref<engine::UIButton> butDebug;
    engine::Ref<engine::UIButton> butEasy;
    engine::Ref<engine::UIButton> butNextLevelNoSelector;
    engine::Ref<engine::UIButton> butNextInPause;
    bool isClick_1 = false;
    bool isClick_2 = false;
    bool isClick_3 = false;
    bool isClick_4 = false;

    void start() override;
    void stopedInCenter() override;
    void clickClose() override;

    void clickOpenAllLevels();
    void clickShowDebug();
    void clickMakeEasy();
    void clickNextLevelNoSelector();
    void clickNextInPause();
    void onClickClearProgress();
    void click_1();
    void click_2();
    void click_3();
    void click_4();
    void testClick();
    // The language button: the next language with a catalogue, saved as LANGUAGE.
    void clickLanguage();

    static void registerType(engine::Registry& registry);

private:
    void showLines(bool show);
    std::array<engine::UIButton*, 6> developerButtons() const;
};

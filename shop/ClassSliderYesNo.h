#pragma once
// The yes/no dialog: a message with OK and close buttons that reports the answer on the bus
// ("CLICK_OK", then "CLICK_CLOSE" as it leaves). A close asked for while it is still sliding in
// is carried out when it reaches the centre.

#include <string>

#include "core/ui/ClassBaseMenuSlider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

class ClassSliderYesNo : public ClassBaseMenuSlider {
public:
    inline static const std::string CLICK_OK = "CLICK_OK";
    inline static const std::string CLICK_CLOSE = "CLICK_CLOSE";

    engine::Ref<engine::UIText> textMain;
    engine::Ref<engine::UIText> textFon;
    engine::Ref<engine::UIButton> butOk;
    engine::Ref<engine::UIButton> butClose;
    bool isStartWithMove = true;
    bool isNeedClose = false;

    void start() override;
    void setText(const std::string& text, bool isShowOk, bool isShowClose, bool isStartWithMove,
                 int fontSize);
    void clickOk();
    void clickClose() override;
    void waitABit() override;
    void stopedInCenter() override;
    void stopedInHome() override;

    static void registerType(engine::Registry& registry);
};

#pragma once
// The front of the yes/no dialog: makes the resource "sliderYesNo" (one at a time), fills it,
// closes it, and can close it by itself after some seconds of real time. Gameplay input is
// paused while it lives.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

class ClassSliderYesNo;

class ClassSliderYesNoMain : public engine::Behaviour {
public:
    inline static const std::string RESOURCE = "sliderYesNo";

    static engine::Ref<ClassSliderYesNoMain> SliderYesNoMain;

    static void Show(const std::string& text, bool isShowOk, bool isShowClose, bool isStartWithMove,
                     int timeWaitToClose, int fontSize);
    static void Close();

    void setText(const std::string& text, bool isShowOk, bool isShowClose, bool isStartWithMove,
                 int fontSize);
    void startAutimaticClose(int timeWaitToClose);
    // The dialog proper, under "Canvas" / "PanelMove".
    ClassSliderYesNo* dialog() const;

    void onDestroy() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Routine waitClose(int timeWaitToClose);
};

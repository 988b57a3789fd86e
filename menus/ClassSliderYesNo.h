#pragma once
// The yes/no dialog. For now only its bus events; the dialog comes with the menu dialogs.

#include <string>

class ClassSliderYesNo {
public:
    inline static const std::string CLICK_OK = "CLICK_OK";
    inline static const std::string CLICK_CLOSE = "CLICK_CLOSE";
};

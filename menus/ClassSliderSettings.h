#pragma once
// The settings dialog. For now only its saved key; the dialog comes with the menu dialogs.

#include <string>

class ClassSliderSettings {
public:
    inline static const std::string SHOW_DEBUG = "SHOW_DEBUG"; // int flag
};

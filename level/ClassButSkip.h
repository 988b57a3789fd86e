#pragma once
// The skip button. For now only its saved key; the button comes with coins and skipping.

#include <string>

class ClassButSkip {
public:
    inline static const std::string IS_USE_SKIP = "IS_USE_SKIP"; // int flag
};

#pragma once
// The level selector's scroll. For now only its saved key; the scroll comes with the selector.

#include <string>

class ClassSelectorScroll {
public:
    // float: the scroll's vertical position.
    inline static const std::string REMEMBER_POSITION = "REMEMBER_POSITION";
};

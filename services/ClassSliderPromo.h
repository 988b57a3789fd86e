#pragma once
// The promotion dialog. For now only its bus event; the dialog comes with the promotion.

#include <string>

class ClassSliderPromo {
public:
    inline static const std::string CLICK_CLOSE_CLIDER_PROMO = "CLICK_CLOSE_CLIDER_PROMO";
};

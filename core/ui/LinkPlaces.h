#pragma once
// The places a click is logged from (the analytics events' "place"): ClassLinks offers them to
// the services, ClassBaseButton copies them into every button.

#include <string>

struct LinkPlaces {
    inline static const std::string MENU = "MENU";
    inline static const std::string INTERLEVEL = "INTERLEVEL";
    inline static const std::string LEVEL = "LEVEL";
    inline static const std::string SELECTOR = "SELECTOR";
    inline static const std::string SHOP = "SHOP";
    inline static const std::string PROMO_SELECTOR = "PROMO_SELECTOR";
    inline static const std::string PROMO_LEVEL = "PROMO_LEVEL";
    inline static const std::string PAUSE = "PAUSE";
    inline static const std::string MENU_SOCIAL = "MENU_SOCIAL";
};

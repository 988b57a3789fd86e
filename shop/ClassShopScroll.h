#pragma once
// The shop's page scroll. For now only its saved keys; the shop comes with its own pages.

#include <string>

class ClassShopScroll {
public:
    // string: the page to open next ("WARDROBE").
    inline static const std::string PREFS_NAME_OPEN = "PREFS_NAME_OPEN";
    // int, absent = 2: the wardrobe icon the page was last moved to.
    inline static const std::string WARDROBE = "WARDROBE";
    static constexpr int WARDROBE_DEFAULT = 2;
    // int flag: the wardrobe page has been opened.
    inline static const std::string WARDROBE_SELECTED_WAS = "WARDROBE_SELECTED_WAS";

    static int GetWardrobeIcon();
};

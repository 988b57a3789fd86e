#pragma once
// A wardrobe icon. For now only its saved keys; the icon comes with the wardrobe.

#include <string>

class ClassIconSliderWardrobe {
public:
    // string, absent = "DEFAULT": the costume the piggy wears.
    inline static const std::string NAME_WARDROBE = "NAME_WARDROBE";
    inline static const std::string NAME_WARDROBE_DEFAULT = "DEFAULT";
    // Costume name + "IS_BUY1": int flag, the costume is owned.
    inline static const std::string IS_BUY1 = "IS_BUY1";
    // int flag: a costume other than "DEFAULT" has been selected once.
    inline static const std::string IS_USE = "IS_USE";

    static std::string GetNameWardrobe();
    static std::string OwnedKey(const std::string& costume) { return costume + IS_BUY1; }
};

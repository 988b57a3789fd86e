#pragma once
// The achievement keeper. For now only the names it saves its made achievements under (int
// flags); the keeper comes with the game service.

#include <array>
#include <string>

class ClassAchievements {
public:
    inline static const std::string EAT_10 = "EAT_10";
    inline static const std::string EAT_50 = "EAT_50";
    inline static const std::string EAT_100 = "EAT_100";
    inline static const std::string EAT_500 = "EAT_500";
    inline static const std::string EAT_1000 = "EAT_1000";
    inline static const std::string EAT_2000 = "EAT_2000";
    inline static const std::string EAT_5000 = "EAT_5000";
    inline static const std::string EAT_10000 = "EAT_10000";
    inline static const std::string EAT_50000 = "EAT_50000";
    inline static const std::string USE_WARDROBE = "USE_WARDROBE";
    inline static const std::string SKIP_LEVEL = "SKIP_LEVEL";
    inline static const std::string BIT_10_LEVELS = "BIT_10_LEVELS";
    inline static const std::string BIT_30_LEVELS = "BIT_30_LEVELS";
    inline static const std::string BIT_60_LEVELS = "BIT_60_LEVELS";

    static const std::array<std::string, 14>& AllNames() {
        static const std::array<std::string, 14> names = {
            EAT_10,     EAT_50,        EAT_100,       EAT_500,      EAT_1000,
            EAT_2000,   EAT_5000,      EAT_10000,     EAT_50000,    USE_WARDROBE,
            SKIP_LEVEL, BIT_10_LEVELS, BIT_30_LEVELS, BIT_60_LEVELS};
        return names;
    }
};

#pragma once
// The achievement keeper: the table of fourteen achievements, awarding event achievements,
// and reporting the acorn total to the leaderboard and the acorns eaten since the last report
// to the eight "EAT_" achievements. Nothing reaches the game service while the player is
// signed out; the eaten-acorn count then stays pending for the next signed-in report.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassAchi;

class ClassAchievements : public engine::Behaviour {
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

    // The leaderboard of the lifetime acorn count (its configured id).
    static const std::string HIGHSCORES;

    static const std::array<std::string, 14>& AllNames() {
        static const std::array<std::string, 14> names = {
            EAT_10,     EAT_50,        EAT_100,       EAT_500,      EAT_1000,
            EAT_2000,   EAT_5000,      EAT_10000,     EAT_50000,    USE_WARDROBE,
            SKIP_LEVEL, BIT_10_LEVELS, BIT_30_LEVELS, BIT_60_LEVELS};
        return names;
    }

    // The table in its fixed order, built on first use.
    static const std::vector<ClassAchi>& Table();
    static std::vector<std::string> allIds();
    // Builds the table again from the save file (a cleared store, a new test).
    static void reload();
    // Installs the keeper as the acorn's award hook (ClassAcorn::MakeAchiByName).
    static void install();

    static void MakeAchiByName(const std::string& name);
    static void UpdateAchievementsAndLeaderboards();
    static void ReportIncrementAchievement(const std::string& ID_ACHI, int steps);
    // The answer of the game service's achievement load: looks each identifier up locally.
    static void takeLoadedAchievements(const std::vector<std::string>& ids);
    static const ClassAchi* GetLocalAchiByID(const std::string& id,
                                             const void* unusedText = nullptr);

    static void registerType(engine::Registry& registry);

private:
    static std::vector<ClassAchi>& table();
};

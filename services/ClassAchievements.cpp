/*
 * Keeps the local achievement table and reports progress to the game service. The table is built
 * on first use and lasts until reload(). Event achievements arrive by name through
 * MakeAchiByName(), while UpdateAchievementsAndLeaderboards() sends the acorn total and the acorns
 * counted since the last report. Nothing is sent while signed out.
 */
#include "services/ClassAchievements.h"

#include <memory>

#include "core/Prefs.h"
#include "core/ServiceIds.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "objects/ClassAcorn.h"
#include "services/ClassAchi.h"
#include "services/ClassGameService.h"

const std::string ClassAchievements::HIGHSCORES = service_ids::kLeaderboardEatenAcorns;

namespace {

std::unique_ptr<std::vector<ClassAchi>> g_table;

// A step count above 1 puts an entry into the per-acorn increments. The 50000 entry has 1 and so
// stays out of them.
std::vector<ClassAchi> buildTable() {
    namespace ids = service_ids;
    using A = ClassAchievements;
    return {
        {ids::kEat10Acorns, 10, A::EAT_10},        {ids::kEat50Acorns, 50, A::EAT_50},
        {ids::kEat100Acorns, 100, A::EAT_100},     {ids::kEat500Acorns, 500, A::EAT_500},
        {ids::kEat1000Acorns, 1000, A::EAT_1000},  {ids::kEat2000Acorns, 2000, A::EAT_2000},
        {ids::kEat5000Acorns, 5000, A::EAT_5000},  {ids::kEat10000Acorns, 10000, A::EAT_10000},
        {ids::kEat50000Acorns, 1, A::EAT_50000},   {ids::kUseWardrobe, 1, A::USE_WARDROBE},
        {ids::kSkipLevel, 1, A::SKIP_LEVEL},       {ids::kBeat10Levels, 1, A::BIT_10_LEVELS},
        {ids::kBeat30Levels, 1, A::BIT_30_LEVELS}, {ids::kBeat60Levels, 1, A::BIT_60_LEVELS},
    };
}

} // namespace

// Building reads every made flag from Prefs, so it waits for the first use. References and
// pointers into the table become invalid at reload().
std::vector<ClassAchi>& ClassAchievements::table() {
    if (!g_table)
        g_table = std::make_unique<std::vector<ClassAchi>>(buildTable());
    return *g_table;
}

const std::vector<ClassAchi>& ClassAchievements::Table() {
    return table();
}

std::vector<std::string> ClassAchievements::allIds() {
    std::vector<std::string> ids;
    for (const ClassAchi& a : table())
        ids.push_back(a.id);
    return ids;
}

// Dropping the table makes the next use read the made flags from Prefs again. The pending acorn
// count goes with it.
void ClassAchievements::reload() {
    g_table.reset();
    ClassAcorn::CountAcornsEatedOnLevelForAchi = 0;
}

void ClassAchievements::install() {
    // ClassAcorn reaches the achievements through this hook.
    ClassAcorn::MakeAchiByName = [](const std::string& name) { MakeAchiByName(name); };
}

void ClassAchievements::MakeAchiByName(const std::string& name) {
    for (ClassAchi& a : table()) {
        if (a.nameAchievement != name)
            continue;
        // Saved before reporting, so an achievement made while signed out is kept locally although
        // its report is dropped. An unknown name changes nothing.
        Prefs::setInt(name, 1);
        a.isMade = 1;
        ReportIncrementAchievement(a.id, 100);
        return;
    }
}

void ClassAchievements::ReportIncrementAchievement(const std::string& ID_ACHI, int steps) {
    engine::log::info("ClassAchievements ReportIncrementAchievement ID_ACHI=" + ID_ACHI +
                      " steps=" + std::to_string(steps));
    if (!ClassGameService::isSignedIn())
        return;
    ClassGameService::incrementAchievement(ID_ACHI, steps, [](bool ok) {
        engine::log::info(ok ? "Reported Increment achievement suxes!!"
                             : "Failed to report Increment achievement");
    });
}

void ClassAchievements::UpdateAchievementsAndLeaderboards() {
    engine::log::info("ClassAchievements UpdateAchievementsAndLeaderboards " +
                      std::to_string(ClassAcorn::CountAcornsEatedOnLevelForAchi));
    // Leaves before the acorn counter is cleared, so a signed-out call does not use up the count.
    if (!ClassGameService::isSignedIn())
        return;
    int eaten = ClassAcorn::GetCountEated();
    engine::log::info("ClassAchievements acornEated=" + std::to_string(eaten));
    // The leaderboard gets the running total, and gets it even when no new acorns were counted.
    ClassGameService::reportScore(HIGHSCORES, eaten, [](bool ok) {
        engine::log::info(std::string("ClassAchievements onReportScore: ") +
                          (ok ? "True" : "False"));
    });
    if (ClassAcorn::CountAcornsEatedOnLevelForAchi == 0)
        return;
    // These entries get the new acorns only, not the total: with 7 counted, each is raised by 7.
    for (const ClassAchi& a : table())
        if (a.steps > 1)
            ReportIncrementAchievement(a.id, ClassAcorn::CountAcornsEatedOnLevelForAchi);
    // Cleared so that the next call does not add the same acorns again.
    ClassAcorn::CountAcornsEatedOnLevelForAchi = 0;
}

void ClassAchievements::takeLoadedAchievements(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        GetLocalAchiByID(id);
}

// Returns null for an unknown id. The pointer refers into the table, so it must not be kept across
// reload().
const ClassAchi* ClassAchievements::GetLocalAchiByID(const std::string& id, const void*) {
    for (const ClassAchi& a : table())
        if (a.id == id)
            return &a;
    return nullptr;
}

void ClassAchievements::registerType(engine::Registry& registry) {
    registry.add<ClassAchievements>("ClassAchievements");
}

/*
 * Gives the values from service_ids a second set of names, gathered in one class. It holds
 * pointers and no text of its own, so changing an identifier is done in service_ids and the names
 * here stay as they are.
 */
#pragma once
// The game-service identifiers of the fourteen achievements and the leaderboard. The values
// are configuration (core/ServiceIds.h).

#include "core/ServiceIds.h"

// The members are static, so they are read through the class name and no object is needed.
class Constants {
public:
    // inline lets the header define the member itself, however many sources include it; the second
    // const keeps the pointer from being reassigned.
    inline static const char* const achievement_eat_10_acorns = service_ids::kEat10Acorns;
    inline static const char* const achievement_eat_50_acorns = service_ids::kEat50Acorns;
    inline static const char* const achievement_eat_100_acorns = service_ids::kEat100Acorns;
    inline static const char* const achievement_eat_500_acorns = service_ids::kEat500Acorns;
    inline static const char* const achievement_eat_1000_acorns = service_ids::kEat1000Acorns;
    inline static const char* const achievement_eat_2000_acorns = service_ids::kEat2000Acorns;
    inline static const char* const achievement_eat_5000_acorns = service_ids::kEat5000Acorns;
    inline static const char* const achievement_eat_10000_acorns = service_ids::kEat10000Acorns;
    inline static const char* const achievement_eat_50000_acorns = service_ids::kEat50000Acorns;
    inline static const char* const achievement_use_wardrobe = service_ids::kUseWardrobe;
    inline static const char* const achievement_skip_level = service_ids::kSkipLevel;
    // This name and the next two say "bit" where the service_ids names say "Beat".
    inline static const char* const achievement_bit_10_levels = service_ids::kBeat10Levels;
    inline static const char* const achievement_bit_30_levels = service_ids::kBeat30Levels;
    inline static const char* const achievement_bit_60_levels = service_ids::kBeat60Levels;
    inline static const char* const leaderboard_eaten_of_acorns =
        service_ids::kLeaderboardEatenAcorns;
};

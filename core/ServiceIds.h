#pragma once
// Game-service identifiers of the achievements and the leaderboard: configuration values of
// the service, kept in this one header. The kids edition reports to its own identifiers, the
// same names with "_kids" appended.

#ifndef TRUFFLO_KIDS
#define TRUFFLO_KIDS 0
#endif

#if TRUFFLO_KIDS
#define TRUFFLO_SERVICE_ID(name) "trufflo." name "_kids"
#else
#define TRUFFLO_SERVICE_ID(name) "trufflo." name
#endif

namespace service_ids {
inline constexpr const char* kEat10Acorns = TRUFFLO_SERVICE_ID("achievement.eat_10_acorns");
inline constexpr const char* kEat50Acorns = TRUFFLO_SERVICE_ID("achievement.eat_50_acorns");
inline constexpr const char* kEat100Acorns = TRUFFLO_SERVICE_ID("achievement.eat_100_acorns");
inline constexpr const char* kEat500Acorns = TRUFFLO_SERVICE_ID("achievement.eat_500_acorns");
inline constexpr const char* kEat1000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_1000_acorns");
inline constexpr const char* kEat2000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_2000_acorns");
inline constexpr const char* kEat5000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_5000_acorns");
inline constexpr const char* kEat10000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_10000_acorns");
inline constexpr const char* kEat50000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_50000_acorns");
inline constexpr const char* kUseWardrobe = TRUFFLO_SERVICE_ID("achievement.use_wardrobe");
inline constexpr const char* kSkipLevel = TRUFFLO_SERVICE_ID("achievement.skip_level");
inline constexpr const char* kBeat10Levels = TRUFFLO_SERVICE_ID("achievement.bit_10_levels");
inline constexpr const char* kBeat30Levels = TRUFFLO_SERVICE_ID("achievement.bit_30_levels");
inline constexpr const char* kBeat60Levels = TRUFFLO_SERVICE_ID("achievement.bit_60_levels");
inline constexpr const char* kLeaderboardEatenAcorns =
    TRUFFLO_SERVICE_ID("leaderboard.eaten_of_acorns");
} // namespace service_ids

#undef TRUFFLO_SERVICE_ID

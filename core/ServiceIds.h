#pragma once
// Game-service identifiers of the achievements and the leaderboard: configuration values of
// the service. The kids edition reports to its own identifiers, the same names with "_kids"
// appended; the values are defined once per edition (core/edition/EditionValues.cpp).

namespace service_ids {
extern const char* const kEat10Acorns;
extern const char* const kEat50Acorns;
extern const char* const kEat100Acorns;
extern const char* const kEat500Acorns;
extern const char* const kEat1000Acorns;
extern const char* const kEat2000Acorns;
extern const char* const kEat5000Acorns;
extern const char* const kEat10000Acorns;
extern const char* const kEat50000Acorns;
extern const char* const kUseWardrobe;
extern const char* const kSkipLevel;
extern const char* const kBeat10Levels;
extern const char* const kBeat30Levels;
extern const char* const kBeat60Levels;
extern const char* const kLeaderboardEatenAcorns;
} // namespace service_ids

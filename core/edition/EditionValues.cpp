// The values that differ between the editions. This file is compiled once per edition (CMake
// defines TRUFFLO_KIDS to 0 or 1); everything else in the game is compiled once and reads these.

#include "core/ClassFlags.h"
#include "core/Edition.h"
#include "core/ServiceIds.h"

#if TRUFFLO_KIDS
// Adjacent string literals are joined by the compiler, so "achievement.skip_level" becomes
// "trufflo.achievement.skip_level_kids". The argument must be a literal; a variable would not
// compile.
#define TRUFFLO_SERVICE_ID(name) "trufflo." name "_kids"
#else
// The same call without the suffix gives "trufflo.achievement.skip_level".
#define TRUFFLO_SERVICE_ID(name) "trufflo." name
#endif

const bool edition::kKids = TRUFFLO_KIDS != 0;

// Starts from the same macro as edition::kKids but is not const, so code can change it at run
// time.
bool ClassFlags::IsKids = TRUFFLO_KIDS != 0;

namespace service_ids {
// A const pointer at namespace scope is local to its file by default. The extern declarations in
// ServiceIds.h make these visible elsewhere, so that include has to stay.
const char* const kEat10Acorns = TRUFFLO_SERVICE_ID("achievement.eat_10_acorns");
const char* const kEat50Acorns = TRUFFLO_SERVICE_ID("achievement.eat_50_acorns");
const char* const kEat100Acorns = TRUFFLO_SERVICE_ID("achievement.eat_100_acorns");
const char* const kEat500Acorns = TRUFFLO_SERVICE_ID("achievement.eat_500_acorns");
const char* const kEat1000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_1000_acorns");
const char* const kEat2000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_2000_acorns");
const char* const kEat5000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_5000_acorns");
const char* const kEat10000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_10000_acorns");
const char* const kEat50000Acorns = TRUFFLO_SERVICE_ID("achievement.eat_50000_acorns");
const char* const kUseWardrobe = TRUFFLO_SERVICE_ID("achievement.use_wardrobe");
const char* const kSkipLevel = TRUFFLO_SERVICE_ID("achievement.skip_level");
// The text, not the constant's name, is what identifies the achievement; the two differ here,
// "bit" against "Beat".
const char* const kBeat10Levels = TRUFFLO_SERVICE_ID("achievement.bit_10_levels");
const char* const kBeat30Levels = TRUFFLO_SERVICE_ID("achievement.bit_30_levels");
const char* const kBeat60Levels = TRUFFLO_SERVICE_ID("achievement.bit_60_levels");
const char* const kLeaderboardEatenAcorns = TRUFFLO_SERVICE_ID("leaderboard.eaten_of_acorns");
} // namespace service_ids

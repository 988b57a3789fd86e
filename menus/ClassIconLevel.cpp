#include "menus/ClassIconLevel.h"

#include "core/Prefs.h"

bool ClassIconLevel::IsLevelOpen(int numLevel) {
    return numLevel == 1 || Prefs::getInt(Prefs::levelKey(OpenLevel, numLevel)) == 1;
}

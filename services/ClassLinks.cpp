#include "services/ClassLinks.h"

#include "core/Prefs.h"

bool ClassLinks::GetIsWasClickToGLT2() {
    return Prefs::getInt(IsWasClickToGLT2) == 1;
}

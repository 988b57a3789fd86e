#include "shop/ClassIconSliderWardrobe.h"

#include "core/Prefs.h"

std::string ClassIconSliderWardrobe::GetNameWardrobe() {
    return Prefs::getString(NAME_WARDROBE, NAME_WARDROBE_DEFAULT);
}

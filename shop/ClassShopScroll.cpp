#include "shop/ClassShopScroll.h"

#include "core/Prefs.h"

int ClassShopScroll::GetWardrobeIcon() {
    return Prefs::getInt(WARDROBE, WARDROBE_DEFAULT);
}

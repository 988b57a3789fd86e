/*
 * Passes the shop's behaviour classes to the reflection registry through registerOnce, with
 * ClassIconButSliderShop ahead of ClassIconSliderWardrobe, which derives from it; a new shop
 * behaviour needs its own line here.
 */
#include "shop/ShopTypes.h"

#include "core/RegisterOnce.h"
#include "shop/ClassIconButSliderShop.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderWardrobe.h"
#include "shop/ClassSliderYesNo.h"
#include "shop/ClassSliderYesNoMain.h"

void registerShopTypes(engine::Registry& registry) {
    registerOnce<ClassIconButSliderShop>(registry);
    registerOnce<ClassIconSliderWardrobe>(registry);
    registerOnce<ClassSliderWardrobe>(registry);
    registerOnce<ClassShopScroll>(registry);
    registerOnce<ClassSliderYesNo>(registry);
    registerOnce<ClassSliderYesNoMain>(registry);
}

#include "shop/ShopTypes.h"

#include "engine/core/Reflection.h"
#include "shop/ClassIconButSliderShop.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopCanvasMenu.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderWardrobe.h"
#include "shop/ClassSliderYesNoMain.h"
#include "shop/ClassWardRobeCanvasMenu.h"

namespace {
template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}
} // namespace

void registerShopTypes(engine::Registry& registry) {
    registerOnce<ClassIconButSliderShop>(registry);
    registerOnce<ClassIconSliderWardrobe>(registry);
    registerOnce<ClassSliderWardrobe>(registry);
    registerOnce<ClassShopScroll>(registry);
    registerOnce<ClassShopCanvasMenu>(registry);
    registerOnce<ClassWardRobeCanvasMenu>(registry);
    registerOnce<ClassSliderYesNoMain>(registry);
}

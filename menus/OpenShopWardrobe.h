#pragma once
// Leaves for the shop scene with the wardrobe open (from the main menu, the selector and the
// level's own "SHOP_WARDROBE"): the level statics reset, the shop's open page saved, a 0.3 s
// black fade each way.

void openShopWardrobe();
// Hands the shop (below the menus) its way back: ClassShopScroll::LoadLastLevel goes, through
// the fader, to the scene the shop was opened from.
void installShopWayBack();

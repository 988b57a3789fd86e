#include "menus/ClassShopCanvasMenu.h"

#include "engine/core/Reflection.h"
#include "menus/AutoFade.h"

void ClassShopCanvasMenu::onClickMenu() {
    // By name as a rule; a shop opened by build index (no name recorded) goes back by index
    // rather than asking for a scene without a name.
    AutoFade::loadLastLevel(0.5f, 0.5f, engine::Color::black());
}

void ClassShopCanvasMenu::registerType(engine::Registry& registry) {
    registry.add<ClassShopCanvasMenu>("ClassShopCanvasMenu")
        .method("onClickMenu", &ClassShopCanvasMenu::onClickMenu);
}

/*
 * Sends the menu button to the main menu by a fixed scene name, whichever scene led here, through
 * a half-second black fade.
 */
#include "menus/ClassWardRobeCanvasMenu.h"

#include "engine/core/Reflection.h"
#include "menus/AutoFade.h"

void ClassWardRobeCanvasMenu::onClickMenu() {
    AutoFade::LoadLevel("Menu", 0.5f, 0.5f, engine::Color::black(), true, true);
}

void ClassWardRobeCanvasMenu::registerType(engine::Registry& registry) {
    registry.add<ClassWardRobeCanvasMenu>("ClassWardRobeCanvasMenu")
        .method("onClickMenu", &ClassWardRobeCanvasMenu::onClickMenu);
}

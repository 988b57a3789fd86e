/*
 * Goes back to the scene "Menu" through a black fade when onClickMenu, registered by name, is
 * called.
 */
#include "menus/ClassCreditsCanvasMenu.h"

#include "engine/core/Reflection.h"
#include "menus/AutoFade.h"

void ClassCreditsCanvasMenu::onClickMenu() {
    AutoFade::LoadLevel("Menu", 0.5f, 0.5f, engine::Color::black(), true, true);
}

void ClassCreditsCanvasMenu::registerType(engine::Registry& registry) {
    registry.add<ClassCreditsCanvasMenu>("ClassCreditsCanvasMenu")
        .method("onClickMenu", &ClassCreditsCanvasMenu::onClickMenu);
}

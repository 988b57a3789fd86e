/*
 * Opens one of three fixed scenes, chosen by the button pressed. All three go through one helper,
 * so they share the same half-second black fade each way, and a change there affects every button.
 */
#include "menus/ClassTestMenu.h"

#include "engine/core/Reflection.h"
#include "menus/AutoFade.h"

namespace {
void open(const char* scene) {
    AutoFade::LoadLevel(scene, 0.5f, 0.5f, engine::Color::black(), true, true);
}
} // namespace

void ClassTestMenu::testMenu() {
    open("Menu");
}
void ClassTestMenu::testSelector() {
    open("Selector");
}
void ClassTestMenu::testGame() {
    open("Level_1-s");
}

void ClassTestMenu::registerType(engine::Registry& registry) {
    registry.add<ClassTestMenu>("ClassTestMenu")
        .method("testMenu", &ClassTestMenu::testMenu)
        .method("testSelector", &ClassTestMenu::testSelector)
        .method("testGame", &ClassTestMenu::testGame);
}

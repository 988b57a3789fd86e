/*
 * Routes two inputs, the click of a button on the same object and a press on this component, into
 * clickReset(), which passes the request to the running level.
 */
#include "menus/ClassBtnReset.h"

#include "core/LevelState.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ClassBtnReset::start() {
    reset = gameObject().getComponent<engine::UIButton>();
    if (reset)
        reset->onClick.add([this] { clickReset(); });
}

bool ClassBtnReset::onPointerDown() {
    clickReset();
    return true;
}

void ClassBtnReset::clickReset() {
    engine::log::info("ClassBtnReset OnMouseDown");
    // With no level running the press is just logged.
    if (LevelState* level = LevelState::running())
        level->RESET();
}

void ClassBtnReset::onDestroy() {
    engine::log::info("ClassBtnReset OnDestroy");
    // The handler captures a raw this, so it must be gone before this component is.
    if (reset)
        reset->onClick.clear();
}

void ClassBtnReset::registerType(engine::Registry& registry) {
    registry.add<ClassBtnReset>("ClassBtnReset");
}

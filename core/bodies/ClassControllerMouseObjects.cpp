/*
 * Decides, once per press, whether the press hit nothing selectable. A claim through
 * selectMouseReactObject raises a flag; mouseDownOnDisplay then reads the flag, posts the
 * empty-place event only if it is down, and lowers it for the next press.
 */
#include "core/bodies/ClassControllerMouseObjects.h"

#include "core/LevelState.h"
#include "core/NotificationCenter.h"
#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Reflection.h"

engine::Ref<ClassControllerMouseObjects> ClassControllerMouseObjects::ControllerMouseObjects;

// A level starts with nothing selected, whatever the level before it left behind.
void ClassControllerMouseObjects::awake() {
    ControllerMouseObjects = this;
    ClassMouseSelectedObjects::IsAnySelected = false;
}

void ClassControllerMouseObjects::start() {
    NotificationCenter::getI().addCallback(
        LevelState::EVENT_MOUSE_DOWN, {this, &ClassControllerMouseObjects::mouseDownOnDisplay});
}

void ClassControllerMouseObjects::onDestroy() {
    // The callback built here equals the one added in start, because target and method are the
    // same, so that entry is the one removed.
    NotificationCenter::getI().removeCallback(
        LevelState::EVENT_MOUSE_DOWN, {this, &ClassControllerMouseObjects::mouseDownOnDisplay});
    // If another controller has already taken the reference in its awake, it must not be wiped by
    // this one's later destruction.
    if (ControllerMouseObjects.get() == this)
        ControllerMouseObjects = nullptr;
}

void ClassControllerMouseObjects::mouseDownOnDisplay(engine::Object*) {
    if (LevelState::IsGamePlayPause)
        return;
    if (!isMouseReactObjectSelected)
        NotificationCenter::getI().postNotification(EVENT_MOUSE_DOWN_ON_EMPTY_PLACE, this);
    isMouseReactObjectSelected = false;
}

// Only the fact of a claim is kept, not which object made it.
void ClassControllerMouseObjects::selectMouseReactObject(ClassMouseSelectedObjects*) {
    isMouseReactObjectSelected = true;
}

void ClassControllerMouseObjects::registerType(engine::Registry& registry) {
    registry.add<ClassControllerMouseObjects>("ClassControllerMouseObjects");
}

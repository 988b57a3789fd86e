/*
 * Handles selection by pressing. onPointerDown filters the press and then calls setSelect or
 * setUnselect, which switch the light, the object's own flag and the shared IsAnySelected.
 * setSelect also reports to the level's controller, which therefore does not post its empty-place
 * event for that press. When the event is posted, it arrives at mouseDownOnEmpty, subscribed in
 * start and removed in destroy.
 */
#include "core/bodies/ClassMouseSelectedObjects.h"

#include "core/LevelState.h"
#include "core/NotificationCenter.h"
#include "core/bodies/ClassControllerMouseObjects.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

LiveList<ClassMouseSelectedObjects> ClassMouseSelectedObjects::ArrMouseSelectedObjects;
bool ClassMouseSelectedObjects::IsAnySelected = false;

void ClassMouseSelectedObjects::start() {
    ClassSimpleObject::start();
    // Such an object never joins the list, never looks up its light and never hears the
    // empty-place event; onPointerDown refuses its presses as well.
    if (isNoForeSelect)
        return;
    // The glow's shared material ("ExposureCThree") is the sprite's own tint here.
    lightObject = gameObject().findChild("Light");
    // Starts dark, whether or not the child was active in the scene.
    setUnlight();
    arrAreasMouseReact.clear();
    if (engine::GameObject* area = gameObject().findChild("areaMouseReact"))
        for (engine::Collider2D* c : area->getComponents<engine::Collider2D>())
            arrAreasMouseReact.emplace_back(c);
    ArrMouseSelectedObjects.add(this);
    NotificationCenter::getI().addCallback(
        ClassControllerMouseObjects::EVENT_MOUSE_DOWN_ON_EMPTY_PLACE,
        {this, &ClassMouseSelectedObjects::mouseDownOnEmpty});
}

void ClassMouseSelectedObjects::destroy() {
    // Also runs for an isNoForeSelect object, which did not subscribe in start; removeCallback
    // then finds no match and returns.
    NotificationCenter::getI().removeCallback(
        ClassControllerMouseObjects::EVENT_MOUSE_DOWN_ON_EMPTY_PLACE,
        {this, &ClassMouseSelectedObjects::mouseDownOnEmpty});
    ArrMouseSelectedObjects.remove(this);
    ClassSimpleObject::destroy();
}

bool ClassMouseSelectedObjects::isInReactArea(engine::Vec2 point) const {
    // One hit is enough; emptied references are passed over, and with no areas the answer is
    // false.
    for (const auto& area : arrAreasMouseReact)
        if (area && area->overlapPoint(point))
            return true;
    return false;
}

bool ClassMouseSelectedObjects::onPointerDown() {
    if (isPause || isNoForeSelect)
        return false;
    // The restriction needs both the flag and at least one collider: with the flag set but no
    // areas found, a press anywhere on the object counts.
    if (isMouseReactOnlyArea && !arrAreasMouseReact.empty() &&
        !isInReactArea(world().pointerWorldPosition()))
        return false;
    if (isSelected)
        setUnselect();
    else
        setSelect();
    return true;
}

bool ClassMouseSelectedObjects::onPointerUp() {
    return false;
}

void ClassMouseSelectedObjects::setSelect() {
    setLight();
    isSelected = true;
    IsAnySelected = true;
    // Outside a level there is no controller; the object is still selected, but nobody is told.
    if (ClassControllerMouseObjects* controller =
            ClassControllerMouseObjects::ControllerMouseObjects.get())
        controller->selectMouseReactObject(this);
}

void ClassMouseSelectedObjects::setUnselect() {
    setUnlight();
    isSelected = false;
    IsAnySelected = false;
}

void ClassMouseSelectedObjects::mouseDownOnEmpty(engine::Object*) {
    // The isSelected test matters because setUnselect also clears the shared flag and may be
    // overridden: objects that were not selected must not run it.
    if (!LevelState::IsGamePlayPause && isSelected)
        setUnselect();
}

void ClassMouseSelectedObjects::setLight() {
    if (engine::GameObject* light = lightObject.get())
        light->setActive(true);
}

void ClassMouseSelectedObjects::setUnlight() {
    if (engine::GameObject* light = lightObject.get())
        light->setActive(false);
}

void ClassMouseSelectedObjects::registerType(engine::Registry& registry) {
    registry.add<ClassMouseSelectedObjects>("ClassMouseSelectedObjects")
        .base<ClassSimpleObject>()
        .field("isMouseReactOnlyArea", &ClassMouseSelectedObjects::isMouseReactOnlyArea)
        .field("isNoForeSelect", &ClassMouseSelectedObjects::isNoForeSelect)
        .method("setSelect", &ClassMouseSelectedObjects::setSelect)
        .method("setUnselect", &ClassMouseSelectedObjects::setUnselect)
        .method("setLight", &ClassMouseSelectedObjects::setLight)
        .method("setUnlight", &ClassMouseSelectedObjects::setUnlight);
}

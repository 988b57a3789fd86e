/*
 * Keeps a circle on the anchor being drawn from and flags the anchors in its reach.
 * setRopeObjectForLook opens a look and stopLookForObject ends it; between them update moves the
 * circle and fixedUpdate refreshes the flags.
 */
#include "ropes/ClassDyrka.h"

#include "core/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "ropes/ClassRopeObject.h"

void ClassDyrka::start() {
    stopLookForObject();
}

void ClassDyrka::setRopeObjectForLook(ClassRopeObject* anchor) {
    ropeObject = anchor;
    show(true);
    isLookingForObject = true;
    // Placed at once, so the circle does not wait at its old spot for the next update.
    followCentre();
}

void ClassDyrka::stopLookForObject() {
    ropeObject = nullptr;
    show(false);
    isLookingForObject = false;
    ClassRopeObject::SetAvailableToBeSecondAll(false);
}

// The circle's own picture and its children (the dotted rim).
void ClassDyrka::show(bool shown) {
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>())
        r->enabled = shown;
    for (engine::Transform* child : transform().children())
        child->gameObject().setActive(shown);
}

void ClassDyrka::followCentre() {
    if (ClassRopeObject* centre = ropeObject.get()) {
        engine::Vec2 p = centre->getPosForDyrka();
        transform().setPosition({p.x, p.y, 0});
    }
}

void ClassDyrka::update() {
    if (!isLookingForObject)
        return;
    // The anchor is gone in mid-drawing: hide the circle and clear the flags.
    if (!ropeObject) {
        stopLookForObject();
        return;
    }
    followCentre();
}

void ClassDyrka::fixedUpdate() {
    ClassRopeObject* centre = ropeObject.get();
    if (!isLookingForObject || !centre || LevelState::IsGamePlayPause)
        return;
    engine::Vec2 c = centre->getPosForDyrka();
    for (ClassRopeObject* anchor : ClassRopeObject::ArrRopeObjects.items()) {
        // Skipped anchors are not flagged here, so they keep the unavailable state the last stop
        // gave them.
        if (anchor == centre || centre->isJoinedWith(anchor))
            continue;
        float d = engine::Vec2::distance(c, anchor->getPosForDyrka());
        // Set both ways on each step, so an anchor that drifts out loses its flag: at the default
        // radius 3.5 is in reach, 3.6 is not.
        anchor->setAvailableToBeSecond(d < RadiusDyrka);
    }
}

void ClassDyrka::registerType(engine::Registry& registry) {
    registry.add<ClassDyrka>("ClassDyrka")
        .method("stopLookForObject", &ClassDyrka::stopLookForObject);
}

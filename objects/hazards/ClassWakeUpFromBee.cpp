/*
 * Logs each new contact of this object and wakes the body set in the field, if there is one.
 */
#include "objects/hazards/ClassWakeUpFromBee.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

void ClassWakeUpFromBee::onCollisionEnter(const engine::Collision2D& collision) {
    // A contact may come without an object; the log then reads "null".
    std::string other = collision.otherObject ? collision.otherObject->name() : "null";
    engine::log::info("ClassWakeUpFromBee " + other);
    if (engine::Rigidbody2D* b = body.get())
        b->wakeUp();
}

void ClassWakeUpFromBee::registerType(engine::Registry& registry) {
    registry.add<ClassWakeUpFromBee>("ClassWakeUpFromBee").field("body", &ClassWakeUpFromBee::body);
}

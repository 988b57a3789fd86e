/*
 * Adds a message to the winch object on top of the base anchor's rope bookkeeping, when a joint is
 * made and when a rope is about to break.
 */
#include "ropes/ClassStaticRopeObject.h"

#include "engine/core/Reflection.h"

void ClassStaticRopeObject::jointCreatedWithObj(ClassRopeObject* jointObjWithMe, ClassRope* rope) {
    // The base runs first, so the rope is already in arrRopes when the holder wakes.
    ClassRopeObject::jointCreatedWithObj(jointObjWithMe, rope);
    if (engine::GameObject* holder = ventilRope.get())
        holder->sendMessage("setCreateRope");
}

void ClassStaticRopeObject::prepareBeforeBreakRope(ClassRopeObject* jointObjWithMe,
                                                   ClassRope* rope) {
    ClassRopeObject::prepareBeforeBreakRope(jointObjWithMe, rope);
    if (engine::GameObject* holder = ventilRope.get())
        holder->sendMessage("setBreakRope");
}

void ClassStaticRopeObject::registerType(engine::Registry& registry) {
    registry.add<ClassStaticRopeObject>("ClassStaticRopeObject")
        .base<ClassRopeObject>()
        .field("ventilRope", &ClassStaticRopeObject::ventilRope);
}

#pragma once
// An anchor that drives a rotating rope holder: the holder hears when a rope on this anchor is
// made and when it breaks (its methods "setCreateRope" and "setBreakRope").

#include "ropes/ClassRopeObject.h"

class ClassStaticRopeObject : public ClassRopeObject {
public:
    // The object carrying the rotating rope holder; none when this anchor drives nothing.
    engine::Ref<engine::GameObject> ventilRope;

    void jointCreatedWithObj(ClassRopeObject* jointObjWithMe, ClassRope* rope) override;
    void prepareBeforeBreakRope(ClassRopeObject* jointObjWithMe, ClassRope* rope) override;

    static void registerType(engine::Registry& registry);
};

#pragma once
// The base of every object the player selects by pressing on it (rope anchors, gadgets, the
// piggy as a rope end). A press on the object selects or unselects it; while selected its
// "Light" child glows. A press that no such object claims unselects them all.

#include <vector>

#include "core/LiveList.h"
#include "core/bodies/ClassSimpleObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

class ClassMouseSelectedObjects : public ClassSimpleObject {
public:
    // Every started selectable object, in start order.
    static LiveList<ClassMouseSelectedObjects> ArrMouseSelectedObjects;
    // Set by any select, cleared by any unselect: one shared flag, not a count.
    static bool IsAnySelected;

    bool isSelected = false;
    engine::Ref<engine::GameObject> lightObject;
    std::vector<engine::Ref<engine::Collider2D>> arrAreasMouseReact;
    bool isMouseReactOnlyArea = false;
    bool isNoForeSelect = false;

    void start() override;
    void destroy() override;

    // Handler of "EVENT_MOUSE_DOWN_ON_EMPTY_PLACE".
    virtual void mouseDownOnEmpty(engine::Object* sender);
    // The press step: toggles the selection (derived objects decide what that means).
    bool onPointerDown() override;
    // The release step: nothing here.
    bool onPointerUp() override;
    virtual void setSelect();
    virtual void setUnselect();

    void setLight();
    void setUnlight();
    // Whether a world point lies in one of the "areaMouseReact" colliders.
    bool isInReactArea(engine::Vec2 point) const;

    static void registerType(engine::Registry& registry);
};

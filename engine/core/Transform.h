#pragma once
// Position, rotation about z (degrees) and scale of an object, relative to its parent.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    // World pose (through every parent).
    Vec3 position() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(float degrees);

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 transformDirection(Vec2 local) const;

    // Hierarchy. setParent keeps the world pose when worldPositionStays.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const Transform& ancestor) const;
    // Finds a descendant by a "/"-separated path of names, first match at each level.
    Transform* find(std::string_view path) const;

    // Bumped on every change made through this interface; physics uses it to see teleports.
    uint32_t version() const { return version_; }
    // Sets the world pose without bumping the version (bodies writing back their pose).
    void setPoseFromPhysics(Vec2 worldPosition, float worldRotation);

    // Changes with every change of the local pose, physics' included, to a number no other pose
    // of any transform of the world had: equal serials mean the same transform at the same pose.
    uint64_t poseSerial() const { return poseSerial_; }

    // A layout reads this transform's local pose (a UI rectangle's): from now on a change to it
    // touches the world's layout stamp (World::touchLayout). Changes to the hierarchy always do.
    void watchForLayout() { watched_ = true; }

private:
    void detachFromParent();
    void poseChanged();

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t version_ = 0;
    uint64_t poseSerial_ = 0;
    bool watched_ = false;

    friend class GameObject;
    friend class World;
    friend class SceneLoader;
};

} // namespace engine

/*
 * Keeps a pose relative to a parent and works out the world pose by walking up the parent chain on
 * each call, with nothing cached. Local setters end in poseChanged, which raises the version,
 * takes a new serial and touches the layout stamp if the transform is watched; world setters
 * convert into the parent's space first. A transform's parent pointer and that parent's child list
 * must agree, so hierarchy edits change both.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform(GameObject& owner)
    : owner_(owner), poseSerial_(owner.world().nextPoseSerial()) {}

// Children are not told: their version and serial stay the same when only a parent moves.
void Transform::poseChanged() {
    ++version_;
    World& world = owner_.world();
    poseSerial_ = world.nextPoseSerial();
    if (watched_)
        world.touchLayout();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    poseChanged();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    poseChanged();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    poseChanged();
}

// Scale, then rotation, then translation, then the same for the parent. With scale 2, rotation 180
// and position (5, 0), local (1, 0) becomes (2, 0), (-2, 0) and finally (3, 0).
Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 p = rotate(scaled, localRotation_) + localPosition_.xy();
    return parent_ ? parent_->transformPoint(p) : p;
}

// Scale and position are left out, so the length of the vector is kept.
Vec2 Transform::transformDirection(Vec2 local) const {
    Vec2 d = rotate(local, localRotation_);
    return parent_ ? parent_->transformDirection(d) : d;
}

// Undoes transformPoint in reverse order, beginning with the outermost parent.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = rotate(p - localPosition_.xy(), -localRotation_);
    // A zero scale is replaced by 1e-6, so an offset of 0.5 gives 500000 and not infinity.
    float sx = localScale_.x != 0 ? localScale_.x : 1e-6f;
    float sy = localScale_.y != 0 ? localScale_.y : 1e-6f;
    return {p.x / sx, p.y / sy};
}

Vec3 Transform::position() const {
    Vec2 p = parent_ ? parent_->transformPoint(localPosition_.xy()) : localPosition_.xy();
    // z is a plain sum along the chain, untouched by scale; setPosition subtracts the parent's z
    // to match.
    float z = localPosition_.z + (parent_ ? parent_->position().z : 0.0f);
    return {p.x, p.y, z};
}

// Angles add up without wrapping: 270 in the parent and 180 here give 450.
float Transform::rotation() const {
    return localRotation_ + (parent_ ? parent_->rotation() : 0.0f);
}

// A product per axis; the skew that a rotated child gets under an unevenly scaled parent is not
// expressed.
Vec3 Transform::lossyScale() const {
    if (!parent_)
        return localScale_;
    Vec3 ps = parent_->lossyScale();
    return {localScale_.x * ps.x, localScale_.y * ps.y, localScale_.z * ps.z};
}

void Transform::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    setLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

void Transform::setRotation(float degrees) {
    setLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f));
}

void Transform::setPoseFromPhysics(Vec2 worldPosition, float worldRotation) {
    Vec2 local = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
    // Written straight to the fields, because the setters would raise the version. Local z and
    // scale stay as they were.
    localPosition_.x = local.x;
    localPosition_.y = local.y;
    localRotation_ = worldRotation - (parent_ ? parent_->rotation() : 0.0f);
    World& world = owner_.world();
    poseSerial_ = world.nextPoseSerial();
    if (watched_)
        world.touchLayout();
}

void Transform::detachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // A parent from the transform's own subtree would close a loop, and the walks up the chain
    // would not end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this)))
        return;
    // Must be read before relinking, since these values are computed through the old parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3; under a parent scale of 0 the
        // world value is kept.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)});
    }
    // Raised even if the local pose was kept, because the world pose may have changed with the
    // parent.
    ++version_;
    owner_.world().touchLayout();
    owner_.hierarchyChanged();
}

int Transform::siblingIndex() const {
    if (!parent_)
        return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts among the others: in [a, b, c], moving a to 1 gives [b,
    // a, c], and a too large index puts it last.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    owner_.world().touchLayout();
}

// A transform counts as a child of itself, unlike what the name suggests.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

// An empty path gives this transform. There is no backtracking: if two children share a name, only
// the first one's subtree is searched.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

} // namespace engine

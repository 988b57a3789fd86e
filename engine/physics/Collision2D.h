#pragma once
// What a collision callback receives: the two colliders, their bodies, how fast they met and
// where they touch. Pointers are valid during the callback only.

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;       // world position
    Vec2 normal;      // unit, pointing from the other collider towards this one
    float separation; // negative when the shapes overlap
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    Collider2D* collider = nullptr;    // this side's collider
    Rigidbody2D* rigidbody = nullptr;  // this side's body (null when static)
    Collider2D* other = nullptr;       // the collider touched
    Rigidbody2D* otherBody = nullptr;  // its body (null when static)
    GameObject* otherObject = nullptr; // the object carrying `other`
    // Velocity of the other side relative to this one at the contact (m/s). On enter it is the
    // velocity just before the bodies met; on stay and exit, the current one.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    int contactCount = 0;

    // How hard the two sides met: the squared length of relativeVelocity (m²/s²). It grows like
    // the kinetic energy of the hit, so thresholds read as energies.
    float relativeSpeedSquared() const { return relativeVelocity.sqrMagnitude(); }

    std::span<const ContactPoint2D> points() const {
        return {contacts.data(), static_cast<size_t>(contactCount)};
    }
};

} // namespace engine

#pragma once
// The numbers a data file may give, chosen so that Box2D and the renderer never meet a value
// they cannot take (its assertions end the game, in release builds too). A level spans about
// 16 x 9 world units; these bounds leave room for every sensible scene.

namespace engine::limits {

// Positions, offsets, anchors and outline points: each coordinate within +-kWorldExtent.
inline constexpr float kWorldExtent = 10000.0f;
// Radii, box sides, distances.
inline constexpr float kMaxSize = 1000.0f;
// Object scale factors (negative mirrors).
inline constexpr float kMaxScale = 1000.0f;
// Body masses (kg).
inline constexpr float kMinMass = 1e-4f;
inline constexpr float kMaxMass = 1e6f;
// Fixture densities (kg per square unit).
inline constexpr float kMaxDensity = 1e4f;
// Linear and angular drag.
inline constexpr float kMaxDrag = 1e4f;
// Speeds (units or degrees a second), forces, torques and gravity scales.
inline constexpr float kMaxSpeed = 1e5f;
inline constexpr float kMaxForce = 1e9f;
inline constexpr float kMaxGravityScale = 1e3f;

} // namespace engine::limits

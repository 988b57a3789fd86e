#pragma once
// Small value types shared by the physics components: body kinds and modes, motors, limits.

namespace engine {

// Dynamic bodies move under forces; kinematic ones only by their velocity; static ones never.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Continuous detection sweeps the body against other moving bodies too (no tunnelling through
// thin walls at speed); every dynamic body is always swept against static geometry.
enum class CollisionDetectionMode2D { Discrete, Continuous };

enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// Interpolate draws the body between its last two physics steps (see docs/physics.md).
enum class RigidbodyInterpolation2D { None, Interpolate };

// Force: newtons, applied over the step. Impulse: newton-seconds, applied at once.
enum class ForceMode2D { Force, Impulse };

enum class JointLimitState2D { Inactive, LowerLimit, UpperLimit, EqualLimits };

// How a point effector's force falls off with distance from its source.
enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };
// Where a point effector pushes a body: at its centre of mass, or at the collider's centre
// (which also turns it).
enum class EffectorForceTarget2D { Rigidbody, Collider };
// Where a point effector's force comes from: the centre of its trigger collider, or its own
// object's position (a fan at one end of its wind area).
enum class EffectorForceSource2D { Collider, Object };

// A joint motor: target speed and the most force (slider) or torque (hinge) it may use.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

} // namespace engine
